/*
 * Plays the sample game from its title to its ending and holds what the program shows and keeps in
 * its globals against the builder's own game object. The fixture writes that object to an archive,
 * start runs the program under a Pilot, and close_cleanly ends it and looks for leftovers. The
 * story is cut into chapter methods, each leaning on the gold, tags and position the one before
 * has left, so their order matters. The tests string these chapters together to check a restart
 * from a save, loading from two slots, a replay of recorded keys, and a second game opened in the
 * same run.
 */
#include <algorithm>
#include <filesystem>

#include "engine/base/debug_log.h"
#include "engine/base/file_system.h"
#include "engine/base/random.h"
#include "engine/graphics/sprites.h"
#include "engine/graphics/ui_colors.h"
#include "menus/menu_stack.h"
#include "sample/names.h"
#include "sample/pilot.h"
#include "sample/sample_game.h"
#include "slices/slice_tree.h"
#include "support/play_test.h"
#include "wiring.h"
#include "world/camera.h"
#include "world/current_map.h"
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

using namespace sample;
using gamebuilder::Grid;
using gamebuilder::Point;
using Pictures = gamebuilder::SpriteType;

class Sample : public SandboxTest {
protected:
    // The game member is declared further down but is already built here, since member
    // initialisers run before the constructor's body.
    Sample() {
        wire_hooks();
        game.write_archive("sample.rpg");
    }

    ~Sample() override { save_picture_if_failed(); }

    void start(const std::string& argument = "sample.rpg") {
        pilot.emplace(std::vector{path("program/mirabolt"), argument});
    }

    void close_cleanly() {
        EXPECT_EQ(pilot->close_window(), 0);
        // The program must be over and its Pilot gone before anything is counted, or what a
        // running game rightly holds would pass for a leftover.
        pilot.reset();
        EXPECT_TRUE(std::filesystem::is_empty(path("temp")));
        EXPECT_EQ(debug_log_text(), "");
        EXPECT_EQ(sprite_sets_in_use(), 0);
        EXPECT_EQ(slices_in_use(), 0);
    }

    // Frames are held against the pictures as the builder has them, before any encoding or loading.
    bool shows_backdrop(int number, int top = 0, int bottom = page_height) const {
        // Compares whole rows from top up to but not including bottom, so callers can leave out
        // rows that something else is drawn over. These are colour numbers, not colours: a picture
        // faded to black still matches, which is why is_lit is often asked as well.
        const gamebuilder::Bytes pixels = game.backdrops[number].picture.cut(page_width, page_height);
        return std::equal(&pixels[top * page_width], pixels.data() + bottom * page_width,
                          &backend.picture[top * page_width]);
    }

    bool shows_sprite(Pictures type, int number, Point at, int frame = 0) const {
        const gamebuilder::SpriteSet& set = game.sprites(type)[number];
        const Grid& picture = set.frames.at(frame);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // A sprite's pixel is an index into its set's palette, which gives the colour
                // number on the screen. Number 0 is see-through, so whatever lies behind it is not
                // compared.
                const int colour = game.sprite_palettes[set.palette].colours[picture.get(x, y)];
                if (colour != 0 && shown_pixel(at.x + x, at.y + y) != colour) return false;
            }
        }
        return true;
    }

    static Point on_screen(Point tile, int down = 0) {
        return {tile_size * tile.x - camera_x, tile_size * tile.y - camera_y + down};
    }

    // For a tile that stands still, with no one on it.
    bool shows_tile(Point tile) const {
        const gamebuilder::Map& here = game.maps[current_map.map];
        Grid picture;
        // The layers are stamped from the bottom up, each from its own tileset, so that the result
        // is what the player sees.
        for (int layer = 0; layer < 3; ++layer) {
            const int number = here.layers[layer].get(tile.x, tile.y);
            picture.stamp(0, 0, game.tilesets[here.layer_tilesets[layer]].tiles.at(number));
        }
        const Point corner = on_screen(tile);
        for (int i = 0; i < tile_size * tile_size; ++i) {
            const int x = i % tile_size;
            const int y = i / tile_size;
            if (shown_pixel(corner.x + x, corner.y + y) != picture.get(x, y)) return false;
        }
        return true;
    }

    bool is_lit() const {
        // Holds only for the full palette, so it is false during a fade. The last projection turns
        // the builder's hex colours into the backend's type before they are compared.
        return std::ranges::equal(backend.palette, game.master_palettes[0].colours, {}, {}, Rgb::from_hex);
    }

    static bool heard(int effect) {
        return std::ranges::count(backend.sounds, "sfx" + std::to_string(effect) + ".wav") > 0;
    }

    // Until the shop is open.
    void visit(Point keeper) {
        pilot->use(keeper);
        pilot->dismiss_box();
        // Gives the shop time to open, as the callers press their next keys blindly.
        pilot->wait(4);
    }

    // The chapters of the game, in order.

    void leave_the_title() {
        EXPECT_EQ(backend.title, "The Borrowed Light");
        EXPECT_TRUE(shows_backdrop(backdrop::title) && is_lit());
        EXPECT_EQ(current_song, song::title);
        // Without a saved game this starts a new one. Once there is a save it opens the load menu
        // instead, and the caller has to choose a slot.
        pilot->press(Key::Enter);
    }

    void make_the_promise() {
        pilot->read_until("Something dreadful");
        EXPECT_EQ(current_song, song::village);
        EXPECT_TRUE(shows_sprite(Pictures::Portrait, portrait::maud, {12, 100}));
        EXPECT_TRUE(shows_tile({place::maud.x, place::maud.y - 2}));

        // The pier is tried before the promise, to see that the way is still barred.
        pilot->use(place::pier_end);
        pilot->read_until("Nobody sails");
        pilot->use(place::maud);
        pilot->read_until("fetch it back?");
        // Takes the second answer and so declines, which must leave the tag off. The next talk
        // runs through play_until_free, whose plain Enter takes the first answer and accepts.
        pilot->press({Key::Down, Key::Enter});
        pilot->read_until("sigh");
        EXPECT_FALSE(tags[tag::promised]);

        pilot->use(place::maud);
        pilot->play_until_free();
        EXPECT_TRUE(tags[tag::promised]);
        EXPECT_EQ(gold, 80);
    }

    void get_ready() {
        visit(place::odo);
        pilot->press(Key::Enter);
        EXPECT_EQ(heroes[1].id, hero::odo);

        // Noted before the cutlass is bought, so that its bonus of 6 can be told from the hero's
        // own strength.
        const int might = heroes[0].stats.maximum[Stat::Attack];
        visit(place::pedlar);
        pilot->press({Key::Enter, Key::Enter, Key::Down, Key::Down, Key::Enter});
        pilot->press({Key::Esc, Key::Down, Key::Down, Key::Enter});  // on to Equip
        pilot->press(Key::Enter, 3);                                 // Wren, her weapon, the cutlass
        pilot->press(Key::Esc, 2);
        EXPECT_EQ(heroes[0].eqstuff[0], item::cutlass);
        EXPECT_EQ(heroes[0].stats.maximum[Stat::Attack], might + 6);
        EXPECT_EQ(count_item(item::chowder), 1);

        visit(place::innkeeper);
        pilot->press({Key::Enter, Key::Enter, Key::Esc});
        // Four payments out of the 80 from the promise: 15 + 40 + 8 + 5 = 68, which leaves 12. A
        // wrong price or a missed purchase shows here.
        EXPECT_EQ(gold, 80 - 15 - 40 - 8 - 5);
        EXPECT_TRUE(heard(sound::coins));
    }

    void sail_to_the_grotto() {
        pilot->use(place::boat);
        pilot->play_until_free();
        EXPECT_TRUE(veh.riding && tags[tag::afloat]);
        pilot->go_to(place::mooring);
        // Using the tile to the right of the mooring puts the party ashore.
        pilot->use({place::mooring.x + 1, place::mooring.y});
        pilot->play_until_free();
        EXPECT_FALSE(veh.riding || tags[tag::afloat]);
        pilot->go_to(place::cave_mouth);
        // Goes in and straight out again, to see that the boat still lies at its mooring after the
        // map has been left.
        pilot->go_to(place::grotto_exit);
        pilot->play_until_free();
        EXPECT_TRUE(shows_sprite(Pictures::Walkabout, walkabout::boat,
                                 on_screen(place::mooring, game.maps[map::village].foot_offset), 2));
        pilot->go_to(place::cave_mouth);
        EXPECT_EQ(current_map.map, map::grotto);
        EXPECT_EQ(current_song, song::grotto);
    }

    void find_the_ring() {
        // Only the rows from 170 down are compared. The hook stays in place for each later battle
        // of this Pilot until beat_the_crab replaces it.
        pilot->on_battle = [&] { EXPECT_TRUE(shows_backdrop(backdrop::grotto, 170) && is_lit()); };
        pilot->use(place::chest);
        pilot->play_until_free();
        EXPECT_EQ(count_item(item::moon_ring), 1);
        EXPECT_GE(pilot->battles_won, 1);
        // A new level or some experience towards the next is enough to show that the spoils
        // arrived.
        EXPECT_TRUE(heroes[0].stats.level > 1 || heroes[0].exlev.gained > 0);
        EXPECT_TRUE(heard(sound::fire) || heard(sound::thunder));
    }

    // The save menu starts at the slot chosen last, or above the first slot.
    void save(int slot = 0) {
        pilot->choose_from_menu("Save");
        // One Down goes from above the list to slot 0, or from slot 0 to slot 1. The argument
        // therefore does not choose the slot; it names the one that this single Down should reach.
        pilot->press({Key::Down, Key::Enter});
        EXPECT_EQ(last_save_slot, slot);
    }

    // From the title, into a game where the hero stands on the tile she was saved on.
    void load(int slot, MapPoint saved_at) {
        leave_the_title();
        pilot->press(Key::Down, slot);
        pilot->press(Key::Enter);
        // The leader's tile means nothing until the party has been loaded, and the fade has to end
        // before keys are pressed.
        pilot->wait_until("the game", [] { return count_party_heroes() > 0 && fade_in_pending == 0; });
        EXPECT_EQ(leader_tile(), saved_at);
    }

    // Esc opens the main menu, and the hero walks where the arrows send her.
    void take_the_controls(Point walk_to) {
        pilot->press(Key::Esc);
        ASSERT_FALSE(open_menus.empty()) << "Esc opened no menu";
        pilot->press(Key::Esc);
        ASSERT_TRUE(open_menus.empty());
        pilot->go_to(walk_to);
        EXPECT_EQ(leader_tile(), (MapPoint{walk_to.x, walk_to.y}));
    }

    void beat_the_crab() {
        pilot->go_to(place::lair_gate);
        pilot->on_battle = [&] {
            EXPECT_TRUE(shows_backdrop(backdrop::lair, 170));
            const gamebuilder::FormationEntry& king = game.formations[formation::crab].enemies.front();
            EXPECT_TRUE(shows_sprite(Pictures::LargeEnemy, 0, {king.x, king.y}));
        };
        pilot->read_until("WHO comes");
        // Worked out only after the box has come up, because on_screen depends on where the camera
        // is at that moment.
        const Point bed = on_screen(place::crab);
        EXPECT_TRUE(shows_sprite(Pictures::LargeEnemy, 0, {bed.x - 30, bed.y - 68}));
        // The battle lies between the two texts, and read_until fights it on the way.
        pilot->read_until("I yield");
        pilot->play_until_free();
        EXPECT_EQ(count_item(item::flame), 1);
        EXPECT_EQ(current_map.map, map::village);
        EXPECT_TRUE(is_lit());
    }

    void light_the_lamp() {
        pilot->use(place::maud);
        pilot->read_until("sleeps very well");
        EXPECT_TRUE(tags[tag::lamp_lit]);
        // The text box is still open, so only the top 140 rows are compared; the whole picture is
        // awaited next.
        EXPECT_TRUE(shows_backdrop(backdrop::ending, 0, 140) && is_lit());
        pilot->play_until("the last picture", [&] { return shows_backdrop(backdrop::ending); });
        // The loop merely stops after 20 presses, and the check below then reports a title that
        // never came.
        for (int i = 0; i < 20 && !shows_backdrop(backdrop::title); ++i) pilot->press(Key::Space);
        EXPECT_TRUE(shows_backdrop(backdrop::title) && is_lit());
        EXPECT_EQ(count_party_heroes(), 0);
    }

    // Declared before pilot and so destroyed after it, since the battle hooks read it while the
    // program runs.
    const gamebuilder::Game game = make_game();
    std::optional<Pilot> pilot;
};

TEST_F(Sample, IsPlayedToItsEndWithARestartOnTheWay) {
    start();
    leave_the_title();
    make_the_promise();
    get_ready();
    sail_to_the_grotto();
    find_the_ring();
    save();
    // Copies of the globals, taken after saving, because the restarted program fills the same
    // variables again.
    const auto party = std::array{heroes[0].stats, heroes[1].stats};
    const auto saved = std::tuple{gold, tags, leader_position(), heroes[0].eqstuff, heroes[0].spell};
    close_cleanly();

    start();
    leave_the_title();
    // Takes the first slot of the load menu that the title has just opened.
    pilot->press(Key::Enter);
    pilot->play_until_free();
    EXPECT_EQ(current_map.map, map::grotto);
    EXPECT_EQ(saved, std::tuple(gold, tags, leader_position(), heroes[0].eqstuff, heroes[0].spell));
    EXPECT_EQ(party, (std::array{heroes[0].stats, heroes[1].stats}));
    EXPECT_EQ(count_item(item::moon_ring), 1);

    beat_the_crab();
    light_the_lamp();
    close_cleanly();
}

// No save holds a scene half played, which nothing would end after a load.
TEST_F(Sample, SavesMadeAtTheInnAndThroughTheMenuLoadIntoGamesThatPlay) {
    start();
    leave_the_title();
    pilot->play_until_free();
    visit(place::innkeeper);
    pilot->press({Key::Down, Key::Enter});  // Save
    pilot->press({Key::Down, Key::Enter});  // in the first slot
    EXPECT_EQ(last_save_slot, 0);
    pilot->press(Key::Esc);
    pilot->play_until_free();
    const MapPoint at_the_inn = leader_tile();
    pilot->go_to(place::start);
    // The inn has used slot 0, so the menu starts there and one Down reaches slot 1.
    save(1);
    close_cleanly();

    // Each load is told by where it puts the hero, who then walks to where the other one did.
    const struct {
        int slot;
        MapPoint saved_at;
        Point walk_to;
    } rounds[] = {
        {0, at_the_inn, place::start},
        {1, {place::start.x, place::start.y}, {at_the_inn.x, at_the_inn.y}},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.slot);
        start();
        load(round.slot, round.saved_at);
        // A failed ASSERT only leaves the method it stands in, so this macro is needed to end the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(take_the_controls(round.walk_to));
        close_cleanly();
    }
}

TEST_F(Sample, TheSameKeysAndSeedGiveTheSameFrames) {
    start();
    leave_the_title();
    make_the_promise();
    get_ready();
    sail_to_the_grotto();
    find_the_ring();
    // Copied because close_cleanly destroys the Pilot. No chapter played here saves, as a save
    // would make the title open the load menu and lead the replayed keys astray.
    const std::vector<Pilot::Frame> film = pilot->film;
    close_cleanly();

    // Replays the recorded keys in a fresh program and gives the number of frames before the first
    // difference, or the film's full length if there is none.
    const auto frames_alike = [&](std::uint32_t seed) {
        backend.reset();
        backend.seed = seed;
        start();
        std::size_t alike = 0;
        for (; alike < film.size(); ++alike) {
            pilot->play_frame(film[alike].key);
            if (pilot->film.back() != film[alike]) break;
        }
        return alike;
    };
    // Seed 1 has to repeat the film to its last frame. Seed 2 has to stray from it somewhere,
    // which shows that the seed matters and that the comparison can fail.
    EXPECT_EQ(frames_alike(1), film.size());
    close_cleanly();
    EXPECT_LT(frames_alike(2), film.size());
}

// It has the sample's prefix and record numbers, so anything remembered by name or number would show.
gamebuilder::Game other_game(const std::string& prefix) {
    using namespace gamebuilder::script;
    gamebuilder::Game other;
    other.prefix = prefix;
    other.general.bits = {gamebuilder::GameBit::WholePartyOnMap};
    other.master_palettes[0].ui_colours[to_int(ui_box_border(speech_style))] = 1;
    // The text asks for heroes, a string and a variable by number, so values left over from the
    // sample would be seen in the box.
    const int box = other.text_boxes.add({.text = "${H0} ${H1} ${S0} ${V1}",
                                          .battle = 0,
                                          .style = speech_style,
                                          .portrait_kind = gamebuilder::Portrait::Picture});
    // The sample's story turns this tag on, so this NPC would appear if tags outlived their game.
    other.maps[0].add_npc(7, 5, {.appears_if = tag::promised});
    other.general.new_game_script =
        other.add_script({cmd("load large enemy sprite", 0, -1), cmd("show text box", box)});
    return other;
}

TEST_F(Sample, AGameOpenedAfterItFromTheBrowserPlaysAsIfAlone) {
    game.write_folder("a.rpgdir");
    std::filesystem::remove("sample.rpg");
    other_game(game.prefix).write_archive("b.rpg");

    // Through its text box and its battle, and on to its status screen.
    const auto play_the_other = [&] {
        pilot->wait(4);
        pilot->press({Key::End, Key::Up, Key::Enter});  // the browser sorts by title
        // The way to this point differs between the two rounds, so the random numbers and the film
        // both start afresh here.
        seed_random(1);
        pilot->film.clear();
        // A fixed count, 600 frames in all, rather than waiting on conditions, so that both rounds
        // get the same keys at the same frames.
        for (int i = 0; i < 300; ++i) pilot->press(Key::Enter);
        EXPECT_TRUE(current_map.last_battle_won);
        pilot->choose_from_menu("Status");
        pilot->press(Key::Enter);
        return std::tuple(pilot->film, gold, tags, heroes, inventory, backend.title);
    };
    start("-w");
    // The yardstick: the other game in a program that has played nothing before it.
    const auto alone = play_the_other();
    close_cleanly();

    start("-w");
    pilot->wait(4);
    // The sample is last in the list, and the other game, reached by an added Up, is just above
    // it.
    pilot->press({Key::End, Key::Enter});
    leave_the_title();
    make_the_promise();
    get_ready();
    sail_to_the_grotto();
    find_the_ring();
    save();
    pilot->press({Key::Down, Key::Enter});  // Quit
    // Left is held down without a break until the party is gone. The limit of 100 only ends the
    // loop; the wait for the title is what fails.
    for (int frame = 0; frame < 100 && count_party_heroes() > 0; ++frame)
        pilot->play_frame(Key::Left);  // walk to Yes
    pilot->wait_until("the title", [&] { return shows_backdrop(backdrop::title); });
    // Esc at the title leads back to the browser, where play_the_other begins.
    pilot->press(Key::Esc);

    EXPECT_TRUE(play_the_other() == alone);
    close_cleanly();
    // Both games share a prefix, so these two lines show that a save is named after the game's
    // file and that none went to the wrong game.
    EXPECT_TRUE(file_exists("a.sav"));
    EXPECT_FALSE(file_exists("b.sav"));
}

}  // namespace
}  // namespace mirabolt
