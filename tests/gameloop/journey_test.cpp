// One small game, played by its keys alone through the whole program.

#include <tuple>
#include <vector>

#include "gameloop/player.h"
#include "script/variables.h"
#include "support/play_test.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/inventory.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/tags.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

constexpr int agreed_tag = 6;
constexpr int afloat_tag = 9;

// Of the NPCs only the boat: entering a map puts the others back where the game has them.
auto state_of_play() {
    // The tuple holds copies, so a saved result does not change as the game goes on.
    return std::tuple(current_map.map, leader_position(), leader_direction(), gold, tags, globals[1],
                      count_item(1), heroes[1].id, heroes[1].name, veh.riding, veh.npc, hero_walk_speed[0],
                      npcl[1]);
}

// A door leads to a harbour. There the ferryman, if asked, joins with his ticket and brings out his boat.
class Journey : public PlayTest {
protected:
    Journey() {
        using gb::script::global;
        game.general.bits = {};
        game.general.money = 50;
        game.menus[0].items = {gb::screen_item(gb::Screen::Save)};
        // The door is the tile to the right of the leader's start and leads to 3,4 in the harbour,
        // beside the ferryman at 4,4.
        game.add_door({0, 6, 5}, {1, 3, 4});
        game.vehicles[0] = {.speed = 5, .riding_tag = afloat_tag, .passes_through = gb::PassTest::A};

        // Taking the fare of 30 from the 50 at the start leaves 20. This box is added first
        // because the question needs its number.
        const int welcome = game.text_boxes.add({.text = "Welcome aboard.",
                                                 .give_item = game.items.add({.name = "Ticket"}),
                                                 .add_hero = game.heroes.add({.name = "Ferris"}),
                                                 .money = -30});
        // Only "Yes" turns the tag on, and the welcome follows only if it is on. The same tag
        // makes the boat appear.
        const int question = game.text_boxes.add({.text = "Across?",
                                                  .choices = {{"No", 0}, {"Yes", agreed_tag}},
                                                  .next_box = {welcome, agreed_tag}});
        gb::Map& harbour = game.maps[1];
        // Rows 6 to 8 stop walkers but let vehicles of type A through, so only the boat can cross
        // them.
        harbour.walls.fill(0, 6, 20, 3, gb::wall::vehicle_a | gb::wall::all);
        // 70000 does not fit in 16 bits, so a save that cut globals short would be noticed.
        harbour.add_npc(4, 4, {.text_box = question, .script = game.add_script({global(1) = 70000}, 2)});
        harbour.add_npc(3, 6, {.appears_if = agreed_tag, .vehicle = 0});
        // Wandering NPCs move at random, which makes the frames depend on the seed.
        for (int x = 8; x < 14; ++x) harbour.add_npc(x, 1, {.movement = gb::Movement::Wander});
        game.write_archive(path("journey.rpg"));
    }

    void launch() {
        // The old game is ended before the backend it uses is reset, and the seed is set after the
        // reset.
        play.reset();
        backend.reset();
        backend.seed = seed;
        frames.clear();
        play.emplace([this] {
            // Installed from inside the Playthrough, so that the handler already there can be kept
            // and called after each frame is hashed.
            backend.on_frame_end = [this, take_turns = backend.on_frame_end] {
                frames.push_back(std::hash<std::string_view>{}(as_text(backend.picture)));
                take_turns();
            };
            run_player({path("mirabolt"), path("journey.rpg")});
        });
    }

    void close_window() {
        backend.close_requested = true;
        ASSERT_TRUE(play->wait_until_finished(3));
    }

    void travel() {
        play->press(Key::Enter);
        play->wait(2);
        walk(Key::Right);
        ASSERT_EQ(current_map.map, 1);

        // The ferryman is in the way, so this only turns the leader towards him.
        walk(Key::Right);
        play->press(Key::Enter);
        play->wait(8);
        // Moves from "No" to "Yes". The two boxes dismissed next are the question and the welcome.
        play->press(Key::Down);
        dismiss_text_box();
        dismiss_text_box();

        // To 3,5 on the shore, facing the boat at 3,6. Once aboard, one step down and three to the
        // right end at 6,7.
        walk(Key::Down);
        play->press(Key::Enter);
        ASSERT_TRUE(play->wait_until([] { return veh.riding && !veh.stages.any(); }, 50));
        walk(Key::Down);
        walk(Key::Right, 3);
    }

    std::vector<std::size_t> frames_of_travelling() {
        launch();
        travel();
        close_window();
        return frames;
    }

    std::uint32_t seed = 1;
    std::vector<std::size_t> frames;  // a hash of each
};

TEST_F(Journey, WhatWasSavedOnTheWaterIsThereAfterARestart) {
    launch();
    travel();
    EXPECT_EQ(leader_tile(), (MapPoint{6, 7}));
    EXPECT_TRUE(tags[agreed_tag] && tags[afloat_tag]);
    EXPECT_EQ(gold, 20);
    EXPECT_EQ(count_item(1), 1);
    EXPECT_EQ(heroes[1].name, "Ferris");

    play->press({Key::Esc, Key::Enter, Key::Down, Key::Enter});
    ASSERT_EQ(count_used_save_slots(), 1);
    const auto saved = state_of_play();
    close_window();
    // If closing the game left the state as it was, finding it again after the restart would prove
    // nothing.
    ASSERT_NE(state_of_play(), saved);

    launch();
    play->press({Key::Enter, Key::Enter});
    play->wait(2);
    EXPECT_EQ(state_of_play(), saved);

    // A ride that was loaded from a save must still be able to end, and its tag must go off with
    // it.
    walk(Key::Up, 2);
    play->press(Key::Enter);
    EXPECT_TRUE(play->wait_until([] { return !veh.riding && !tags[afloat_tag]; }, 50));
    close_window();
}

TEST_F(Journey, TheSameKeysAndSeedGiveTheSameFrames) {
    const std::vector<std::size_t> first = frames_of_travelling();
    // Two empty recordings would be equal too.
    ASSERT_GT(first.size(), 50U);
    EXPECT_EQ(frames_of_travelling(), first);
    // Shows that the recording does pick up random movement, without which the equality above
    // would say little.
    seed = 2;
    EXPECT_NE(frames_of_travelling(), first);
}

}  // namespace
}  // namespace mirabolt
