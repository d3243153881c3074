// Whether a blow lands and what it is worth. Each depends on its arguments and the random generator alone.
#pragma once

#include <optional>

#include "battle/fighter.h"
#include "gamedata/attacks.h"

namespace mirabolt {

// Both give the nearest 16-bit word.
int saturating_subtract(int a, int b);
int scale_saturating(int value, double factor);

bool roll_to_hit(const AttackData& attack, const FighterStats& attacker, const FighterStats& target);

bool fails_on_status(const AttackData& attack, const FighterStats& target);

// The attacker's strength against the target's defence.
int base_damage(const AttackData& attack, const Fighter& attacker, const Fighter& target);

struct ElementalDamage {
    int amount = 0;
    bool absorbed = false;
};

// Nothing when the attack fails on such a target. Only enemies are of a type, whatever a hero's bits say.
std::optional<ElementalDamage> apply_elements(int damage, const AttackData& attack, ElementBits target,
                                              bool target_is_enemy);

// `modified_damage` with one share for each target, and never negative.
int adjust_damage(int damage, const AttackData& attack, int target_count);

// What the target's stat loses, before the game's cap: negative for a cure.
int stat_loss(ElementalDamage damage, const AttackData& attack, const Fighter& target);

}  // namespace mirabolt
