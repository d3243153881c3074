// The ways into a game: from its beginning, or from a saved slot.
#pragma once

namespace mirabolt {

// Before the title screen: the game's colours, the starting position, and nothing left of the last game.
void prepare_game();

// Both follow `prepare_game`, and leave the game ready for its first tick.
void begin_new_game();
void begin_saved_game(int slot);

// Replaces the game in play. A slot that holds no saved game changes nothing.
void switch_to_saved_game(int slot);

}  // namespace mirabolt
