// A battle: one blocking call with a frame loop of its own.
#pragma once

namespace mirabolt {

// Fights the formation with the active party, and leaves the screen faded out. True when the party won or
// a timer ended the battle; false when it ran away or fell. A fall also sets `game_over`. Any number is safe.
bool run_battle(int formation);

}  // namespace mirabolt
