/*
 * Brings the world's global state to a known point around each test. The constructor clears what
 * earlier play left in globals, `begin` opens the game and starts a new one, and the destructor
 * releases scripts, walkabouts, map and slices.
 */
#include "support/world_test.h"

#include "script/instances.h"
#include "slices/slice_tree.h"
#include "world/controls.h"
#include "world/current_map.h"
#include "world/game_reset.h"
#include "world/joystick.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/timers.h"
#include "world/walkabouts.h"

namespace mirabolt {

// What outlasts a game in the player must not outlast a test.
WorldTest::WorldTest() {
    reset_joystick();
    clear_controls();
    clear_tag_caches();
    current_song.reset();
    sound_slot_mode = false;
    sound_slots = {};
    playtime_last_second = 0;
}

// Runs even when the test never called `begin`, and before the base classes take down their own
// parts.
WorldTest::~WorldTest() {
    clear_interpreter();
    reset_text_box();
    release_walkabouts();
    unload_current_map();
    DestroyGameSliceTree();
}

void WorldTest::begin() {
    open();
    clear_interpreter();
    reset_game_state();
    reset_play_state();
    new_game_start();
    reset_current_map();
    load_tag_caches();
}

}  // namespace mirabolt
