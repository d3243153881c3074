// Running away: the player's attempt, the roll for it, and the party's dash off the screen.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

// The party is gone when `escape_progress` passes this.
constexpr int escape_ticks = 10;

// Serves the menu and run controls.
void battle_run_away(Battle& battle);

// For an attack that makes the party run. An enemy that blocks running still does.
void force_escape(Battle& battle);

// True once the party has got away.
bool advance_escape(Battle& battle);

}  // namespace mirabolt
