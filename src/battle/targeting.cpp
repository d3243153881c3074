/*
 * An attack's targets come in two steps. First a set of slots is built from the attack's target
 * class, less the slots it spares and the fighters flagged as out of the attacker's reach. Then
 * the target setting turns that set into a list, either of one slot picked by preference or of the
 * whole set. choose_targets runs both steps and stores the list with the attacker; the other
 * functions leave the battle as it is. A set with nobody in it ends as an empty list.
 */
#include "battle/targeting.h"

#include <cmath>
#include <functional>

#include "engine/base/random.h"

namespace mirabolt {
namespace {

// For TargetSetting::OneOrAll: about one pick in three hits the whole set, the others a single
// slot.
constexpr int spread_chance_percent = 33;
// Ends the draws of random_candidate even when no slot can match.
constexpr int most_random_target_draws = 1000;

// A preference passes over whatever does not beat these.
constexpr int too_far_to_be_closest = 200'000;
// The comparison is strict, so a stat of 32767 or more never counts as weakest.
constexpr int too_strong_to_be_weakest = 32767;
// Below zero, so that a stat or a distance of 0 can still win.
constexpr int too_weak_to_be_strongest = -1;
// Shares are counted in ten-thousandths, so a full stat is 10'000 and a quarter is 2500.
constexpr int whole_share = 10'000;

FighterSet only(std::optional<int> slot) {
    return slot ? FighterSet().set(*slot) : FighterSet();
}

// Most classes start from the visible fighters. Those that must reach fallen heroes start from
// present_heroes() instead, and Self asks for no visibility at all. For an enemy, AllyAliveOrDead
// means just its visible allies, and DeadAlly leaves nobody, since heroes are not on its side.
FighterSet targets_of_class(const Battle& battle, int attacker, TargetClass target_class) {
    const FighterSet visible = battle.visible();
    const FighterSet allies = side_of(attacker);
    const FighterMemory& memory = battle.fighters[attacker].memory;
    switch (target_class) {
    case TargetClass::Foe: return visible & ~allies;
    case TargetClass::Ally: return visible & allies;
    case TargetClass::Self: return only(attacker);
    case TargetClass::Anyone: return visible;
    case TargetClass::AllyAliveOrDead:
        return is_hero_slot(attacker) ? battle.present_heroes() : visible & allies;
    case TargetClass::AllyButNotSelf: return visible & allies & ~only(attacker);
    case TargetClass::LastAttacker: return visible & only(memory.last_attacker);
    case TargetClass::AllAttackers: return visible & memory.harmed_by;
    case TargetClass::PreviousTargets: return visible & memory.attacked;
    case TargetClass::Remembered: return visible & memory.remembered;
    case TargetClass::DeadAlly: return battle.present_heroes() & allies & ~battle.living();
    case TargetClass::LastCurer: return visible & only(memory.last_curer);
    case TargetClass::AllCurers: return visible & memory.cured_by;
    }
    return {};
}

// Hero flags are indexed by the slot itself, enemy flags by the place in the formation, so enemy
// slots have to be converted first.
FighterSet spared_slots(const AttackData& attack) {
    FighterSet spared;
    for (int slot : hero_slots) spared[slot] = attack.cannot_target_hero_slot[slot];
    for (int slot : enemy_slots) spared[slot] = attack.cannot_target_enemy_slot[formation_entry_of(slot)];
    return spared;
}

FighterSet untargetable_by(const Battle& battle, int attacker) {
    return battle.flagged(is_hero_slot(attacker) ? EnemyFlag::UntargetableByHeroes
                                                 : EnemyFlag::UntargetableByEnemies);
}

// The candidate whose measure beats `bound` by most. Ties keep the lower slot.
template <class Beats, class Measure>
std::optional<int> best_candidate(FighterSet candidates, Beats beats, int bound, Measure measure) {
    std::optional<int> best;
    for (int slot : fighter_slots) {
        // Each winner tightens the bound for the slots after it. For the closest of 900, 400 and
        // 400, the bound goes from 200'000 to 900 to 400, and the third is passed over because it
        // is not strictly less.
        if (!candidates[slot] || !beats(measure(slot), bound)) continue;
        best = slot;
        bound = measure(slot);
    }
    return best;
}

// Draws from all slots and rejects those outside the set, which gives every candidate the same
// chance. After 1000 misses it gives nothing, and pick_preferred_target falls back on the first
// candidate.
std::optional<int> random_candidate(FighterSet candidates) {
    for (int draw = 0; draw < most_random_target_draws; ++draw) {
        const int slot = random_below(fighter_count);
        if (candidates[slot]) return slot;
    }
    return std::nullopt;
}

int share_left(const FighterStats& stats, Stat stat) {
    // Avoids dividing by zero. A fighter without any of the stat thus ranks as weakest in percent.
    if (stats.maximum[stat] == 0) return 0;
    // The division is done in double to keep the fraction: 299 of 300 gives 9966, where whole
    // numbers would give 33 * 299 = 9867.
    return floor_int(static_cast<double>(whole_share) / stats.maximum[stat] * stats.current[stat]);
}

std::optional<int> apply_preference(const Battle& battle, FighterSet candidates, int attacker,
                                    const AttackData& attack) {
    const Stat stat = attack.preference_stat.value_or(attack.target_stat);
    const auto distance = [&](int slot) {
        return target_distance_sq(battle.actors[attacker], battle.actors[slot]);
    };
    const auto value = [&](int slot) { return battle.fighters[slot].stats.current[stat]; };
    const auto share = [&](int slot) { return share_left(battle.fighters[slot].stats, stat); };
    const auto least = [&](auto measure, int bound) {
        return best_candidate(candidates, std::less(), bound, measure);
    };
    const auto most = [&](auto measure) {
        return best_candidate(candidates, std::greater(), too_weak_to_be_strongest, measure);
    };

    // What Default stands for: a hero's attack starts on the first candidate, an enemy's picks at
    // random.
    const TargetPreference usual =
        is_hero_slot(attacker) ? TargetPreference::First : TargetPreference::Random;
    switch (attack.preference == TargetPreference::Default ? usual : attack.preference) {
    case TargetPreference::First: {
        // When a hero may hit anyone, the search starts at the enemy slots, so that the first
        // choice is a foe and not a member of the party.
        const bool foes_first = is_hero_slot(attacker) && attack.target_class == TargetClass::Anyone;
        return first_slot_in(candidates, foes_first ? first_enemy_slot : 0);
    }
    // The measure is a squared distance, so the bound of 200'000 is about 447 in plain distance.
    case TargetPreference::Closest: return least(distance, too_far_to_be_closest);
    case TargetPreference::Farthest: return most(distance);
    case TargetPreference::Random: return random_candidate(candidates);
    case TargetPreference::Weakest: return least(value, too_strong_to_be_weakest);
    case TargetPreference::Strongest: return most(value);
    // One above a full share, or the strict comparison would pass over unhurt candidates. A stat
    // raised above its maximum, with a share of 10'001 or more, is still passed over.
    case TargetPreference::WeakestInPercent: return least(share, whole_share + 1);
    case TargetPreference::StrongestInPercent: return most(share);
    default: return std::nullopt;
    }
}

std::vector<int> list_of(std::optional<int> slot) {
    return slot ? std::vector{*slot} : std::vector<int>{};
}

std::vector<int> targets_by_setting(const Battle& battle, int attacker, const AttackData& attack) {
    const FighterSet candidates = build_target_candidates(battle, attacker, attack);
    switch (attack.target_setting) {
    case TargetSetting::One:
    // Roulette picks its target just as One does.
    case TargetSetting::Roulette: return target_by_preference(battle, candidates, attacker, attack);
    case TargetSetting::All: return target_all_valid(candidates);
    case TargetSetting::OneOrAll:
        return chance_of(spread_chance_percent) ? target_all_valid(candidates)
                                                : target_by_preference(battle, candidates, attacker, attack);
    case TargetSetting::First: return target_first_valid(candidates);
    }
    return {};
}

int random_slot_of_side(bool of_heroes) {
    return of_heroes ? random_below(active_slot_count)
                     : first_enemy_slot + random_below(formation_slot_count);
}

}  // namespace

FighterSet build_target_candidates(const Battle& battle, int attacker, const AttackData& attack) {
    const FighterSet candidates =
        targets_of_class(battle, attacker, attack.target_class) & ~spared_slots(attack);
    // The untargetable flags do not keep a fighter from aiming at itself, but the attack's spared
    // slots still hold for Self.
    return attack.target_class == TargetClass::Self ? candidates
                                                    : candidates & ~untargetable_by(battle, attacker);
}

std::optional<int> pick_preferred_target(const Battle& battle, FighterSet candidates, int attacker,
                                         const AttackData& attack) {
    const std::optional<int> preferred = apply_preference(battle, candidates, attacker, attack);
    // A preference can come up empty although there are candidates, for example when each measure
    // lies beyond its bound. Taking the first candidate then makes sure that a set with anybody in
    // it yields a target.
    return preferred ? preferred : first_slot_in(candidates);
}

std::vector<int> target_by_preference(const Battle& battle, FighterSet candidates, int attacker,
                                      const AttackData& attack) {
    return list_of(pick_preferred_target(battle, candidates, attacker, attack));
}

std::vector<int> target_all_valid(FighterSet candidates) {
    std::vector<int> targets;
    for (int slot : fighter_slots) {
        if (candidates[slot]) targets.push_back(slot);
    }
    return targets;
}

std::vector<int> target_first_valid(FighterSet candidates) {
    return list_of(first_slot_in(candidates));
}

void choose_targets(Battle& battle, int attacker, const AttackData& attack) {
    battle.fighters[attacker].targets = targets_by_setting(battle, attacker, attack);
}

bool target_class_includes_dead(TargetClass target_class) {
    return target_class == TargetClass::AllyAliveOrDead || target_class == TargetClass::DeadAlly;
}

// False for enemies, because targets_of_class gives them no fallen allies under either class.
bool target_class_needs_dead(int attacker, const AttackData& attack) {
    return is_hero_slot(attacker) && target_class_includes_dead(attack.target_class);
}

int target_distance_sq(const BattleActor& a, const BattleActor& b) {
    // 64 bits, so that the squares are summed before saturate brings the result back to int. With
    // x 100, width 32 and bottom 80 against x 40, width 20 and bottom 120, dx is 116 - 50 = 66 and
    // dy is -40, which gives 4356 + 1600 = 5956.
    const std::int64_t dx = (a.x + a.width / 2) - (b.x + b.width / 2);
    const std::int64_t dy = a.bottom() - b.bottom();
    return saturate(dx * dx + dy * dy);
}

double target_distance(const BattleActor& a, const BattleActor& b) {
    return std::sqrt(target_distance_sq(a, b));
}

int random_hero_slot(int attacker) {
    return random_slot_of_side(is_hero_slot(attacker));
}

int random_enemy_slot(int attacker) {
    return random_slot_of_side(!is_hero_slot(attacker));
}

bool is_valid_target_for(const Battle& battle, int attacker, int target) {
    // Looks at the untargetable flags alone. Whether the target is present, visible or of the
    // right class is for the caller to check.
    return !untargetable_by(battle, attacker)[target];
}

}  // namespace mirabolt
