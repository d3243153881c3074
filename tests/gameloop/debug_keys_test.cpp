/*
 * Presses the debug keys in small running games and checks the outcome in the game's variables,
 * the shown picture, the log and the saved files. A test changes the game's data first and then
 * calls start(), after which keys go in through play. TeleportTool does both in its constructor,
 * so its tests begin with the game running. Many checks pair a key with its Ctrl form, since the
 * two have different meanings. Waits after a key give steps, previews and redraws time to happen,
 * or to show that they wrongly did.
 */
#include "engine/base/file_system.h"
#include "engine/graphics/ui_colors.h"
#include "engine/input/frame_timer.h"
#include "gamedata/general.h"
#include "gameloop/debug_overlays.h"
#include "script/debugger.h"
#include "script/variables.h"
#include "slices/slice_tree.h"
#include "support/play_test.h"
#include "world/camera.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/inventory.h"
#include "world/npcs.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/tags.h"
#include "world/text_box.h"

namespace mirabolt {
namespace {

// The leader starts on tile 5,5 of a map of 20 by 15.
class DebugKeys : public PlayTest {
protected:
    void press_with_ctrl(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) play->press_with(Key::Ctrl, key);
    }

    // One matching pixel is enough, so text can be found without knowing the shapes of its
    // letters. The area leaves out its right and bottom ends, and the colour is looked up in the
    // palette in use at the time of the call.
    static bool shows_colour(Ui colour, int left, int top, int width, int height) {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (shown_pixel(x, y) == ui_colors[colour]) return true;
            }
        }
        return false;
    }
};

TEST_F(DebugKeys, AGameCanSwitchThemOffButNotTheScreenshot) {
    game.general.bits.set(gb::GameBit::NoDebugKeys);
    start();
    const PagePixels before = backend.picture;
    for (const Key key : {Key::F1, Key::F2, Key::F4, Key::F8, Key::F10, Key::F11, Key::Minus}) {
        play->press(key);
        press_with_ctrl(key);
        // Nothing else moves on this map, so any difference in the picture comes from the key.
        EXPECT_TRUE(backend.picture == before) << to_int(key);
    }
    // Walking through walls and saving would leave the picture unchanged, so they are checked
    // separately.
    EXPECT_FALSE(walk_through_walls || npc_debug_overlay || file_exists(save_file_path()));

    play->press(Key::F12);
    EXPECT_TRUE(file_exists(path("game0000.bmp")));
}

TEST_F(DebugKeys, QuickSaveComesBeforeQuickLoadAndNeitherInterruptsATextBox) {
    game.text_boxes[1] = {.text = "Wait"};
    start();
    gold = 5;
    // F2 goes down while F3 is held. The save has to be made first, so that the load finds the 5
    // just written.
    play->press_with(Key::F3, Key::F2);
    EXPECT_EQ(gold, 5);

    gold = 9;
    show_textbox(1);
    // Under the text box F2 would save 9 and F3 would load 5. Gold staying at 9 rules out the
    // load, and the later load of 5 rules out the save.
    play->press({Key::F2, Key::F3});
    EXPECT_EQ(gold, 9);
    dismiss_text_box();
    play->press(Key::F3);
    EXPECT_EQ(gold, 5);
    // A quick save must not take up one of the player's slots.
    EXPECT_EQ(count_used_save_slots(), 0);
}

TEST_F(DebugKeys, TheCameraVisitsEachHeroPansAndComesBack) {
    // Starting in the middle of a larger map leaves the camera room to pan both ways, and
    // suspending the player keeps the arrow keys from moving the hero.
    game.maps[0].width = game.maps[0].height = 40;
    game.general.start = {20, 20};
    game.general.suspended = {gb::Suspended::Player};
    start();
    // The heroes' places in the trail are 5 entries apart, and after the fourth, at 15, the camera
    // returns to the leader at 0.
    for (const int entry : {5, 10, 15, 0}) {
        play->press(Key::F5);
        EXPECT_EQ(gen[Gen::CameraTrailEntry], entry);
    }

    const MapPoint home{camera_x, camera_y};
    play->press_with(Key::F6, Key::Right);
    play->press_with(Key::F6, Key::Up);
    play->wait(2);
    EXPECT_EQ((MapPoint{camera_x, camera_y}), (MapPoint{home.x + 5, home.y - 5}));
    play->press(Key::F5);
    play->wait();
    EXPECT_EQ((MapPoint{camera_x, camera_y}), home);

    // Tiles are 20 pixels, and the position is cut down to a whole tile, not rounded to the
    // nearest: 407 becomes 400 and 399 becomes 380. The 13 pixels still to walk must be dropped,
    // or the leader would slide on from there.
    set_trail_position(0, {407, 399});
    hero_walk_x[0] = -13;
    press_with_ctrl(Key::F5);
    play->wait(2);
    EXPECT_EQ(leader_position(), (MapPoint{400, 380}));
    EXPECT_EQ(gen[Gen::CameraTrailEntry], 0);
}

TEST_F(DebugKeys, CtrlGivesAKeyItsOtherMeaning) {
    // The wall is on the tile to the leader's right, so a single step tells whether walls are
    // being ignored.
    game.maps[0].walls.at(6, 5) = gb::wall::all;
    start();
    press_with_ctrl(Key::F11);
    press_with_ctrl(Key::F9);
    walk(Key::Right);
    EXPECT_TRUE(npc_debug_overlay);
    EXPECT_EQ(leader_tile().x, 5);
    play->press(Key::F11);
    walk(Key::Right);
    EXPECT_EQ(leader_tile().x, 6);

    play->press({Key::F9, Key::Right, Key::Right, Key::Down, Key::Right, Key::Esc});
    EXPECT_EQ(gmap[Gmap::MinimapAllowed], 2);
    play->press({Key::F8, Key::Down, Key::Right, Key::Esc, Key::F7});
    EXPECT_EQ(gen[Gen::LastMap], 1);
    EXPECT_TRUE(has_option(GameOption::LevelUpAddsEquipmentBonus));

    play->press({Key::F1, Key::Down});
    // Gives a step that the key had wrongly started time to show.
    play->wait(6);
    EXPECT_EQ(leader_tile().y, 5) << "the key only closed the minimap";
}

TEST_F(DebugKeys, TheTickLengthStaysInItsRange) {
    start();
    // The range is 10 to 160 ms, at most 150 steps of one, so 155 presses from the lower end must
    // reach the upper one. Ten frames then take 1600 ms.
    press_with_ctrl(Key::Equals, 50);
    EXPECT_EQ(speed_text, " 10");
    press_with_ctrl(Key::KeypadMinus, 155);
    const auto before = backend.now_ms;
    play->wait(10);
    EXPECT_EQ(backend.now_ms - before, 1600);
}

TEST_F(DebugKeys, TheTagOverlayTakesOverPlusAndMinusAndGivesWayToTheDebugger) {
    start();
    // F10 brings up the debugger, and F4 replaces it with the tag overlay.
    play->press({Key::F10, Key::F4});
    EXPECT_EQ(debugger_mode, DebuggerMode::Off);
    // These presses end on tag 6, the one that Ctrl with plus then sets. Nothing is highlighted
    // before that because no tag is on.
    play->press(Key::Minus, 8);
    play->press(Key::KeypadPlus, 6);
    EXPECT_FALSE(shows_colour(Ui::Highlight, 0, 0, 208, 50));

    press_with_ctrl(Key::Equals);
    EXPECT_EQ(tags, decltype(tags)(1 << 6));
    // Without the overlay the same keys would have changed the tick length.
    EXPECT_EQ(tick_ms, default_tick_ms);
    EXPECT_TRUE(shows_colour(Ui::Highlight, 16, 40, 8, 10) && shows_colour(Ui::Text, 0, 40, 16, 10));
    press_with_ctrl(Key::Minus);
    EXPECT_TRUE(tags.none());

    play->press(Key::F10);
    EXPECT_FALSE(tag_debug_overlay);
    EXPECT_EQ(debugger_mode, DebuggerMode::Overlay);
}

TEST_F(DebugKeys, NpcsAreNumberedOnTheScreenAndInTheLogEvenWhenHidden) {
    game.maps[0].add_npc(19, 14, {.palette = 3});
    // Tag 5 is off, so this NPC is hidden.
    game.maps[0].add_npc(2, 1, {.appears_if = 5});
    game.maps[0].foot_offset = 20;
    start();
    press_with_ctrl(Key::F11);
    // The NPC stands on tile row 1, at y 20, and the foot offset moves its label down by another
    // 20.
    const int top = 40 - camera_y;
    EXPECT_TRUE(shows_colour(Ui::Text, 47, top + 4, 8, 8)) << "the digit after the sign";
    EXPECT_TRUE(shows_colour(Ui::Description, 40, top + 12, 8, 8));

    npc_debug_dump();
    EXPECT_TRUE(logged(" ID 0: pic=0 pal=3"));
    // The hidden NPC is of the second kind, number 1, and its ID is kept as -(1 + 1). The other
    // one, at y 280, is below the screen, so no screen position is logged for it.
    EXPECT_TRUE(logged(" 1: ID=-2 x=40 y=20 screenx=40 screeny=10"));
    EXPECT_FALSE(logged("y=280 screenx"));
}

TEST_F(DebugKeys, TheSliceTestMakesOneRectangleInEachSliceTree) {
    start();
    for (int tree = 0; tree < 2; ++tree) {
        press_with_ctrl(Key::F8);
        EXPECT_EQ(shown_pixel(110, 100), ui_colors[Ui::Disabled]);
        // Left stays down on the backend while Ctrl and F8 are pressed. The colour then reaches x
        // 108, yet the count below stays at 1: the second press moves the rectangle and adds none.
        backend.press(Key::Left);
        press_with_ctrl(Key::F8);
        backend.release(Key::Left);
        EXPECT_EQ(shown_pixel(108, 100), ui_colors[Ui::Disabled]);
        EXPECT_EQ(BackLayerSlice->child_count, 1);
        // Saving and loading gives a new slice tree, in which the next round must again find
        // exactly one rectangle.
        play->press({Key::F2, Key::F3});
        play->wait(2);
    }
}

// Map 1 is larger than the preview can show, and map 2 smaller than the leader's position.
class TeleportTool : public DebugKeys {
protected:
    TeleportTool() {
        using gb::script::global;
        // Counts how often map 0 is entered.
        game.maps[0].autorun_script = game.add_script({global(1) += 1});
        game.maps[1] = {.width = 100, .height = 60, .tileset = game.tilesets.add({})};
        // Only the far corner of map 1 has tile 7, so its colour identifies that corner in the
        // preview.
        game.maps[1].layers[0].at(99, 59) = 7;
        game.maps[2] = {.width = 3, .height = 2};
        start();
    }
};

TEST_F(TeleportTool, WithinTheMapItMovesThePartyOntoATileAndEntersNothing) {
    // The tool is opened while the leader is walking, and the unfinished step must not carry on
    // afterwards. From tile 5,5 the cursor goes to 4,4, and Shift moves it by 8 to 12,4, which is
    // 240,80 in pixels.
    play->press(Key::Right);
    press_with_ctrl(Key::F1);
    play->press({Key::Enter, Key::Up, Key::Left});
    play->press_with(Key::LeftShift, Key::Right);
    play->press(Key::Enter);
    play->wait(6);
    EXPECT_EQ(leader_position(), (MapPoint{240, 80}));
    EXPECT_EQ(trail_position(trail_length - 1), leader_position());
    EXPECT_EQ(globals[1], 1);
}

TEST_F(TeleportTool, ThePreviewScrollsToTheFarCornerOfAnotherMap) {
    press_with_ctrl(Key::F1);
    play->press({Key::Right, Key::Space});
    play->wait(12);
    // Thirteen jumps of 8 make 104, more than either side of the map, so the cursor stops at
    // 99,59.
    for (int i = 0; i < 13; ++i) {
        play->press_with(Key::RightShift, Key::Right);
        play->press_with(Key::RightShift, Key::Down);
    }
    play->press(Key::Left);
    EXPECT_EQ(shown_pixel(317, 197), gb::plain_tile_colour(7));
    play->press(Key::Enter);
    EXPECT_EQ(current_map.map, 1);
    EXPECT_EQ(tilemap.width, 100);
    EXPECT_EQ(leader_tile(), (MapPoint{98, 59}));
}

TEST_F(TeleportTool, AQuickChoiceStillLandsOnTheChosenMap) {
    press_with_ctrl(Key::F1);
    // No wait here, so the choice is made before the preview has had the time that the other tests
    // give it. The position 5,5 is brought inside the 3 by 2 map, to tile 2,1.
    play->press({Key::Right, Key::Right, Key::Enter, Key::Enter});
    EXPECT_EQ(current_map.map, 2);
    EXPECT_EQ(trail_position(trail_length - 1), (MapPoint{40, 20}));
}

TEST_F(TeleportTool, CancellingLeavesEvenABackdropAsItWas) {
    gen[Gen::ScriptBackdrop] = 1;
    load_backdrop_page();
    play->wait();
    const PagePixels before = backend.picture;
    press_with_ctrl(Key::F1);
    play->press(Key::Right);
    // Long enough for the preview of map 1, which has another tileset. Cancelling must put the old
    // one back, as the last check shows.
    play->wait(12);
    play->press({Key::Enter, Key::Down, Key::Esc, Key::Esc});
    play->wait();
    EXPECT_TRUE(backend.picture == before);
    EXPECT_EQ(current_map.map, 0);
    EXPECT_EQ(leader_tile(), (MapPoint{5, 5}));
    EXPECT_EQ(layer_tilesets[0]->number, 0);
}

}  // namespace
}  // namespace mirabolt
