// A battle: one blocking call with a frame loop of its own.
#pragma once

namespace mirabolt {

struct Battle;

// Fights the formation with the active party, and leaves the screen faded out. True when the party won or
// a timer ended the battle; false when it ran away or fell. A fall also sets `game_over`. Any number is safe.
bool run_battle(int formation);

// The same in a new `Battle` that the caller owns, and so can watch.
bool run_battle(int formation, Battle& battle);

}  // namespace mirabolt
