// What an attack asks of the one who makes it.
#pragma once

#include <optional>

#include "battle/battle_state.h"

namespace mirabolt {

int mp_cost_for(const AttackData& attack, const FighterStats& stats);

// `spell_level` is that of a spell from a level-MP list. HP and money are never asked for in advance.
bool attack_usable(const Battle& battle, const AttackData& attack, int slot,
                   std::optional<int> spell_level = std::nullopt);

// The attack's own costs, and for a hero also the item or the level-MP that it came from.
void pay_attack_costs(Battle& battle, int slot, const AttackData& attack);

}  // namespace mirabolt
