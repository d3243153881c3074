/*
 * Does the arithmetic of one attack on one target and leaves both fighters unchanged.
 * `roll_to_hit` and `fails_on_status` tell whether the attack works at all; `base_damage`,
 * `apply_elements` and `adjust_damage` shape the amount. `stat_loss` turns it into a signed
 * change, where a positive number takes from the target's stat and a negative one gives to it.
 */
#include "battle/damage.h"

#include <algorithm>

#include "engine/base/random.h"
#include "world/damage_formulas.h"

namespace mirabolt {
namespace {

constexpr int aim_variation_percent = 75;

constexpr int weakness_factor = 2;
constexpr double resistance_factor = 0.12;
constexpr double enemy_type_factor = 1.8;

int magnitude(int value) {
    // Saturating, because the lowest int has no positive counterpart; it becomes the highest int.
    return value < 0 ? saturating_sub(0, value) : value;
}

bool aims_by_magic(AimMath math) {
    return math == AimMath::Magic || math == AimMath::MagicPercentAgainstWill ||
           math == AimMath::MagicPercent;
}

// The share of the dodge that counts against the aim. A dodge of 40 weighs 20 for Poor, 40 for
// Bad, 50 for Magic and 10 for the rest that are rolled this way.
double dodge_weight(AimMath math) {
    switch (math) {
    case AimMath::Poor: return 0.5;
    case AimMath::Bad: return 1.0;
    case AimMath::Magic: return 1.25;
    default: return 0.25;
    }
}

bool aim_beats_dodge(int aim, int dodge) {
    const int aim_roll = spread_random(aim, aim_variation_percent);
    const int dodge_roll = spread_random(dodge, aim_variation_percent);
    // The two rolls vary independently, and a tie is a hit.
    return aim_roll >= dodge_roll;
}

int strength_of(BaseStat base, const Fighter& attacker, const Fighter& target) {
    const FighterStats& stats = attacker.stats;
    switch (base) {
    case BaseStat::Magic: return stats.current[Stat::Magic];
    case BaseStat::Hp: return stats.hp();
    case BaseStat::LostHp: return stats.shortfall(Stat::Hp);
    case BaseStat::Random: return random_strength();
    case BaseStat::Hundred: return 100;
    case BaseStat::DamageDealt: return attacker.damage_dealt;
    case BaseStat::DamageTaken: return attacker.damage_taken;
    case BaseStat::TargetDamageTaken: return target.damage_taken;
    case BaseStat::CureTaken: return attacker.cure_taken;
    case BaseStat::TargetCureTaken: return target.cure_taken;
    // The other bases name a stat of the attacker; one without a stat falls back to Attack.
    default: return stats.current[attacker_stat_of(base).value_or(Stat::Attack)];
    }
}

}  // namespace

int saturating_subtract(int a, int b) {
    // Clamped twice: first so that the subtraction can't overflow an int, then into the range of a
    // word.
    return nearest_word(saturating_sub(a, b));
}

int scale_saturating(int value, double factor) {
    return nearest_word(round_int(value * factor));
}

bool roll_to_hit(const AttackData& attack, const FighterStats& attacker, const FighterStats& target) {
    const bool by_magic = aims_by_magic(attack.aim_math);
    const int aim = attacker.current[by_magic ? Stat::Magic : Stat::Accuracy];
    const int dodge = target.current[by_magic ? Stat::Will : Stat::Dodge];
    switch (attack.aim_math) {
    case AimMath::NeverMisses: return true;
    case AimMath::PercentAgainstDodge:
    // An aim of 80 against a dodge of 25 gives 75 * 80 / 100, a 60% chance. A dodge of 100 brings
    // it to 0. The 100.0 keeps the division from dropping fractions.
    case AimMath::MagicPercentAgainstWill: return random_fraction() * 100 < (100.0 - dodge) * aim / 100;
    case AimMath::Percent:
    case AimMath::MagicPercent: return random_fraction() * 100 < aim;
    default: return aim_beats_dodge(aim, round_int(dodge * dodge_weight(attack.aim_math)));
    }
}

bool fails_on_status(const AttackData& attack, const FighterStats& target) {
    return std::ranges::any_of(all_statuses, [&](Stat status) {
        return attack.fails_on_status[status] && target.has_status(status);
    });
}

int base_damage(const AttackData& attack, const Fighter& attacker, const Fighter& target) {
    // An attack based on Magic is met by Will and all others by Defence, unless the attack names a
    // defence of its own.
    const Stat usual_defence = attack.base_stat == BaseStat::Magic ? Stat::Will : Stat::Defence;
    const int defence = target.stats.current[attack.defence_stat.value_or(usual_defence)];
    return weighed_damage(attack.damage_math, strength_of(attack.base_stat, attacker, target), defence);
}

// Element n and enemy type n are taken in turn, and each step rounds.
std::optional<ElementalDamage> apply_elements(int damage, const AttackData& attack, ElementBits target,
                                              bool target_is_enemy) {
    // Absorbing is only noted here and the amount keeps its sign; `stat_loss` turns it into a
    // cure.
    bool absorbed = false;
    for (int n = 0; n < element_count; ++n) {
        if (attack.elements[n]) {
            // Weakness and resistance to the same element both apply: 100 becomes 200, then 24.
            if (target.is_weak_to(n)) damage = saturating_mul(damage, weakness_factor);
            if (target.is_strong_against(n)) damage = round_int(damage * resistance_factor);
            if (target.absorbs(n)) absorbed = true;
        }
        const bool of_type = target_is_enemy && target.is_of_enemy_type(n);
        if (attack.strong_against_enemy_type[n] && of_type) damage = round_int(damage * enemy_type_factor);
        // Outside the branch above, so the attack needn't carry element n to fail on it. Failing
        // gives no value, since a damage of 0 could still be raised to 1 by `adjust_damage`.
        if (attack.fails_on_strong_against[n] && target.is_strong_against(n)) return std::nullopt;
        if (attack.fails_on_enemy_type[n] && of_type) return std::nullopt;
    }
    return ElementalDamage{damage, absorbed};
}

int adjust_damage(int damage, const AttackData& attack, int target_count) {
    // The floor comes after all modifiers, so a result of -5 becomes 1, or 0 where the attack
    // allows it.
    return std::max(modified_damage(damage, attack, target_count), attack.allows_zero_damage ? 0 : 1);
}

int stat_loss(ElementalDamage damage, const AttackData& attack, const Fighter& target) {
    const Stat stat = stat_hit_by(attack);
    const int current = target.stats.current[stat];
    const int maximum = target.stats.maximum[stat];
    // A loss that sets the stat to a percentage is final: absorbing, cures and `HarmedByCures`
    // don't touch it.
    if (const std::optional<int> loss = percent_setting_damage(attack, current, maximum)) return *loss;
    // Replaces the whole `ElementalDamage`, so an absorbed element no longer counts, but the sign
    // rules for cures below still do.
    if (const std::optional<int> amount = percent_amount_damage(attack, current, maximum)) damage = {*amount};

    // Absorbing is tested first, so it heals even a target that cures would harm. An amount of 30
    // gives -30 here.
    if (damage.absorbed) return -magnitude(damage.amount);
    // Holds for every attack on such a target, so a cure of 30 takes 30 away.
    if (target.flags.has(EnemyFlag::HarmedByCures)) return magnitude(damage.amount);
    return attack.cures ? -magnitude(damage.amount) : damage.amount;
}

}  // namespace mirabolt
