// A fixture with a game being played by its keys: change `game`, then `start()`.
#pragma once

#include <optional>

#include "support/playthrough.h"
#include "support/world_test.h"

namespace mirabolt {

// The game skips its title screen and its load menu, unless the test says otherwise.
class PlayTest : public WorldTest {
protected:
    PlayTest();

    // Opens the game and plays its first frame.
    void start();

    // Presses the key once for each tile, and waits until the party stands still and the screen is lit.
    void walk(Key direction, int tiles = 1);

    // Waits until the text box is fully shown, then presses the use key.
    void dismiss_text_box();

    std::optional<Playthrough> play;
};

// Of the last frame shown.
int shown_pixel(int x, int y);

}  // namespace mirabolt
