// The whole player, run on a game as if from the command line.
#pragma once

#include <string>

#include "harness/scratch.h"
#include "harness/steps.h"

namespace mirabolt::fuzz {

// Plays with the random keys that bytes 4..7 of the step choose, then closes the window. It is a finding if
// the player does not end then, keeps anything, or has written anywhere but beside the game and, if that is
// a folder, in it. The game lies in "games" and is called "quest".
void play(const Scratch& scratch, const std::string& game, const Step& step, int frames);

}  // namespace mirabolt::fuzz
