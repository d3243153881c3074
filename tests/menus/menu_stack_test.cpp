/*
 * Tests how menus are measured, drawn, stacked and operated. The drawing tests lay out hand-made
 * definitions and read pixels or captions back from the drawing page, with no game loop. The stack
 * tests call functions such as add_menu and remove_menu directly, or edit the game data, start a
 * play session and feed it keys. Both work on shared global state: open_menus holds the
 * definitions, open_menu_states the matching cursors, and the last entry of each is the top menu.
 * Game data has to be filled in before begin() or start(), while hero stats, gold and inventory
 * are changed after it.
 */
#include "menus/menu_stack.h"

#include <vector>

#include "engine/audio/audio.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/ui_colors.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "menus/menu_drawing.h"
#include "menus/menu_input.h"
#include "menus/menu_items.h"
#include "menus/scrollbar.h"
#include "script/interpreter.h"
#include "script/variables.h"
#include "support/play_test.h"
#include "world/hero_movement.h"
#include "world/inventory.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/songs.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

using gb::MenuAction;
using gb::MenuBit;
using gb::script::cmd;
using gb::script::global;
using gb::script::local;

MenuDefinition menu_of(int items, const std::string& caption = "x") {
    MenuDefinition menu;
    for (int i = 0; i < items; ++i) append_menu_item(menu, caption);
    return menu;
}

// The menu comes in by value, so the layout is written to a copy and a test can go on changing its
// own definition between calls.
std::array<int, 4> box_of(MenuDefinition menu) {
    layout_menu(menu);
    return {menu.box.x, menu.box.y, menu.box.width, menu.box.height};
}

// Lists the stack from bottom to top, so the last number is the record of the menu on top.
std::vector<int> open_records() {
    std::vector<int> records;
    for (const MenuDefinition& menu : open_menus) records.push_back(menu.record);
    return records;
}

// Needs at least one open menu, because back() on an empty container is undefined. The reference
// should be used at once: opening or closing a menu may move or destroy the state.
MenuCursor& top_state() {
    return open_menu_states.back();
}

// Layout and drawing

class MenuDrawingTest : public WorldTest {
protected:
    MenuDrawingTest() { begin(); }

    // Filling the page with one colour first means that a pixel of another colour can have come
    // from this draw and not from an earlier one.
    static void draw(MenuDefinition& menu, MenuCursor& state) {
        clear_page_rows(drawing_page, untouched);
        draw_menu(menu, state, drawing_page);
    }

    // Reads menu.box, so the menu must have been laid out first. The scan stays 8 pixels inside
    // the box on the left and right, which keeps the box's own edges from being taken for text.
    static bool row_has(const MenuDefinition& menu, int row, int colour) {
        const int top = menu_item_x(menu, "", row).y;
        for (int y = top + 1; y < top + 8; ++y) {
            for (int x = menu.box.x + 8; x < menu.box.x + menu.box.width - 8; ++x) {
                if (readpixel(x, y, drawing_page) == colour) return true;
            }
        }
        return false;
    }

    static constexpr int untouched = 251;
};

TEST_F(MenuDrawingTest, TheBoxFitsItsCaptionsAndHangsOnItsAnchor) {
    // With no items only the 16 by 16 frame is left, centred on the page: 152 + 8 = 160 and 92 + 8
    // = 100.
    EXPECT_EQ(box_of({}), (std::array{152, 92, 16, 16}));

    MenuDefinition menu = menu_of(10, "four");
    menu.max_rows = 4;
    // Four characters of 8 pixels plus 16 give a width of 48, and four rows of 10 plus 16 give a
    // height of 56. Centring puts the corner at 160 - 24 = 136 and 100 - 28 = 72.
    EXPECT_EQ(box_of(menu), (std::array{136, 72, 48, 56}));

    menu.max_rows = 0;
    // The hidden item still counts towards the width but not the height: 10 characters give 80 +
    // 16 + twice the border of 2 = 100, while the nine rows left give 90 + 16 + 4 = 110.
    menu.items[9] = {.exists = true, .disabled = true, .caption = "hidden one", .hide_if_disabled = true};
    menu.border = 2;
    menu.offset = {-150, 90};
    menu.anchor_x = MenuAlign::Start;
    menu.anchor_y = MenuAlign::End;
    // The offset moves the anchor from the page's centre to 10, 190. Start puts the left edge on
    // it, and End puts the bottom edge on it, so the top is 190 - 110 = 80.
    EXPECT_EQ(box_of(menu), (std::array{10, 80, 100, 110}));

    // Fifty characters would need 400 pixels before the frame is added, so the width is held to
    // the page.
    menu.min_chars = 50;
    EXPECT_EQ(box_of(menu)[2], page_width);

    // Ten characters take 80 pixels. In a box from 100 to 220 that gives 100 + 8, 160 - 40 and 220
    // - 8 - 80 for the three alignments; row 2 lies at 30 + 8 + 2 * 10 = 58.
    menu = {.box = {100, 30, 120, 60}};
    for (const auto& [align, x] :
         {std::pair{MenuAlign::Start, 108}, {MenuAlign::Centre, 120}, {MenuAlign::End, 132}}) {
        menu.text_align = align;
        EXPECT_EQ(menu_item_x(menu, "ten chars.", 2), (PixelOffset{x, 58}));
    }
}

TEST_F(MenuDrawingTest, CaptionsStandInExpandAndAreCut) {
    globals[3] = 77;
    MenuDefinition menu;
    // Captures the menu by reference, so later changes to its limits, alignment and edit mode
    // apply to the calls that follow them.
    const auto caption = [&](MenuItemType type, int subtype, const std::string& text = "") {
        return menu_item_caption({.caption = text, .type = type, .subtype = subtype}, menu);
    };
    EXPECT_EQ(caption(MenuItemType::Menu, 5), "Menu 5");
    EXPECT_EQ(caption(MenuItemType::TextBox, 12), "Text Box 12");
    EXPECT_EQ(caption(MenuItemType::SpecialScreen, 6), "Order");
    EXPECT_EQ(caption(MenuItemType::SpecialScreen, 14), "");
    EXPECT_EQ(caption(MenuItemType::Menu, 5, "${V3} eggs"), "77 eggs");

    // The cut comes after the expansion: "77 eggs" is what gets shortened to five characters, not
    // the code in it. End alignment keeps the last five instead of the first five.
    menu.max_chars = 5;
    EXPECT_EQ(caption(MenuItemType::Caption, 0, "${V3} eggs"), "77 eg");
    menu.text_align = MenuAlign::End;
    EXPECT_EQ(caption(MenuItemType::Caption, 0, "${V3} eggs"), " eggs");

    menu = {.edit_mode = true};
    set_option(GameOption::TeamMenuInsteadOfOrder, true);
    EXPECT_EQ(caption(MenuItemType::SpecialScreen, 6), "Team [general bitset]");
    EXPECT_EQ(caption(MenuItemType::Caption, 0, "  "), "[BLANK]");

    menu = menu_of(menu_item_slot_count);
    menu.name = "Larder";
    // A full menu refuses the item with nullopt and a log line that names the menu.
    EXPECT_EQ(append_menu_item(menu, "ham"), std::nullopt);
    EXPECT_TRUE(logged("No room to append \"ham\" to menu Larder"));
}

TEST_F(MenuDrawingTest, RowsShowTheCursorTheDisabledAndTheVolume) {
    MenuDefinition menu = menu_of(3, "MMMM");
    menu.text_colour = 200;
    menu.items[2].disabled = true;
    MenuCursor state{.active = true, .cursor = 1};
    init_menu_state(state, menu);

    draw(menu, state);
    EXPECT_TRUE(row_has(menu, 0, 200));
    EXPECT_TRUE(row_has(menu, 1, ui_colors[Ui::SelectedBlink]));
    EXPECT_TRUE(row_has(menu, 2, ui_colors[Ui::Disabled]));
    state.cursor = 2;
    draw(menu, state);
    EXPECT_TRUE(row_has(menu, 2, ui_colors[Ui::SelectedDisabled]));
    // An inactive menu keeps its cursor position but draws that row without the cursor's colours.
    state.active = false;
    draw(menu, state);
    EXPECT_TRUE(row_has(menu, 2, ui_colors[Ui::Disabled]));

    menu = {.box_style = 2, .no_box = true};
    append_menu_item(menu, " ", MenuItemType::SpecialScreen, to_int(SpecialScreen::Volume));
    music_volume = 10;
    draw(menu, state);
    // A volume of 10 fills the bar up to offset 29 and leaves offset 30 alone, which makes three
    // pixels for each step of volume.
    const PixelOffset at = menu_item_x(menu, " ", 0);
    EXPECT_EQ(readpixel(at.x + 29, at.y + 9, drawing_page), ui_colors[ui_box_edge(2)]);
    EXPECT_EQ(readpixel(at.x + 30, at.y + 9, drawing_page), untouched);
}

TEST_F(MenuDrawingTest, TheScrollBarShowsOnlyWhenThereIsMoreToSee) {
    const auto column = [](const MenuCursor& state) {
        clear_page_rows(drawing_page, untouched);
        draw_scrollbar(state, {10, 20, 100, 104}, 1, drawing_page);
        std::vector<int> colours;
        // The heights come in pairs on either side of an edge: the track's start, the thumb's
        // start, the thumb's end and the track's end.
        for (const int y : {21, 22, 41, 42, 81, 82, 121, 122})
            colours.push_back(readpixel(104, y, drawing_page));
        return colours;
    };
    const int track = ui_colors[Ui::Background];
    const int thumb = ui_colors[ui_box_edge(1)];
    // Entries 0 to 4 fit on one page, since page_size is one less than the number of rows on show.
    // Nothing is drawn.
    EXPECT_EQ(column({.last = 4, .page_size = 4}), std::vector(8, untouched));
    // The 104 pixel rectangle leaves a track of 100, from y 22 to 121. Last minus first is 10, so
    // the thumb starts 2/10 of the way down, at 42, and is 4/10 long, ending at 81.
    EXPECT_EQ(column({.top = 1, .first = -1, .last = 9, .page_size = 4}),
              (std::vector{untouched, track, track, thumb, thumb, track, track, untouched}));
}

// The sanitizers do the checking.
TEST_F(MenuDrawingTest, AScriptCanWriteAnyNumbersIntoAMenu) {
    constexpr std::array values{int_min, -32768, -2, -1, 1, 15, 300, int_max};
    for (int first = 12; first <= 23; ++first) {
        // Starting at first tries each pair of fields once, and also each field alone when both
        // are the same. That makes 78 pairs with 8 values each.
        for (int second = first; second <= 23; ++second) {
            for (const int value : values) {
                MenuDefinition menu = menu_of(3, "Caption");
                append_menu_item(menu, "", MenuItemType::SpecialScreen, to_int(SpecialScreen::Volume));
                write_menu_int(menu, first, value);
                write_menu_int(menu, second, value);
                // Cursor and top start far past the four items, so they have to be brought back to
                // the last index, 3, whatever was written into the fields.
                MenuCursor state{.active = true, .cursor = 20, .top = 20};
                init_menu_state(state, menu);
                menu_cursor_keys(state);
                draw_menu(menu, state, drawing_page);
                ASSERT_EQ(state.cursor, 3);
                ASSERT_TRUE(in_range(state.top, 0, 3));
            }
        }
    }
}

// The stack, and menus in a game being played

class MenuTest : public PlayTest {
protected:
    // A failed ASSERT leaves just this helper, not the test that called it. Changes to main_menu
    // belong before this call.
    void start_in_main_menu() {
        start();
        play->press(Key::Esc);
        ASSERT_EQ(open_records(), std::vector{0});
    }

    void await_text_box() {
        ASSERT_TRUE(play->wait_until([] { return textbox_state.fully_shown; }, 50));
    }

    // The party starts on tile 5, 5, so the speaker stands right beside it and Enter starts the
    // talk. The box may still be appearing on return; tests wait for it or dismiss it before going
    // on.
    void talk_to_speaker(const gb::TextBox& box) {
        game.maps[0].add_npc(5, 6, {.text_box = game.text_boxes.add(box)});
        start();
        play->press(Key::Enter);
    }

    gb::Menu& main_menu = game.menus[0];
};

TEST_F(MenuTest, MenusKeepTheirOrderAndTheirHandles) {
    // Tag 9 is off, so "a" is hidden and "b" is the one item on show.
    game.menus[1] = {
        .items = {{.caption = "a", .enabled_if = 9, .hidden_if_disabled = true}, {.caption = "b"}}};
    game.menus[2] = {.bits = {MenuBit::AllowsGameplay, MenuBit::SuspendsPlayer}};
    begin();
    const int main = add_menu(0);
    const int first = add_menu(1);
    add_menu(2);
    EXPECT_TRUE(top_menu_allows_gameplay());
    EXPECT_FALSE(top_menu_allows_movement());
    EXPECT_FALSE(no_blocking_menu());

    // Opening a record that is already open moves that menu to the top and keeps its handle,
    // instead of making a second one.
    EXPECT_EQ(add_menu(0), main);
    EXPECT_EQ(open_records(), (std::vector{1, 2, 0}));
    const int second = add_menu(1, MenuDuplicates::Allow);
    EXPECT_NE(second, first);
    // With two copies of record 1 open, in slots 0 and 3, the search finds the upper one.
    EXPECT_EQ(find_menu_by_record(1), 3);
    remove_menu(1);
    EXPECT_EQ(open_records(), (std::vector{1, 0, 1}));
    // Slots close up when a menu below goes, from 3 to 2 here, but the handle still finds the same
    // menu.
    EXPECT_EQ(find_menu_by_handle(second), 2);

    EXPECT_EQ(find_item_by_caption(2, "a", 0, true), std::nullopt);
    // Hidden items are placed after the visible ones, so "a" is found at index 1 although it was
    // stored first. The last argument says whether to look at visible items only.
    EXPECT_EQ(find_item_by_caption(2, "a", 0, false), 1);
    // Handle 0 stands for no item: it is the answer for a hidden item when only visible ones
    // count, and for a negative index.
    EXPECT_EQ(item_handle_at_slot(2, 1, true), 0);
    EXPECT_EQ(item_handle_at_slot(2, -1, false), 0);
    const auto place = find_item_by_handle(item_handle_at_slot(2, 1, false));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->menu_slot, 2);
    EXPECT_EQ(place->item().caption, "a");
    EXPECT_FALSE(find_item_by_handle(0));

    remove_menu(3);
    EXPECT_TRUE(logged("remove_menu: invalid slot 3"));
    // A record that does not exist opens as a blank menu. Its handle follows directly on the last
    // one given out.
    EXPECT_EQ(add_menu(99), second + 1);
    EXPECT_EQ(open_records(), (std::vector{1, 0, 1, blank_menu_record}));
    begin();
    EXPECT_EQ(top_menu(), -1);
}

TEST_F(MenuTest, AFullStackOpensNoMoreAndStaysUsable) {
    game.menus[1].items = {{.action = MenuAction::Menu, .target = 0}};
    // The script's first command takes the last free place, so its "create menu" must fail and
    // give 0. Global 2 becoming 1 shows that the script carries on after the failure.
    const int script = game.add_script({cmd("open menu", 1), global(1) = cmd("create menu"), global(2) = 1});
    begin();
    while (size_of(open_menus) < most_open_menus - 1) add_menu(blank_menu_record);
    start_event_script(script, "newgame");
    run_scripts();
    EXPECT_EQ(std::pair(globals[1], globals[2]), std::pair(0, 1));
    EXPECT_FALSE(top_menu_allows_gameplay());
    EXPECT_TRUE(logged("add_menu: too many open menus"));

    activate_menu_item(open_menus.back().items[0], StartAs::Interruption);
    EXPECT_EQ(size_of(open_menus), most_open_menus);
    // Opening a submenu makes its parent inactive. When the submenu could not be opened, the menu
    // on top has to stay active or no key would reach it.
    EXPECT_TRUE(top_state().active);
}

TEST_F(MenuTest, TheMainMenuStopsTheGameAndItsCursorWrapsAndPages) {
    main_menu = {.items = std::vector<gb::MenuItem>(10, {.caption = "x"}), .style = 3, .max_rows = 5};
    start_in_main_menu();
    const MenuRectangle box = open_menus[0].box;
    EXPECT_EQ(shown_pixel(box.x, box.y), ui_colors[ui_box_edge(3)]);

    // The steps build on each other. Five rows are on show and a page moves the cursor by four, so
    // PageDown goes from 1 to 5 and top follows to 1, just far enough to show row 5. Down from 9
    // and Up from 0 wrap.
    const struct {
        Key key;
        int cursor;
        int top;
    } steps[] = {{Key::Down, 1, 0}, {Key::PageDown, 5, 1}, {Key::PageUp, 1, 1}, {Key::End, 9, 5},
                 {Key::Down, 0, 0}, {Key::Up, 9, 5},       {Key::Home, 0, 0}};
    for (const auto& step : steps) {
        play->press(step.key);
        EXPECT_EQ(std::pair(top_state().cursor, top_state().top), std::pair(step.cursor, step.top));
    }
    // The same Down and Up keys would have moved the leader had the game been running under the
    // menu.
    EXPECT_EQ(leader_position().y, 5 * tile_size);

    play->press(Key::Esc);
    play->wait();
    EXPECT_TRUE(open_menus.empty());
}

TEST_F(MenuTest, AMenuStoredWithAStyleBeyondTheLastDrawsTheLast) {
    main_menu.style = 20;
    start_in_main_menu();
    play->wait(5);
    const MenuRectangle box = open_menus[0].box;
    EXPECT_EQ(shown_pixel(box.x, box.y), ui_colors[ui_box_edge(14)]);
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(MenuTest, ItemsSetTagsAndComeAndGoUnderASteadyCursor) {
    game.maps[0].saving_allowed = false;
    main_menu.items = {{.caption = "shy", .enabled_if = -7, .hidden_if_disabled = true},
                       {.caption = "switch", .set_tag = 6, .toggle_tag = 7},
                       {.caption = "heading", .target = 1, .set_tag = 8},
                       gb::screen_item(gb::Screen::SaveIfAllowed),
                       {.action = MenuAction::Screen, .target = 11, .set_tag = 8, .closes_menu = true}};
    start_in_main_menu();
    play->press({Key::Down, Key::Enter});
    play->wait();
    EXPECT_TRUE(tags[6] && tags[7]);
    // Setting tag 7 hides "shy", so "switch" slides from index 1 to 0. The cursor follows the
    // item, not the index, and goes back to 1 once the tag is off again.
    EXPECT_EQ(top_state().cursor, 0);
    play->press(Key::Enter);
    play->wait();
    EXPECT_TRUE(tags[6] && !tags[7]);
    EXPECT_EQ(top_state().cursor, 1);

    music_volume = 14;
    // The heading and the volume item ignore Enter, so neither sets tag 8 nor closes the menu.
    // From 14, Right gives 15, the second Right stays at 15 and Left returns to 14; without the
    // limit it would end at 15.
    play->press({Key::Down, Key::Enter, Key::End, Key::Enter, Key::Right, Key::Right, Key::Left});
    EXPECT_FALSE(tags[8]);
    EXPECT_EQ(music_volume, 14);
    EXPECT_EQ(music_get_volume(), 14);
    EXPECT_EQ(open_records(), std::vector{0});
    EXPECT_TRUE(open_menus[0].items[find_item_by_caption(0, "Save", 0, false).value()].disabled);
}

TEST_F(MenuTest, AMenuThatShowsNothingHasNothingToChoose) {
    main_menu.items = {{.enabled_if = gb::never, .set_tag = 5, .hidden_if_disabled = true}};
    start_in_main_menu();
    // Enter is tried after different cursor moves, because a hidden item must not be chosen from
    // any position.
    play->press({Key::Enter, Key::Down, Key::Enter, Key::Up, Key::Up, Key::Enter, Key::Home, Key::Enter});
    EXPECT_FALSE(tags[5]);
    play->press(Key::Esc);
    EXPECT_TRUE(open_menus.empty());
}

TEST_F(MenuTest, AnItemThatClosesItsMenuLeavesTheOneItOpened) {
    main_menu.items = {{.action = MenuAction::Menu, .target = 1}};
    game.menus[1].items = {{.action = MenuAction::Menu, .target = 0},
                           {.action = MenuAction::Menu, .target = 2, .set_tag = 5, .closes_menu = true}};
    game.menus[2].bits = {MenuBit::CannotClose};
    start_in_main_menu();
    play->press(Key::Enter);
    EXPECT_FALSE(open_menu_states[0].active);
    play->press(Key::Enter);
    // Item 0 of menu 1 asks for record 0, which is already open below it, so that menu is moved to
    // the top.
    EXPECT_EQ(open_records(), (std::vector{1, 0}));
    EXPECT_TRUE(top_state().active);

    play->press({Key::Enter, Key::Down, Key::Enter, Key::Esc});
    // The item opens menu 2 first and then closes its own menu 1, which is no longer on top.
    // Closing the top menu instead would lose the new one. Esc leaves menu 2 open because of
    // CannotClose.
    EXPECT_EQ(open_records(), (std::vector{0, 2}));
    EXPECT_TRUE(tags[5]);
}

TEST_F(MenuTest, AScriptGetsTheHandleOnlyWhileTheGameGoesOn) {
    const int script = game.add_script({global(1) = local(0), global(2) = local(2)}, 3);
    main_menu.items = {{.action = MenuAction::Script, .target = script, .extras = {-4, 5, 6}}};
    start_in_main_menu();
    play->press(Key::Enter);
    // The main menu stops the game, so the script waits until the menu closes. It then gets the
    // item's extras, and its locals 0 and 2 are -4 and 6.
    EXPECT_EQ(globals[1], 0);
    play->press(Key::Esc);
    EXPECT_EQ(std::pair(globals[1], globals[2]), std::pair(-4, 6));

    play->press(Key::Esc);
    open_menus[0].allows_gameplay = true;
    play->press(Key::Enter);
    // With the game running, the script starts at once and its first argument is the item's
    // handle; the extras are not passed.
    EXPECT_EQ(std::pair(globals[1], globals[2]), std::pair(item_handle_at_slot(0, 0, true), 0));

    open_menus[0].suspends_player = true;
    play->hold(Key::Right, 3);
    EXPECT_EQ(leader_position().x, 5 * tile_size);
}

TEST_F(MenuTest, LoadingClosesEveryMenuOnce) {
    game.general.money = 40;
    main_menu.items = {gb::screen_item(gb::Screen::Save), {.action = MenuAction::Menu, .target = 1}};
    game.menus[1].items = {{.action = MenuAction::Screen, .target = 9, .closes_menu = true}};
    start_in_main_menu();
    play->press({Key::Enter, Key::Down, Key::Enter});
    EXPECT_TRUE(save_slot_used(0));

    // Changing gold after the save tells a real load from a screen that merely closed: it has to
    // come back as 40.
    gold = 1;
    play->press({Key::Down, Key::Enter, Key::Enter, Key::Enter});
    EXPECT_TRUE(open_menus.empty());
    EXPECT_EQ(gold, 40);
    // The load has already closed the menus, so closes_menu on the item must not try to remove one
    // again.
    EXPECT_FALSE(logged("invalid slot"));
}

TEST_F(MenuTest, AnItemThatShowsATextBoxClosesTheMenuAboveTheGame) {
    const int box = game.text_boxes.add({.text = "A letter."});
    const int letter = game.items.add({.name = "Letter", .text_box = box});
    main_menu.items = {{.action = MenuAction::Screen, .target = 0, .set_tag = 5, .closes_menu = true}};
    start_in_main_menu();
    get_item(letter);
    play->press({Key::Enter, Key::Down, Key::Enter, Key::Enter});
    EXPECT_TRUE(open_menus.empty());
    EXPECT_EQ(textbox_state.id, box);
    EXPECT_TRUE(tags[5]);
    // Both the text box and closes_menu call for the menu to go. A second removal would log this
    // message.
    EXPECT_FALSE(logged("invalid slot"));
}

TEST_F(MenuTest, ATextBoxOpensAMenuWhoseClosingAdvancesIt) {
    game.menus[1].bits = {MenuBit::AllowsGameplay, MenuBit::AdvancesTextBox};
    game.menus[2].bits = {MenuBit::AllowsGameplay};
    const int next = game.text_boxes.add({.text = "And then?", .menu = 2});
    talk_to_speaker({.text = "Well?", .next_box = next, .menu = 1});
    await_text_box();
    EXPECT_EQ(open_records(), std::vector{1});
    play->press(Key::Esc);
    // Closing menu 1 advances the box because of its AdvancesTextBox bit, and the next box then
    // opens its own menu 2.
    EXPECT_EQ(textbox_state.id, next);
    EXPECT_EQ(open_records(), std::vector{2});
}

TEST_F(MenuTest, ATextBoxsInnRestsOnlyAPartyThatPays) {
    game.general.money = 30;
    talk_to_speaker({.text = "A bed?", .inn_price = 25});
    // Set after the talk has begun, since starting the game fills in the hero's stats.
    heroes[0].stats.current[Stat::Hp] = 1;
    dismiss_text_box();
    play->press(Key::Esc);
    EXPECT_EQ(heroes[0].stats.current[Stat::Hp], 1);
    EXPECT_TRUE(open_menus.empty());

    play->press(Key::Enter);
    dismiss_text_box();
    play->press(Key::Enter);
    // The refused offer cost nothing, so the accepted one leaves 30 - 25 = 5.
    EXPECT_EQ(gold, 5);
    EXPECT_EQ(heroes[0].stats.current[Stat::Hp], 100);
    EXPECT_EQ(fade_in_pending, 0);
}

TEST_F(MenuTest, ATextBoxOpensAShop) {
    game.general.money = 30;
    const int shop =
        game.shops.add({.services = {gb::Service::Buy}, .wares = {{.name = "Sword", .price = 12}}});
    talk_to_speaker({.text = "Welcome.", .shop = shop});
    dismiss_text_box();
    // Buying is the one service, so the shop goes straight to its wares: Enter buys the sword for
    // 12 of the 30, and Esc leaves.
    play->press({Key::Enter, Key::Esc});
    EXPECT_EQ(gold, 18);
    EXPECT_EQ(count_item(0), 1);
    EXPECT_FALSE(textbox_state.showing);
}

TEST_F(MenuTest, AVehiclesButtonOpensTheMainMenu) {
    game.maps[0].add_npc(5, 6, {.vehicle = 0});
    start();
    play->press(Key::Enter);
    ASSERT_TRUE(play->wait_until(party_is_aboard, 100));
    play->press(Key::Esc);
    EXPECT_EQ(open_records(), std::vector{0});
}

TEST_F(MenuTest, ClosingAMenuNoticesThatThePartyHasFallen) {
    start_in_main_menu();
    heroes[0].stats.current[Stat::Hp] = 0;
    play->wait(2);
    // The fall is not acted on while the menu stops the game; closing the menu lets the check run.
    EXPECT_FALSE(play->finished());
    play->press(Key::Esc);
    EXPECT_TRUE(play->wait_until_finished(5));
}

}  // namespace
}  // namespace mirabolt
