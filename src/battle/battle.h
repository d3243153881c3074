// A battle: one blocking call with a frame loop of its own.
#pragma once

namespace mirabolt {

struct Battle;

// Fights the formation with the active party, and leaves the screen faded out. True for a victory, and
// when time ran out; false for an escape or a defeat. A defeat also sets `game_over`. Any number is safe.
bool run_battle(int formation);

// The same in a new `Battle` that the caller owns, and so can watch.
bool run_battle(int formation, Battle& battle);

}  // namespace mirabolt
