/*
 * Applies attacks outside battle directly to the heroes' stats. use_attack_in_menu checks each
 * target, has menu_attack_effect carry out the hit, and then moves the aim on if need be. The
 * effect takes strength and defence from a single source, the attacker or the party's mean, turns
 * them into damage, subtracts that from the target's stat and brings the stat back within its
 * limits. Cures travel the same path as negative damage.
 */
#include "menus/menu_attacks.h"

#include <cstdlib>

#include "gamedata/general.h"
#include "world/damage_formulas.h"
#include "world/party.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Empty slots add nothing to the sums. HP of 30, 50 and 70 gives a mean of 50; with no heroes the
// divisor is held at 1, so every mean is 0 instead of a division by zero.
HeroStats mean_party_stats() {
    const int count = max_int(count_party_heroes(active_slots), 1);
    HeroStats mean;
    for (Stat stat : all_stats) {
        double current = 0;
        double maximum = 0;
        for (const PartySlot& hero : active_party()) {
            if (!hero.occupied()) continue;
            current += hero.stats.current[stat];
            maximum += hero.stats.maximum[stat];
        }
        mean.current[stat] = round_int(current / count);
        mean.maximum[stat] = round_int(maximum / count);
    }
    return mean;
}

int strength_of(const AttackData& attack, const HeroStats& source) {
    if (const auto stat = attacker_stat_of(attack.base_stat)) return source.current[*stat];
    switch (attack.base_stat) {
    case BaseStat::Attack: return source.current[Stat::Attack];
    case BaseStat::Magic: return source.current[Stat::Magic];
    case BaseStat::Hp: return source.current[Stat::Hp];
    // What is missing from the maximum: 30 HP out of 80 gives a strength of 50.
    case BaseStat::LostHp: return saturating_sub(source.maximum[Stat::Hp], source.current[Stat::Hp]);
    case BaseStat::Random: return random_strength();
    case BaseStat::Hundred: return 100;
    default: return 0;  // only a battle keeps count of damage
    }
}

// The defence is the source's, not the target's, and the usual one goes by the target stat rather than the
// base stat. Games are balanced on both.
int defence_of(const AttackData& attack, const HeroStats& source) {
    const Stat usual = attack.target_stat == Stat::Magic ? Stat::Will : Stat::Defence;
    const Stat stat = attack.defence_stat.value_or(usual);
    // An attack may name a status as its defence; heroes have none here, so it counts as 0 and
    // never indexes the stats.
    return is_hero_stat(stat) ? source.current[stat] : 0;
}

int damage_of(const AttackData& attack, const HeroStats& source, int spread) {
    int damage = weighed_damage(attack.damage_math, strength_of(attack, source), defence_of(attack, source));
    // One share more than there are targets: games are balanced on that too.
    damage = modified_damage(damage, attack, spread + 1);
    // Raised to 1 before the sign is turned, so a cure worth 0 still restores 1 unless the attack
    // allows zero.
    if (!attack.allows_zero_damage) damage = max_int(damage, 1);
    // A cure is never above 0, because take_damage subtracts it. Widened first, since the lowest
    // int has no positive counterpart.
    return attack.cures ? saturate(-std::abs(std::int64_t{damage})) : damage;
}

void take_damage(HeroStats& stats, Stat stat, const AttackData& attack, int damage) {
    int& current = stats.current[stat];
    // Each percent rule replaces the damage only when it yields a value, and the second has the
    // last word.
    damage = percent_amount_damage(attack, current, stats.maximum[stat]).value_or(damage);
    damage = percent_setting_damage(attack, current, stats.maximum[stat]).value_or(damage);
    current = saturating_sub(current, nearest_word(damage));
}

// HP and MP may pass their maximum; another stat takes its maximum along.
void settle_stat(HeroStats& stats, Stat stat, const AttackData& attack) {
    int& current = stats.current[stat];
    int& maximum = stats.maximum[stat];
    // A stat of 30 hit for 50 stands at -20 until this line makes it 0. Without
    // may_exceed_maximum, 120 out of 100 then drops to 100.
    current = max_int(current, 0);
    if (!attack.may_exceed_maximum) {
        current = min_int(current, maximum);
    } else if (!is_hp_or_mp(stat)) {
        maximum = max_int(current, maximum);
    }
}

}  // namespace

bool menu_target_valid(int slot, std::optional<int> attack) {
    // The slot is checked before heroes is indexed, and the attack number before its record is
    // loaded, so bad numbers simply answer false.
    if (!is_index_of(heroes, slot) || !heroes[slot].occupied()) return false;
    const int hp = heroes[slot].stats.current[Stat::Hp];
    if (!attack) return hp != 0;
    if (!is_record_number(*attack, Gen::LastAttack)) return false;

    switch (load_attack_data(*attack).target_class) {
    case TargetClass::AllyAliveOrDead: return true;
    case TargetClass::DeadAlly: return hp <= 0;
    default: return hp != 0;
    }
}

int count_menu_targets(std::optional<int> attack) {
    int count = 0;
    for (int slot = 0; slot < active_slot_count; ++slot) count += menu_target_valid(slot, attack) ? 1 : 0;
    return count;
}

std::optional<int> next_menu_target(int step, std::optional<int> from, std::optional<int> attack,
                                    TargetSearch search) {
    // With four active slots, step 1 from slot 1 tries 2, 3, 0 and lastly 1 itself, so a lone
    // valid target is found again. MayStay tries 1 first. Without a starting slot the search
    // begins at 0.
    const int start = from ? *from + (search == TargetSearch::MayStay ? 0 : step) : 0;
    for (int distance = 0; distance < active_slot_count; ++distance) {
        const int slot = floor_mod(start + distance * step, active_slot_count);
        if (menu_target_valid(slot, attack)) return slot;
    }
    return std::nullopt;
}

bool use_attack_in_menu(int attack, MenuAim& aim, std::optional<int> attacker) {
    bool hit_anyone = false;
    const auto hit = [&](int target) {
        // Asked again for every hit, so an invalid hero in a spread attack is passed over.
        if (!menu_target_valid(target, attack)) return;
        menu_attack_effect(attacker, target, load_attack_data(attack), aim.spread);
        hit_anyone = true;
    };
    if (aim.spread != 0) {
        for (int slot = 0; slot < active_slot_count; ++slot) hit(slot);
    } else if (aim.target) {
        hit(*aim.target);
    }
    // MayStay keeps the present target while it is still valid. If nobody was hit, the aim is left
    // as it was.
    if (hit_anyone) aim.target = next_menu_target(1, aim.target, attack, TargetSearch::MayStay);
    return hit_anyone;
}

void menu_attack_effect(std::optional<int> attacker, int target, const AttackData& attack, int spread) {
    menu_sound(attack.sound);
    // The sound has already played; an attack on a status changes nothing more.
    if (!is_hero_stat(attack.target_stat)) return;

    // Worked out before the reset below, so a hero who targets himself strikes with the stats he
    // had.
    const int damage = damage_of(attack, attacker ? heroes[*attacker].stats : mean_party_stats(), spread);
    HeroStats& stats = heroes[target].stats;
    if (attack.resets_stat_first) stats.current[attack.target_stat] = stats.maximum[attack.target_stat];
    const Stat stat = stat_hit_by(attack);
    take_damage(stats, stat, attack, damage);
    settle_stat(stats, stat, attack);
    // The attacker's same stat is brought within its limits too, even when someone else was hit:
    // 120 HP out of 100 falls to 100 unless the attack may exceed the maximum.
    if (attacker) settle_stat(heroes[*attacker].stats, stat, attack);
}

}  // namespace mirabolt
