// The arithmetic that attacks share, whether they are used in a battle or from a menu. All of it saturates.
#pragma once

#include <optional>

#include "gamedata/attacks.h"

namespace mirabolt {

// Focus is the percentage of the cost that is spared.
int focused_mp_cost(int cost, int focus);

// Where a blow leaves a stat, and what it may take from one, is kept to what a saved game can hold.
int nearest_word(int value);

// For `BaseStat::Random`. Takes one draw.
int random_strength();

// The strength of a blow against a defence, each weighed as the damage math says.
int weighed_damage(DamageMath math, int strength, int defence);

// `damage`, give or take a fifth. Takes one draw.
int varied_damage(int damage);

// With the attack's extra percentage, its variation and its division into shares. It may be negative.
int modified_damage(int damage, const AttackData& attack, int shares);

Stat stat_hit_by(const AttackData& attack);

// The two readings of the percent maths, for a stat at `current` out of `maximum`: the damage that is
// (100 + extra) percent of it, and the damage that leaves so much. Nothing for an attack that has another
// math or asks for the other reading.
std::optional<int> percent_amount_damage(const AttackData& attack, int current, int maximum);
std::optional<int> percent_setting_damage(const AttackData& attack, int current, int maximum);

}  // namespace mirabolt
