// The moment in an attack's animation when it reaches a target: the hit and all that follows from it.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

// For the attacker of `battle.state`. Ends the pending attack when the last hero falls.
void inflict_attack(Battle& battle, const AttackData& attack, int target, int target_count);

// Changes the effect's tag if it waits for this event and its condition holds.
void attack_tag_event(const AttackTagEffect& effect, AttackEvent event);

// True when the party got an item. Says how it went in the battle's caption.
bool try_steal(Battle& battle, int attacker, int target, const AttackData& attack);

// Once `attack` has ended: rolls for the attack that follows it, and starts or queues that.
void chain_attack(Battle& battle, const AttackData& attack);

}  // namespace mirabolt
