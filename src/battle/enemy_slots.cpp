/*
 * Fills enemy slots from formation entries, and empties them again when enemies die. An entry's
 * enemy number says whether its slot is taken; the definition, the fighter and the actor are
 * filled in from it. Spawning and dying call each other: a spawned enemy that cannot live goes
 * straight to enemy_spoils, which may spawn more. What bounds this is spawns_left_this_tick, which
 * all these calls share.
 */
#include "battle/enemy_slots.h"

#include <utility>

#include <fmt/core.h>

#include "battle/sprite_loading.h"

namespace mirabolt {
namespace {

// Relies on the enemy sprite types following SmallEnemy in the same order as the sizes.
SpriteType sprite_type_of(EnemySize size) {
    return static_cast<SpriteType>(to_int(SpriteType::SmallEnemy) + to_int(size));
}

void place_enemy(Battle& battle, int slot) {
    const int entry = formation_entry_of(slot);
    const FormationSlot& place = battle.formation.slots[entry];
    const EnemyDef& enemy = battle.enemies[entry];

    // The whole actor is replaced, so what is not named here, such as a countdown or flip left by
    // the last enemy, returns to its default. go_home needs the home set here.
    battle.actors[slot] = {.name = enemy.name,
                           .visible = true,
                           .home = {place.x, place.y},
                           .dissolve_style = enemy.dissolve_style,
                           .dissolve_ticks = enemy.dissolve_ticks};
    battle.actors[slot].go_home();
    load_actor_sprite(battle, slot, sprite_type_of(enemy.size), enemy.picture, enemy.palette,
                      fmt::format("Failed to load enemy sprite (#{})", entry));

    // The statuses and the ready meter stay as the last enemy here left them.
    battle.fighters[slot].stats.take(enemy.stats, enemy.stats);
    battle.fighters[slot].memory = {};
}

// The first kind of spawn that the attack in progress calls for.
std::optional<int> enemy_called_by_hit(const EnemySpawns& spawns, const BattleState& state) {
    // An attack without an element never reaches the loop. Otherwise the lowest matching element
    // wins: for an attack of elements 2 and 5, an enemy that answers both calls the one for 2.
    if (state.attack_has_no_element) return spawns.on_hit_without_element;
    for (int element = 0; element < element_count; ++element) {
        const std::optional<int> enemy = spawns.on_hit_by_element[element];
        if (enemy && state.attack_elements[element]) return enemy;
    }
    return std::nullopt;
}

// Clearing the number in the enemy's own definition keeps the same death from calling twice.
void spawn_once(Battle& battle, std::optional<int>& enemy, int count) {
    if (enemy) spawn_copies(battle, *enemy, count);
    enemy.reset();
}

FighterSet standing_enemies(const Battle& battle) {
    return battle.living() & battle.visible() & enemy_side;
}

}  // namespace

void load_enemy_into_slot(Battle& battle, int entry, EnemyArrival arrival) {
    const std::optional<int> number = battle.formation.slots[entry].enemy;
    if (!number) return;

    const int slot = first_enemy_slot + entry;
    const EnemyDef& enemy = battle.enemies[entry] = battle.records.enemy(*number);
    // The flags have to be in place before dies_without_boss, which reads them from the fighter.
    // Enemies present from the start skip that test here and first meet it in check_battle_end.
    battle.fighters[slot].elements = enemy.elements;
    battle.fighters[slot].flags = enemy.flags;
    if (arrival == EnemyArrival::Spawned && (dies_without_boss(battle, slot) || enemy.stats[Stat::Hp] < 1)) {
        enemy_spoils(battle, slot, nullptr);
    } else {
        place_enemy(battle, slot);
    }
}

std::optional<int> first_free_formation_slot(const FormationRecord& formation) {
    for (int entry = 0; entry < formation_slot_count; ++entry) {
        if (!formation.slots[entry].enemy) return entry;
    }
    return std::nullopt;
}

void spawn_copies(Battle& battle, int enemy, int count) {
    for (; count > 0 && battle.spawns_left_this_tick > 0; --count) {
        const std::optional<int> entry = first_free_formation_slot(battle.formation);
        if (!entry) return;
        // The allowance is spent and the entry taken before loading, because loading can come back
        // to this function. A nested call then sees the smaller allowance and picks another entry.
        // A count of 5 with 3 left makes 3 enemies.
        --battle.spawns_left_this_tick;
        battle.formation.slots[*entry].enemy = enemy;
        load_enemy_into_slot(battle, *entry, EnemyArrival::Spawned);
    }
}

void spawn_on_death(Battle& battle, int slot, const AttackData* performed) {
    if (!is_enemy_slot(slot) || (performed != nullptr && performed->no_spawn_on_death)) return;
    EnemySpawns& spawns = battle.enemy_in(slot).spawns;
    // A death by an attack without an element can call both kinds, this one first.
    if (battle.state.attack_has_no_element) spawn_once(battle, spawns.on_death_without_element, spawns.count);
    spawn_once(battle, spawns.on_death, spawns.count);
}

// Unlike the calls on death, these are not used up: each hit can call again.
void spawn_on_hit(Battle& battle, int slot) {
    const EnemySpawns& spawns = battle.enemy_in(slot).spawns;
    if (const auto enemy = enemy_called_by_hit(spawns, battle.state))
        spawn_copies(battle, *enemy, spawns.count);
}

void enemy_spoils(Battle& battle, int slot, const AttackData* performed) {
    // The dying enemy still holds its entry while it spawns, so no newcomer can take the slot and
    // replace the definition that the rewards are read from.
    spawn_on_death(battle, slot, performed);
    if (std::exchange(battle.formation.slots[formation_entry_of(slot)].enemy, std::nullopt)) {
        gather_spoils(battle.spoils, battle.enemy_in(slot));
    }
}

// Only the HP is set to zero; starting the fall or giving the spoils is left to the caller. An
// enemy that is itself a boss does not fall while it has HP.
bool dies_without_boss(Battle& battle, int slot) {
    Fighter& fighter = battle.fighters[slot];
    if (!fighter.flags.has(EnemyFlag::DiesWithoutBoss)) return false;
    if ((battle.living() & battle.flagged(EnemyFlag::Boss)).any()) return false;
    fighter.stats.current[Stat::Hp] = 0;
    return true;
}

int count_living_enemies(const Battle& battle) {
    return count_set_flags(battle.living() & enemy_side);
}

int count_active_enemies(const Battle& battle) {
    return count_set_flags(standing_enemies(battle) & ~battle.flagged(EnemyFlag::UntargetableByHeroes));
}

bool enemy_blocks_running(const Battle& battle) {
    return (standing_enemies(battle) & battle.flagged(EnemyFlag::BlocksRunning)).any();
}

bool is_visible_and_alive(const Battle& battle, int slot) {
    return battle.actors[slot].visible && battle.fighters[slot].alive();
}

}  // namespace mirabolt
