// One blow on one target: the roll, the damage, and what both fighters show and remember of it.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

// False on a miss or a fail. `target_count` is at least 1.
bool resolve_hit(Battle& battle, int attacker, int target, const AttackData& attack, int target_count);

}  // namespace mirabolt
