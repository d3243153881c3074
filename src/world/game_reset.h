// The clean slate that a game is begun on, or loaded onto.
#pragma once

#include "engine/base/hook.h"

namespace mirabolt {

inline Hook<void()> close_all_menus_hook;

// Clears all that a game leaves behind. Needs no game to be open.
void clear_game_state();

// The same, ready for another: with the general data reloaded and a new slice tree.
void reset_game_state();

// The starting position and money.
void new_game_start();

// Undoes what play has changed in `gen`. A missing lump is a fatal error, and changes nothing.
void reload_general_data();

}  // namespace mirabolt
