/*
 * Runs menu and screen commands from small scripts and checks their answers, the state they leave
 * behind and the log. The menu tests work through handles: one command opens a menu or finds an
 * item, and the handle it answers is passed to the next. The screen tests need key presses while
 * the script is waiting, so they run the command in a Playthrough and collect its answer once the
 * screen has closed. Steps within a test share one game, so saves, cursor positions and open menus
 * carry over from one to the next.
 */
#include "command_test.h"
#include "engine/base/file_system.h"
#include "gamedata/widgets.h"
#include "menus/menu_items.h"
#include "menus/menu_stack.h"
#include "script/instances.h"
#include "script/strings.h"
#include "script/variables.h"
#include "world/inventory.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/tags.h"

namespace mirabolt {
namespace {

// Supplies one menu whose items cover the awkward cases: two share a caption, one is hidden, and
// there are more of them than rows.
class MenuCommandsTest : public CommandTest {
protected:
    static constexpr int list = 1;

    MenuCommandsTest() {
        // Tag 5 is off in these tests, so the second item is hidden and ends up behind the shown
        // ones: the slots hold A, B, A and then Hidden.
        game.menus[list] = {.items = {{.caption = "A"},
                                      {.caption = "Hidden", .enabled_if = 5, .hidden_if_disabled = true},
                                      {.caption = "B"},
                                      {.caption = "A"}},
                            .max_rows = 2,
                            .bits = {gb::MenuBit::AllowsGameplay, gb::MenuBit::NoControl}};
    }

    // No answer at all becomes 0, which is also what the commands give when there is no such menu
    // or item.
    int handle(const Expr& command) { return answer(command).value_or(0); }

    int item_at(int menu, int slot) { return handle(cmd("menu item by slot", menu, slot)); }

    // Of the top menu, as far as it is drawn.
    static std::string captions() {
        std::string all;
        // Hidden items stand behind the shown ones, so the first hidden one ends the list.
        for (const MenuItemDefinition& item : open_menus.back().items) {
            if (!item.is_shown()) break;
            all += item.caption + ",";
        }
        return all;
    }
};

TEST_F(MenuCommandsTest, WalksAndReordersTheStack) {
    start_game();
    expect_answers({{cmd("top menu"), 0}, {cmd("bottom menu"), 0}, {cmd("main menu"), 0}});
    const int main = handle(cmd("top menu"));
    const int first = handle(cmd("open menu", list));
    const int blank = handle(cmd("create menu"));
    // The menu on top was created without a definition, and it lets the game go on like the one
    // below it.
    EXPECT_TRUE(top_menu_allows_gameplay());
    const int second = handle(cmd("open menu", list, 1));
    // The stack is now main, first, blank, second. Opening an ID that is already open answers the
    // existing menu unless the second argument is 1, and a second call for the main menu adds
    // nothing either, as ID 0 cannot be found once main is closed. The value -70000 shows that
    // menu words hold more than 16 bits.
    expect_answers({
        {cmd("main menu")},
        {cmd("open menu", list), second},
        {cmd("find menu ID", list), second},
        {cmd("bottom menu"), main},
        {cmd("previous menu", main), 0},
        {cmd("next menu", main), first},
        {cmd("previous menu", second), blank},
        {cmd("next menu", second), 0},
        {cmd("get menu ID", first), list},
        {cmd("get menu ID", blank), -1},
        {cmd("bring menu forward", first)},
        {cmd("top menu"), first},
        {cmd("write menu int", blank, 16, -70000)},
        {cmd("read menu int", blank, 16), -70000},
        {cmd("menu is open", main), 1},
        {cmd("close menu", main)},
        {cmd("menu is open", main), 0},
        {cmd("find menu ID", 0), 0},
        {cmd("close menu", main)},
        {cmd("open menu", 2), 0},
        {cmd("parent menu", 0), 0},
    });
    // First, blank and second remain. Closing main again and opening the unknown ID 2 changed
    // nothing but the log.
    EXPECT_EQ(size_of(open_menus), 3);
    EXPECT_EQ(debug_log_text(),
              "close menu: invalid menu handle -1\r\n"
              "open menu: invalid menu ID 2\r\n"
              "parent menu: invalid menu handle -1\r\n");
}

TEST_F(MenuCommandsTest, FindsAndSelectsItems) {
    start_game();
    const int menu = handle(cmd("open menu", list));
    const int a = item_at(menu, 0), b = item_at(menu, 1), last = item_at(menu, 2), hidden = item_at(menu, 3);
    string_registers[1].text = "A";
    // A caption search begins after the item given, or at the top for 0, so the two A items are
    // found in turn and then 0 ends the search. Once register 1 holds the hidden item's caption,
    // the last argument decides whether that item may be found. Selecting it is ignored, and the
    // cursor stays on last.
    expect_answers({
        {cmd("menu item by slot", menu, 3, 1), 0},
        {cmd("menu item by slot", menu, int_max), 0},
        {cmd("previous menu item", a), 0},
        {cmd("previous menu item", last), b},
        {cmd("next menu item", last), hidden},
        {cmd("next menu item", last, 1), 0},
        {cmd("menu item slot", last), 2},
        {cmd("parent menu", hidden), menu},
        {cmd("find menu item caption", menu, 1, 0), a},
        {cmd("find menu item caption", menu, 1, a), last},
        {cmd("find menu item caption", menu, 1, last), 0},
        {cmd("get menu item caption", hidden, 1)},
        {cmd("find menu item caption", menu, 1, 0, 0), hidden},
        {cmd("find menu item caption", menu, 1, 0, 1), 0},
        {cmd("selected menu item", menu), a},
        {cmd("select menu item", last)},
        {cmd("select menu item", hidden)},
        {cmd("selected menu item", menu), last},
    });
    // With two rows, a cursor in slot 2 needs the list scrolled to begin at slot 1.
    EXPECT_EQ(open_menu_states[0].top, 1) << "the cursor is in view";
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(MenuCommandsTest, ACaptionStaysShortWhateverItIsGivenOrEmbeds) {
    start_game();
    const int item = item_at(handle(cmd("open menu", list)), 0);
    // The caption embeds string 1, so cutting the text before it is expanded would not be enough:
    // the 100,000 letters of that string would still get through. Register 2 receives exactly 1000
    // of them.
    string_registers[0].text = "${S1}" + std::string(100'000, 'a');
    string_registers[1].text = std::string(100'000, 'b');
    run({cmd("set menu item caption", item, 0), cmd("get menu item caption", item, 2)});
    // One caption of at most 1000 characters, the two short ones and the commas fit well below
    // this bound.
    EXPECT_LT(captions().size(), 1100U);
    EXPECT_EQ(string_registers[2].text, std::string(1000, 'b'));
}

TEST_F(MenuCommandsTest, AnAddedItemIsShownLastAndStaysThere) {
    start_game();
    const int menu = handle(cmd("open menu", list));
    const int added = handle(cmd("add menu item", menu));
    string_registers[0].text = "New";
    run({cmd("set menu item caption", added, 0)});
    tick();
    // The new item goes behind the shown ones but ahead of the hidden one, where captions() would
    // not reach it.
    EXPECT_EQ(captions(), "A,B,A,New,");
    EXPECT_EQ(open_menu_states[0].last, 3);

    run({cmd("delete menu item", item_at(menu, 0))});
    tick();
    // Removing the first item closes the gap without disturbing the order of the rest, so the last
    // shown slot drops from 3 to 2.
    EXPECT_EQ(captions(), "B,A,New,");
    EXPECT_EQ(open_menu_states[0].last, 2);
}

TEST_F(MenuCommandsTest, FillsAMenuAndSwapsItemsWithAnother) {
    start_game();
    const int menu = handle(cmd("open menu", list));
    const int blank = handle(cmd("create menu"));
    // This takes every slot of the blank menu, so that the next item has nowhere to go and a
    // search after slot 20 has nowhere to begin.
    run({for_(local(0), 1, menu_item_slot_count, {cmd("add menu item", blank)})});
    const int a = item_at(menu, 0), last = item_at(blank, 20);
    // A swap moves the items together with their handles: a is then found in slot 20 of the blank
    // menu, while last belongs to the other menu and still has its 77 in word 31.
    expect_answers({
        {cmd("add menu item", blank), 0},
        {cmd("find menu item caption", blank, 0, last), 0},
        {cmd("write menu item int", last, 31, 77)},
        {cmd("swap menu items", a, last)},
        {cmd("menu item slot", a), 20},
        {cmd("parent menu", last), menu},
        {cmd("read menu item int", last, 31), 77},
    });
    EXPECT_TRUE(logged("add menu item: failed. menu 1 is full"));
    EXPECT_TRUE(logged("find menu item caption: invalid menu item handle 21"));
}

TEST_F(MenuCommandsTest, AUsedItemsScriptAnswersEvenIfItClosesTheMenu) {
    // The script gets the handle of the used item as its argument and closes the menu that holds
    // it before returning. Its 42 must still arrive although the item is gone by then.
    const int script = game.add_script({cmd("close menu", cmd("parent menu", local(0))), return_(42)}, 1);
    game.menus[list].items[0] = {.action = gb::MenuAction::Script, .target = script};
    start_game();
    const int menu = handle(cmd("open menu", list));
    expect_answers({
        {cmd("use menu item", item_at(menu, 1)), 0},
        {cmd("use menu item", item_at(menu, 0)), 42},
        {cmd("top menu"), 0},
    });
}

class ScreenCommandsTest : public CommandTest {
protected:
    // The screen must stay open until the last of the keys.
    std::optional<int> answer_after(const Expr& command, std::initializer_list<Key> keys) {
        // The value of answer is dropped here because the script is still waiting when the keys
        // are pressed; late_answer fetches it at the end. It stays empty if a load has replaced
        // the script.
        Playthrough play([&] { answer(command); });
        for (const Key key : keys) {
            play.wait(2);
            EXPECT_FALSE(play.finished()) << "command " << command.value;
            play.press(key);
        }
        EXPECT_TRUE(play.wait_until_finished(50)) << "command " << command.value;
        return late_answer();
    }
};

TEST_F(ScreenCommandsTest, ScreensBlockTheScriptUntilTheyAreLeft) {
    game.shops[0].services = {gb::Service::Buy, gb::Service::Sell};
    start_game();
    // The second hero goes to slot 4, behind the four active places, which leaves slot 1 empty for
    // the refusals below.
    add_party_hero(0, 4);
    for (const char* name : {"use shop", "show mini map", "items menu", "show status screen",
                             "show spells menu", "show equip menu", "show order menu", "show team menu"}) {
        EXPECT_EQ(answer_after(cmd(name, 0), {Key::Esc}), 0) << name;
    }
    // No key is given, so each of these has to finish by itself instead of opening a screen that
    // would hang the script.
    for (const Expr& command : {cmd("use shop", 1), cmd("show status screen", 1), cmd("show equip menu", 4),
                                cmd("rename hero by slot", 1)}) {
        EXPECT_EQ(answer_after(command, {}), 0);
    }
    EXPECT_EQ(answer_after(cmd("pick hero"), {Key::Enter}), 0);
    EXPECT_EQ(answer_after(cmd("pick hero"), {Key::Esc}), -1);

    answer_after(cmd("rename hero by slot", 4), {Key::Backspace, Key::Enter});
    EXPECT_EQ(heroes[4].name, "Her");
}

// A tag that buying sets shows on the map as soon as the shop closes, not at the next menu.
TEST_F(ScreenCommandsTest, WhatAShopDidToTagsIsSeenOnTheMapAtOnce) {
    constexpr int bought = 9;
    const int gem = game.items.add({.name = "Gem"});
    game.shops[0] = {.services = {gb::Service::Buy}, .wares = {{.item = gem, .tag_when_bought = bought}}};
    // A negative tag asks for the tag to be off, so this NPC is on the map until tag 9 is set.
    game.maps[0].add_npc(3, 3, {.appears_if = -bought});
    start_game();
    ASSERT_TRUE(npcl[0].is_visible());
    {
        Playthrough play([&] { answer(cmd("use shop", 0)); });
        // A shop with a single service opens straight on its wares, so one Enter buys the gem.
        play.press(Key::Enter);
        ASSERT_TRUE(tags[bought]);
        EXPECT_TRUE(npcl[0].is_visible()) << "while the shop is open";
        play.press(Key::Esc);
        ASSERT_TRUE(play.wait_until_finished(50));
    }
    // There is no tick between the closing of the shop and this check, so the command itself has
    // to bring the NPCs up to date.
    EXPECT_FALSE(npcl[0].is_visible());
}

TEST_F(ScreenCommandsTest, TheBoxOfAUsedItemIsQueued) {
    const int box = game.text_boxes.add({.text = "A letter"});
    const int letter = game.items.add({.name = "Letter", .text_box = box});
    start_game();
    get_item(letter);
    // No Esc is needed at the end: using an item with a text box closes the menu, and the box
    // waits in pending_textbox.
    answer_after(cmd("items menu"), {Key::Down, Key::Enter, Key::Enter});
    EXPECT_EQ(pending_textbox, box);
}

TEST_F(ScreenCommandsTest, SavesThroughTheSlotMenu) {
    start_game();
    EXPECT_EQ(answer_after(cmd("save menu"), {Key::Esc}), 0);
    EXPECT_EQ(answer(cmd("last save slot")), 0);
    // Up from the first slot wraps round to slot 4. Later menus open on the slot chosen last, so
    // the same keys give 3 and then 2. Argument 0 picks a slot without saving, as the count of
    // used slots shows, while 1 saves as well.
    EXPECT_EQ(answer_after(cmd("choose save slot", 0), {Key::Up, Key::Enter}), 4);
    EXPECT_EQ(count_used_save_slots(), 0);
    EXPECT_EQ(answer_after(cmd("choose save slot", 1), {Key::Up, Key::Enter}), 3);
    EXPECT_EQ(answer_after(cmd("save menu"), {Key::Up, Key::Enter}), 2);
    EXPECT_EQ(answer(cmd("last save slot")), 2);
    // save_slot_used counts from 0, so these are the slots that the commands call 2 and 3.
    EXPECT_TRUE(save_slot_used(1) && save_slot_used(2));
}

TEST_F(ScreenCommandsTest, ASaveThatFailsAnswersLikeOneCancelled) {
    start_game();
    // A folder in the place of the save file makes writing fail.
    make_folder(save_file_path());
    for (const Expr& command : {cmd("save menu"), cmd("choose save slot", 1)}) {
        // The menu is still open after the first Enter, when the save has failed, and the second
        // one leaves it with the same 0 that Esc gives.
        EXPECT_EQ(answer_after(command, {Key::Down, Key::Enter, Key::Enter}), 0);
    }
    EXPECT_TRUE(logged("save the game"));
    EXPECT_EQ(answer(cmd("last save slot")), 0);
}

TEST_F(ScreenCommandsTest, ALoadReplacesTheGameAndItsScripts) {
    start_game();
    EXPECT_EQ(answer_after(cmd("load menu", 1), {}), 0) << "nothing to load";
    // Slot 32 is the last one scripts can use. Saving in 33 is refused and must not spill over
    // into the quick save slot.
    run({cmd("set money", 7), cmd("save in slot", 1), cmd("set money", 8), cmd("save in slot", 32),
         cmd("save in slot", 33), cmd("set money", 9)});
    EXPECT_FALSE(save_slot_used(quick_save_slot));
    expect_answers({{cmd("load from slot", 2), 0}, {cmd("load from slot", 0), 0}});

    // With argument 0 the menu reports the slot, or -1 for Esc, and leaves no load pending.
    EXPECT_EQ(answer_after(cmd("load menu", 0), {Key::Enter}), 1);
    EXPECT_EQ(answer_after(cmd("load menu", 0), {Key::Esc}), -1);
    EXPECT_EQ(pending_load_slot, std::nullopt);
    // With argument 1 the choice is carried out: the waiting script ends without an answer, and
    // the tick that follows brings in the saved game.
    EXPECT_EQ(answer_after(cmd("load menu", 1), {Key::Enter}), std::nullopt);
    tick();
    EXPECT_EQ(gold, 7);

    // The money set after the load must not survive it, so slot 32's 8 is what counts.
    run({cmd("load from slot", 32), cmd("set money", 0)});
    tick();
    EXPECT_EQ(gold, 8);
    EXPECT_FALSE(any_script_running());

    // Leaving this menu by Esc asks to quit and fades the screen out instead of returning to the
    // script.
    EXPECT_EQ(answer_after(cmd("load menu", 1), {Key::Esc}), std::nullopt);
    EXPECT_EQ(quit_flag, QuitRequest::FromLoadMenu);
    EXPECT_FALSE(screen_faded_in);
}

}  // namespace
}  // namespace mirabolt
