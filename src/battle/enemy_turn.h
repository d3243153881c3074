// How an enemy picks its attack.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

// The turn of the acting enemy, if there is one. An enemy that finds nothing to do stays ready.
void enemy_turn(Battle& battle);

int count_enemy_attacks(const EnemyDef& enemy, EnemyMood mood);

}  // namespace mirabolt
