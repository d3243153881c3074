/*
 * Runs play_game under a script that presses keys and waits for the game to reach a given state. A
 * test calls start before walking or dismissing text boxes, as both use play.
 */
#include "support/play_test.h"

#include "gameloop/play.h"
#include "world/encounters.h"
#include "world/hero_movement.h"
#include "world/play_state.h"
#include "world/text_box.h"

namespace mirabolt {

PlayTest::PlayTest() {
    game.general.bits = {gb::GameBit::SkipTitle, gb::GameBit::SkipLoadMenu};
}

void PlayTest::start() {
    // Ends any earlier run before begin changes the state that it was using.
    play.reset();
    begin();
    formation_set_steps = load_formation_set_steps();
    play.emplace(play_game);
}

void PlayTest::walk(Key direction, int tiles) {
    for (int tile = 0; tile < tiles; ++tile) {
        play->press(direction);
        ASSERT_TRUE(play->wait_until([] { return !leader_walker().is_walking() && fade_in_pending == 0; }));
    }
}

void PlayTest::dismiss_text_box() {
    ASSERT_TRUE(play->wait_until([] { return textbox_state.fully_shown; }, 100));
    play->press(Key::Enter);
}

int shown_pixel(int x, int y) {
    return backend.picture[y * page_width + x];
}

}  // namespace mirabolt
