// A small game that has some of everything, for the targets to damage and play.
#pragma once

#include "gamebuilder/game.h"

namespace mirabolt::fuzz {

namespace gb = gamebuilder;

// It skips its title. Random keys alone would seldom get far, so it has scripts to begin with: each gathers a
// party and goes straight to a battle, a shop, a vehicle...
gb::Game rich_game();

// The id of one of those scripts. Any number will do.
int opening_script(int number);
int opening_count();

// A script that only gathers the party and its belongings, and makes some slices and strings.
constexpr int outfit_script = 1;

}  // namespace mirabolt::fuzz
