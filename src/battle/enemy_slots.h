// The eight places for enemies: filling them from the formation, and refilling them when enemies call others.
#pragma once

#include <optional>

#include "battle/battle_state.h"

namespace mirabolt {

// A spawned enemy that could not live gives its spoils at once, and is never shown.
enum class EnemyArrival { AtStart, Spawned };

// Does nothing for an empty entry of the formation.
void load_enemy_into_slot(Battle& battle, int entry, EnemyArrival arrival);

std::optional<int> first_free_formation_slot(const FormationRecord& formation);

// As many as there is room for.
void spawn_copies(Battle& battle, int enemy, int count);

// `performed` is the attack that did the killing; null when none did.
void spawn_on_death(Battle& battle, int slot, const AttackData* performed);
void spawn_on_hit(Battle& battle, int slot);

// What a dead enemy leaves: those it calls, its rewards, and a free entry.
void enemy_spoils(Battle& battle, int slot, const AttackData* performed);

// Kills the enemy if it cannot live without a boss and none is left.
bool dies_without_boss(Battle& battle, int slot);

int count_living_enemies(const Battle& battle);

// Those that the heroes could strike now.
int count_active_enemies(const Battle& battle);

bool enemy_blocks_running(const Battle& battle);
bool is_visible_and_alive(const Battle& battle, int slot);

}  // namespace mirabolt
