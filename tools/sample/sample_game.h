// "The Borrowed Light", the game that comes with the player. Its records are numbered in names.h.
#pragma once

#include "gamebuilder/game.h"

namespace sample {

gamebuilder::Game make_game();

}  // namespace sample
