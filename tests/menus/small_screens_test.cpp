/*
 * Plays the smaller menu screens with scripted keys and judges them by shown text, pixels, sounds
 * and the game state they leave behind. A test usually builds a party with begin_with, opens a
 * screen with run, and presses keys through play. Opening a screen ends the one before and forgets
 * its sounds, so a sound check covers just the latest screen. However a test ends, the fixture
 * then checks that the borrowed pages were given back.
 */
#include <vector>

#include "engine/graphics/ui_colors.h"
#include "gamedata/general.h"
#include "gamedata/palettes.h"
#include "gamedata/widgets.h"
#include "menus/screens.h"
#include "support/play_test.h"
#include "support/shown_text.h"
#include "world/hero_movement.h"
#include "world/inventory.h"
#include "world/map_entry.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

// Marks an empty slot, both in the lists given to begin_with and in those that party() returns.
constexpr int nobody = -1;

bool shows_centred(std::string_view text, int centre, int y) {
    return shows(text, centre - 4 * size_of(text), y);
}

class SmallScreenTest : public PlayTest {
protected:
    SmallScreenTest() {
        for (int hero = 0; hero < 6; ++hero)
            game.heroes[hero].name = std::string(3, static_cast<char>('A' + hero));
        // These three must be added first and in this order: sounds() turns their numbers 0, 1 and
        // 2 into letters.
        game.general.accept_sound = game.sounds.add({});
        game.general.cancel_sound = game.sounds.add({});
        game.general.cursor_sound = game.sounds.add({});
    }

    ~SmallScreenTest() override {
        // The playthrough belongs to the base class and would outlive the members here, one of
        // which its screen may write to. Ending it now also lets the screen give back its pages
        // before they are counted.
        play.reset();
        EXPECT_EQ(temp_pages_in_use(), 0);
    }

    // The heroes of the first party slots.
    void begin_with(const std::vector<int>& party) {
        begin();
        screen_faded_in = true;
        // The position in the list is the slot, so {0, 1, nobody, 2, 3} puts hero 2 in slot 3 and
        // leaves slot 2 empty.
        for (int slot = 0; slot < size_of(party); ++slot) {
            if (party[slot] != nobody) add_party_hero(party[slot], slot);
        }
        reload_party_walkabouts();
    }

    void run(const std::function<void()>& screen) {
        play.reset();
        // Cleared after the old screen has ended and before the new one starts, so that the
        // opening sound is the first one recorded.
        backend.sounds.clear();
        play.emplace(screen);
    }

    // One letter a sound: accept, cancel (x) or cursor (m).
    static std::string sounds() {
        std::string letters;
        // Takes the digit before the last dot: "sfx1.wav" gives 1, which picks x. It works for the
        // sound numbers 0 to 2 only.
        for (const std::string& file : backend.sounds) letters += "axm"[file[file.rfind('.') - 1] - '0'];
        return letters;
    }

    static std::vector<int> party(int slots) {
        std::vector<int> ids;
        for (int slot = 0; slot < slots; ++slot) ids.push_back(heroes[slot].id.value_or(nobody));
        return ids;
    }

    // Nothing when the menu is still open after the keys.
    std::optional<SlotChoice> choose_slot(SlotMenuMode mode, std::initializer_list<Key> keys) {
        slot_choice_.reset();
        // The screen goes on running after this function returns if the keys have not closed it.
        // The result therefore goes to a member, and the mode is captured by value.
        run([this, mode] { slot_choice_ = save_load_menu(mode); });
        play->press(keys);
        return slot_choice_;
    }

private:
    std::optional<SlotChoice> slot_choice_;
};

// Saving and loading

TEST_F(SmallScreenTest, SavingAsksBeforeItReplacesAGame) {
    begin_with({0});
    // Without an earlier save the cursor starts on Cancel, so Enter gives a choice with no slot.
    // The two sounds are the opening and the key.
    EXPECT_EQ(choose_slot(SlotMenuMode::Save, {Key::Enter}), SlotChoice{});
    EXPECT_EQ(sounds(), "aa");
    EXPECT_EQ(choose_slot(SlotMenuMode::Save, {Key::Right, Key::Esc}), SlotChoice{});
    EXPECT_EQ(sounds(), "ax");

    run(save_through_slot_menu);
    // Up from the Cancel row wraps to the bottom slot, 3, and the second Up reaches slot 2.
    play->press({Key::Up, Key::Up, Key::Enter});
    ASSERT_TRUE(play->finished());
    EXPECT_EQ(last_save_slot, 2);
    const Bytes first_save = bytes_of(save_file_path());

    heroes[0].name = "Later";
    run(save_through_slot_menu);
    // The menu now starts on slot 2. Enter asks the question and the next Enter gives the answer
    // No, which the cursor starts on; then it is asked again. Neither No nor Esc may touch the
    // file.
    play->press({Key::Enter, Key::Enter, Key::Enter, Key::Up});
    EXPECT_TRUE(shows("Replace Old Data?", 64, 97));
    play->press(Key::Esc);
    EXPECT_FALSE(play->finished());
    EXPECT_EQ(bytes_of(save_file_path()), first_save);
    play->press({Key::Enter, Key::Down, Key::Enter});
    EXPECT_TRUE(play->finished());
    EXPECT_EQ(read_save_preview(2)->heroes[0]->name, "Later");
    EXPECT_EQ(count_used_save_slots(), 1);
}

TEST_F(SmallScreenTest, LoadingOffersOnlyTheUsedSlots) {
    game.maps[0].name = "Meadow";
    begin_with({nobody, 1, 2});
    // With no saved game there is nothing to choose, so the menu returns before it shows a page.
    EXPECT_EQ(choose_slot(SlotMenuMode::Load, {}), SlotChoice{});
    EXPECT_EQ(backend.pages_shown, 0);

    gen[Gen::PlayHours] = 2;
    store_saved_game(1);
    // The cursor starts on slot 0, which is empty. Enter there is refused with the cancel sound,
    // and the menu stays open.
    EXPECT_EQ(choose_slot(SlotMenuMode::Load, {Key::Enter}), std::nullopt);
    EXPECT_EQ(sounds(), "ax");
    EXPECT_TRUE(shows("BBB", 14, 69, Ui::Entry));
    EXPECT_TRUE(shows("Level 0", 14, 78, Ui::Entry));
    EXPECT_TRUE(shows("2 hours", 14, 87, Ui::Entry));
    EXPECT_TRUE(shows("Meadow", 14, 96, Ui::Entry));
    EXPECT_NE(shown_pixel(150, 90), gb::plain_sprite_colour(gb::SpriteType::Hero));
    EXPECT_EQ(shown_pixel(190, 90), gb::plain_sprite_colour(gb::SpriteType::Hero));
    play->wait(40);
    // Play time stands still while the menu is waiting.
    EXPECT_EQ(gen[Gen::PlaySeconds], 0);

    const SlotChoice exit{.exit = true};
    EXPECT_EQ(choose_slot(SlotMenuMode::Load, {Key::Down, Key::Enter}), SlotChoice{.slot = 1});
    EXPECT_EQ(choose_slot(SlotMenuMode::Load, {Key::Esc}), exit);
    EXPECT_EQ(choose_slot(SlotMenuMode::Load, {Key::Up, Key::Enter}), SlotChoice{});
    EXPECT_EQ(choose_slot(SlotMenuMode::Load, {Key::Up, Key::Right, Key::Enter}), exit);
    // From the top row Up wraps to slot 3, and two more reach slot 1. Moving Right along the top
    // row does not change that.
    EXPECT_EQ(choose_slot(SlotMenuMode::Load, {Key::Up, Key::Right, Key::Up, Key::Up, Key::Up, Key::Enter}),
              SlotChoice{.slot = 1});
}

TEST_F(SmallScreenTest, ADamagedSlotCanStillBeShown) {
    begin_with({0});
    for (const std::string& word :
         {std::string("\xFF\x7F"), std::string("\x00\x80", 2), std::string("\x5C\x11")}) {
        for (const int words : {1, 3000, 30000}) {
            std::string file("\x03\x00", 2);
            for (int i = 1; i < words; ++i) file += word;
            write_text(save_file_path(), file);
            // What the preview shows is left open; the menu only has to survive drawing it and
            // close on Esc.
            EXPECT_TRUE(choose_slot(SlotMenuMode::Save, {Key::Down, Key::Down, Key::Esc}));
        }
    }
}

TEST_F(SmallScreenTest, TheGameStartsFromTheLoadMenu) {
    game.general.bits = {gb::GameBit::SkipTitle};
    start();
    gold = 321;
    store_saved_game(0);

    // A saved game exists now, so this start stops at the load menu. The first start found none
    // and went straight into the game.
    start();
    fade_out_screen();
    play->wait();
    EXPECT_EQ(backend.palette, master_palette);
    play->press(Key::Enter);
    EXPECT_EQ(gold, 321);

    start();
    // Up reaches the new game entry: the saved 321 gold is not loaded and the party has its one
    // starting hero.
    play->press({Key::Up, Key::Enter});
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(count_party_heroes(), 1);

    start();
    play->press(Key::Esc);
    EXPECT_TRUE(play->finished());
}

// The party

TEST_F(SmallScreenTest, OrderModeSwapsActiveHeroesOnly) {
    begin_with({0, 1, nobody, 2, 3});
    heroes[0].hmask = true;
    run([] { team_order_menu(TeamMenuMode::Order); });
    // Down does nothing in this mode, as the reserve is out of reach. Left wraps from slot 0 past
    // the front to slot 3, and Enter swaps the two. The lock on slot 0 does not matter here.
    play->press({Key::Enter, Key::Down, Key::Left, Key::Enter});
    EXPECT_EQ(party(5), (std::vector{2, 1, nobody, 0, 3}));
    play->press({Key::Enter, Key::Esc, Key::Left, Key::Esc});
    EXPECT_TRUE(play->finished());
    // The opening and the first Enter give aa, and Down is silent. The second Esc closes the
    // screen; the first only lets go of the picked hero.
    EXPECT_EQ(sounds(), "aamaaxmx");
}

TEST_F(SmallScreenTest, TeamModeKeepsTheLockedAndTheLastHeroWhereTheyAre) {
    begin_with({0, 1, nobody, nobody, 2, 3});
    heroes[1].hmask = heroes[4].hmask = true;
    run([] { team_order_menu(TeamMenuMode::Team); });
    EXPECT_EQ(shown_pixel(124, 97), ui_colors[ui_box_edge(0)]);  // the list is as wide as seven letters
    // Down passes over the locked hero in slot 4 and lands on slot 5, which changes places with
    // slot 0.
    play->press({Key::Enter, Key::Down, Key::Enter});
    EXPECT_EQ(party(7), (std::vector{3, 1, nobody, nobody, 2, 0, nobody}));

    play->press(
        {Key::Enter, Key::Up, Key::Right, Key::Enter, Key::Esc, Key::Enter, Key::Up, Key::Enter, Key::Esc});
    EXPECT_EQ(party(7), (std::vector{3, 1, nobody, nobody, 2, 0, nobody}));

    // Hero 3 goes to the empty reserve slot 6 and leaves slot 0 empty. This is allowed because
    // hero 1 is still in the active party.
    play->press({Key::Enter, Key::Down, Key::Left, Key::Enter});
    EXPECT_EQ(party(7), (std::vector{nobody, 1, nobody, nobody, 2, 0, 3}));

    // Hero 1 is unlocked now but is the last active hero, so he still cannot be moved out.
    heroes[1].hmask = false;
    play->press({Key::Right, Key::Enter, Key::Up, Key::Enter, Key::Esc, Key::Enter, Key::Down, Key::Enter});
    EXPECT_EQ(party(7), (std::vector{nobody, 1, nobody, nobody, 2, 0, 3}));
}

TEST_F(SmallScreenTest, AFullReserveScrollsAndHasNoRoomToRemoveAHeroTo) {
    begin_with(std::vector(party_slot_count, 1));
    heroes[last_party_slot].name = "Last";
    run([] { team_order_menu(TeamMenuMode::Team); });
    play->press({Key::Enter, Key::Up, Key::Enter});
    EXPECT_EQ(count_party_heroes(active_slots), 4);
    EXPECT_TRUE(shows("Last", 144, 160, Ui::Entry));
    // The refused removal leaves the hero picked, so a single Enter on the last reserve hero swaps
    // the two.
    play->press({Key::Up, Key::Enter});
    EXPECT_EQ(heroes[0].name, "Last");
}

TEST_F(SmallScreenTest, ThePickerSkipsEmptySlotsAndDoesNotAskAboutALoneHero) {
    std::optional<int> picked;
    const auto pick = [&](LoneHero lone_hero, std::initializer_list<Key> keys) {
        run([&] { picked = pick_hero_menu("Who?", lone_hero); });
        // An empty key list means that the picker must have answered without asking.
        EXPECT_EQ(play->finished(), keys.size() == 0);
        play->press(keys);
        EXPECT_TRUE(play->finished());
        return picked;
    };
    begin_with({nobody, 0, nobody, 1});
    // Slots 1 and 3 are filled and the cursor starts on 1. Right steps over the empty slot 2; in
    // the next case two Lefts go round through 3 and back to 1.
    EXPECT_EQ(pick(LoneHero::TakeAtOnce, {Key::Right, Key::Enter}), 3);
    EXPECT_EQ(pick(LoneHero::TakeAtOnce, {Key::Left, Key::Left, Key::Enter}), 1);
    EXPECT_EQ(pick(LoneHero::TakeAtOnce, {Key::Esc}), std::nullopt);

    heroes[1].id.reset();
    EXPECT_EQ(pick(LoneHero::TakeAtOnce, {}), 3);
    EXPECT_EQ(pick(LoneHero::AskAnyway, {Key::Left, Key::Enter}), 3);
    heroes[3].id.reset();
    EXPECT_EQ(pick(LoneHero::AskAnyway, {}), std::nullopt);
}

TEST_F(SmallScreenTest, AJoiningHeroIsNamedEvenInTheDark) {
    game.heroes[0].bits = {gb::HeroBit::NamedOnJoining};
    game.heroes[0].longest_name = 5;
    start();
    EXPECT_EQ(backend.palette, master_palette);
    // Esc brings back the old name but leaves the prompt open, since a joining hero has to be
    // confirmed with Enter.
    play->press({Key::Backspace, Key::Z, Key::Z, Key::Esc});
    EXPECT_EQ(heroes[0].name, "AAA");
    play->press(Key::Space);
    play->press_with(Key::LeftShift, Key::J);
    // "AAA J" already has the five letters allowed, so the O is dropped.
    play->press({Key::O, Key::Enter});
    EXPECT_EQ(heroes[0].name, "AAA J");
    EXPECT_EQ(gen[Gen::JoystickInUse], 0);
    walk(Key::Right);
    EXPECT_EQ(leader_tile().x, 6);
}

// Status

TEST_F(SmallScreenTest, TheStatusScreenPagesThroughStatsElementsAndTheName) {
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7};
    game.general.money = 55;
    game.items[1].elements = {.strong_against = all, .absorbs = all};
    gb::Hero& mage = game.heroes[1];
    mage.weapon = 1;
    mage.elements.weak_to = all;
    mage.portrait = 0;
    mage.bits = {gb::HeroBit::Renamable};
    mage.spell_lists[0].name = "Charms";
    begin_with({0, nobody, 1});
    heroes[0].stats.current[Stat::Hp] = 42;
    heroes[0].exlev = {.gained = 5, .needed = 30};

    run([] { status_screen(0); });
    // The screen shows what is missing: 30 needed less 5 gained.
    EXPECT_TRUE(shows_centred("25 Experience for next Level", 142, 40));
    EXPECT_TRUE(shows_centred("42/100", 236, 75));
    EXPECT_TRUE(shows("50", 132, 72));
    EXPECT_TRUE(shows("55 Money", 204, 167, Ui::Money));
    EXPECT_FALSE(shows_centred("20/20", 236, 105));
    // Slot 1 is empty, so Right goes on to the mage in slot 2.
    play->press(Key::Right);
    EXPECT_TRUE(shows_centred("20/20", 236, 105));
    EXPECT_EQ(shown_pixel(290, 12), gb::plain_sprite_colour(gb::SpriteType::Portrait));

    play->press(Key::Enter);
    // The mage's weaknesses and the weapon's two sets make 24 lines, of which 11 fit from 62 to
    // 162. Scrolling stops after 13 lines, with Type6 of the second set on top, however often Down
    // is pressed.
    play->press(Key::Down, 20);
    EXPECT_TRUE(shows("Strong to Type6", 20, 62));
    EXPECT_TRUE(shows("Absorbs Type8", 20, 162));
    play->press(Key::Left);
    EXPECT_TRUE(shows("No Elemental Effects", 20, 62));
    EXPECT_NE(shown_pixel(290, 12), gb::plain_sprite_colour(gb::SpriteType::Portrait));

    // The X is ignored because hero 0 cannot be renamed. After Left the mage can, so Y is added to
    // his name, and Enter returns to the page with the hit points.
    play->press({Key::Enter, Key::X, Key::Left, Key::Y, Key::Enter});
    EXPECT_EQ(heroes[0].name, "AAA");
    EXPECT_TRUE(shows_centred("BBBy", 142, 20));
    EXPECT_TRUE(shows_centred("HP", 236, 65));
    play->press(Key::Esc);
    EXPECT_TRUE(play->finished());

    run([] { status_screen(1); });
    EXPECT_TRUE(play->finished());
}

// The rest

TEST_F(SmallScreenTest, TheMinimapMarksTheLeaderUntilAnyKey) {
    game.maps[0].width = 40;
    game.maps[0].height = 20;
    begin_with({0});
    enter_map();
    run(minimap_screen);
    // 8 pixels to a tile, from 0,20.
    EXPECT_EQ(shown_pixel(40, 60), ui_colors[Ui::Selected]);
    EXPECT_EQ(shown_pixel(48, 60), gb::plain_tile_colour(0));
    play->wait();
    // The marker blinks. This is the last pixel of its square, so the whole tile is known to be
    // covered.
    EXPECT_EQ(shown_pixel(47, 67), 0);
    play->press(Key::Q);
    EXPECT_TRUE(play->finished());
    EXPECT_EQ(sounds(), "ax");
}

TEST_F(SmallScreenTest, QuittingTakesAWalkToTheAnswer) {
    begin_with({0});
    // No result means that the prompt is still open. Enter counts from the fifth frame of walking,
    // while another key needs eleven. Esc stays in the game even when the walk was towards
    // quitting.
    const struct {
        Key direction;
        int frames;
        Key then;
        std::optional<QuitRequest> result;
    } cases[] = {
        {Key::Left, 4, Key::Enter, std::nullopt},    {Key::Left, 5, Key::Enter, QuitRequest::Quit},
        {Key::Left, 10, Key::A, std::nullopt},       {Key::Left, 11, Key::A, QuitRequest::Quit},
        {Key::Left, 8, Key::Esc, QuitRequest::None}, {Key::Right, 11, Key::A, QuitRequest::None},
    };
    for (const auto& walk : cases) {
        // A quit answer leaves the screen faded out, so this is set again for each walk.
        screen_faded_in = true;
        run(quit_prompt);
        play->hold(walk.direction, walk.frames);
        play->press(walk.then);
        EXPECT_EQ(play->finished() ? std::optional(quit_flag) : std::nullopt, walk.result) << walk.frames;
        EXPECT_EQ(screen_faded_in, walk.result != QuitRequest::Quit);
    }
}

TEST_F(SmallScreenTest, TheArrayEditorChangesWordsAndTheirBits) {
    begin();
    std::array words{10, 20, 30};
    run([&] { debug_array_editor(words, "words"); });
    // Left wraps from word 0 to word 2, and Right on the row below raises it from 30 to 31. The
    // last Left goes back to word 1.
    play->press({Key::Left, Key::Down, Key::Right, Key::Up, Key::Up, Key::Left});
    // The digit keys and F flip the bit of that hexadecimal number. For 20, bit 0 adds 1 and bit 2
    // takes away 4, giving 17; bit 15 is the sign of a 16-bit word and takes away 32768.
    play->press({Key::Down, Key::Down, Key::Down, Key::Digit0, Key::Digit2, Key::F});
    EXPECT_TRUE(shows("words(1)", 128, 80, Ui::Entry));
    play->press(Key::Esc);
    EXPECT_TRUE(play->finished());
    EXPECT_EQ(words, (std::array{10, 17 - 32768, 31}));
}

}  // namespace
}  // namespace mirabolt
