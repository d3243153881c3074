/*
 * Works out attack damage as plain numbers, without touching the stats of a hero or an enemy.
 * Ordinary maths weigh strength against defence and then pass through modified_damage, while the
 * two percent maths have functions of their own that return nothing when they don't apply.
 * Fractions are carried in floating point and rounded at the end of a stage.
 */
#include "world/damage_formulas.h"

#include "engine/base/random.h"

namespace mirabolt {
namespace {

constexpr int damage_variation_percent = 20;
constexpr int random_strength_limit = 999;

// Single precision on purpose: 1.3F is a little below 1.3, so 15 x 1.3F rounds to 19.
struct Weights {
    float strength;
    float defence;
};

Weights weights_of(DamageMath math) {
    switch (math) {
    case DamageMath::Weak: return {0.8F, 0.1F};
    case DamageMath::Strong: return {1.3F, 1.0F};
    case DamageMath::IgnoresDefence: return {1.0F, 0.0F};
    // The percent maths also land here if they are asked for weights.
    default: return {1.0F, 0.5F};
    }
}

double extra_share_of(const AttackData& attack, double value) {
    // `value` is a double, so the product neither overflows an int nor loses its fraction.
    return value * attack.extra_damage_percent / 100;
}

}  // namespace

int focused_mp_cost(int cost, int focus) {
    // The spared part is rounded down: a cost of 7 at focus 50 spares 3 and leaves 4. The test
    // also keeps a focus of 0 out of the division.
    return focus > 0 ? saturating_sub(cost, floor_int(cost / (100.0 / focus))) : cost;
}

int nearest_word(int value) {
    return clamp_int(value, INT16_MIN, INT16_MAX);
}

int random_strength() {
    return random_below(random_strength_limit);
}

int weighed_damage(DamageMath math, int strength, int defence) {
    const Weights weights = weights_of(math);
    // Nothing stops the result at 0. With the default weights, strength 10 against defence 30
    // gives 10 - 15 = -5.
    return round_int(strength * double{weights.strength} - defence * double{weights.defence});
}

int varied_damage(int damage) {
    return spread_random(damage, damage_variation_percent);
}

// The order matters, because each stage rounds. Without variation, 50 with 10 percent extra is 55,
// and 11 each when divided into 5 shares. `shares` counts only if the attack divides its damage,
// and must then be at least 1.
int modified_damage(int damage, const AttackData& attack, int shares) {
    damage = round_int(damage + damage / 100.0 * attack.extra_damage_percent);
    if (!attack.no_random_variation) damage = varied_damage(damage);
    return attack.divides_damage ? round_int(static_cast<double>(damage) / shares) : damage;
}

Stat stat_hit_by(const AttackData& attack) {
    return attack.hits_mp_instead_of_hp && attack.target_stat == Stat::Hp ? Stat::Mp : attack.target_stat;
}

std::optional<int> percent_amount_damage(const AttackData& attack, int current, int maximum) {
    if (!attack.percent_is_amount) return std::nullopt;
    switch (attack.damage_math) {
    case DamageMath::PercentOfMaximum: return round_int(maximum + extra_share_of(attack, maximum));
    case DamageMath::PercentOfCurrent: return round_int(current + extra_share_of(attack, current));
    default: return std::nullopt;
    }
}

// The damage is the current value minus the one to be left. For 80 out of 200 with -50 extra,
// PercentOfMaximum aims at 100 and gives -20, a gain, while PercentOfCurrent gives 40.
std::optional<int> percent_setting_damage(const AttackData& attack, int current, int maximum) {
    if (attack.percent_is_amount) return std::nullopt;
    switch (attack.damage_math) {
    case DamageMath::PercentOfMaximum:
        return round_int(static_cast<double>(current) - maximum - extra_share_of(attack, maximum));
    case DamageMath::PercentOfCurrent: return round_int(-extra_share_of(attack, current));
    default: return std::nullopt;
    }
}

}  // namespace mirabolt
