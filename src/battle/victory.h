// Paying out the spoils, and the pages that tell of them.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

void init_victory_state(VictoryState& victory);

// The song, the gold, the experience and the levels. The items wait for their pages.
void award_victory(Battle& battle);

// One tick of the pages: serves the controls and draws.
void victory_display(Battle& battle);

}  // namespace mirabolt
