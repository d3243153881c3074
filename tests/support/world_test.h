// A fixture with a game in which nothing has happened yet: change `game`, then `begin()`.
#pragma once

#include "support/game_test.h"

namespace mirabolt {

class WorldTest : public GameTest {
protected:
    WorldTest();
    ~WorldTest() override;

    // Opens the game and resets the state of play. Nobody has joined the party, and no map is entered.
    void begin();
};

}  // namespace mirabolt
