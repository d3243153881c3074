// A fixture with a game: change `game`, then `open()` it.
#pragma once

#include <string>

#include "gamebuilder/game.h"
#include "support/engine_test.h"

namespace mirabolt {

namespace gb = gamebuilder;

class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;

    // Writes the game into `game_folder()`, in place of whatever was there, and opens it as the player does.
    // Its colours are then on the screen, and the log is gone unless something went wrong.
    void open();

    // For testing the loaders on old or damaged lumps: loads only `gen` and the colours, and upgrades
    // nothing.
    void open_as_it_is();

    // The two halves of `open`, for a test that changes the files in between or opens them again.
    void write_game();
    void open_written_game();

    std::string game_folder() const { return path("game"); }

    // The builder's default game, in the player's built-in font.
    gb::Game game;
};

}  // namespace mirabolt
