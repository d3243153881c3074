/*
 * An enemy's turn settles a mood, then draws attacks at random from that mood's list until one is
 * usable or the turn is forfeited. The choice is left on the fighter as a queued attack with its
 * delay and targets; nothing is carried out here.
 */
#include "battle/enemy_turn.h"

#include <algorithm>
#include <utility>

#include "battle/costs.h"
#include "battle/enemy_slots.h"
#include "battle/targeting.h"
#include "engine/base/random.h"

namespace mirabolt {
namespace {

// Empty and unusable places use up picks as well. Without a limit, an enemy with no usable attack
// would keep the loop going forever.
constexpr int most_attack_picks = 100;

// A mood without attacks gives way to the next that applies.
EnemyMood mood_of(const EnemyDef& enemy, bool alone, bool weak) {
    if (alone && count_enemy_attacks(enemy, EnemyMood::Alone) > 0) return EnemyMood::Alone;
    if (weak && count_enemy_attacks(enemy, EnemyMood::Desperate) > 0) return EnemyMood::Desperate;
    return EnemyMood::Normal;
}

// True when that settles the turn, one way or the other.
bool try_attack(Battle& battle, int slot, int number) {
    Fighter& fighter = battle.fighters[slot];
    const AttackData& attack = battle.records.attack(number);
    if (attack_usable(battle, attack, slot)) {
        fighter.queued_attack = number;
        fighter.attack_delay = attack.delay;
        choose_targets(battle, slot, attack);
        return true;
    }
    // An enemy with 3 MP that draws an attack costing 5 forfeits its turn if it has the flag;
    // otherwise it draws again.
    return fighter.stats.current[Stat::Mp] < attack.mp_cost &&
           fighter.flags.has(EnemyFlag::LosesTurnWithoutMp);
}

}  // namespace

void enemy_turn(Battle& battle) {
    // Cleared before anything else, so the place is free for another enemy even when this one
    // finds nothing to do.
    const std::optional<int> slot = std::exchange(battle.state.acting_enemy, std::nullopt);
    if (!slot) return;

    Fighter& fighter = battle.fighters[*slot];
    const EnemyDef& enemy = battle.enemy_in(*slot);
    // Counted before the spawning, so an enemy that has just called others still acts as a lone
    // one this turn.
    const bool alone = count_active_enemies(battle) == 1;
    if (alone && enemy.spawns.when_alone) spawn_copies(battle, *enemy.spawns.when_alone, enemy.spawns.count);

    const EnemyMood mood = mood_of(enemy, alone, fighter.stats.is_weak());
    if (count_enemy_attacks(enemy, mood) == 0) return;
    for (int pick = 0; pick < most_attack_picks; ++pick) {
        const std::optional<int> attack = enemy.attacks[mood][random_below(attacks_per_mood)];
        if (attack && try_attack(battle, *slot, *attack)) {
            fighter.spend_turn();
            return;
        }
    }
}

int count_enemy_attacks(const EnemyDef& enemy, EnemyMood mood) {
    return static_cast<int>(std::ranges::count_if(
        enemy.attacks[mood], [](std::optional<int> attack) { return attack.has_value(); }));
}

}  // namespace mirabolt
