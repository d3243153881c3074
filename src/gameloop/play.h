// Playing the game that is open.
#pragma once

namespace mirabolt {

// From the title screen through a new or a saved game to its end, over and over until the game is given up.
void play_game();

}  // namespace mirabolt
