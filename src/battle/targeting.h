// Whom an attack may hit, and whom it goes for when no player chooses.
#pragma once

#include <optional>
#include <vector>

#include "battle/battle_state.h"

namespace mirabolt {

FighterSet build_target_candidates(const Battle& battle, int attacker, const AttackData& attack);

// Nothing when there are no candidates.
std::optional<int> pick_preferred_target(const Battle& battle, FighterSet candidates, int attacker,
                                         const AttackData& attack);

// The three kinds of target list.
std::vector<int> target_by_preference(const Battle& battle, FighterSet candidates, int attacker,
                                      const AttackData& attack);
std::vector<int> target_all_valid(FighterSet candidates);
std::vector<int> target_first_valid(FighterSet candidates);

// Replaces the attacker's target list, by the attack's target setting.
void choose_targets(Battle& battle, int attacker, const AttackData& attack);

// Whether the attack's targets need not be on their feet, and whether it is also a hero's.
bool target_class_includes_dead(TargetClass target_class);
bool target_class_needs_dead(int attacker, const AttackData& attack);

// Between the middles of their bottom edges.
int target_distance_sq(const BattleActor& a, const BattleActor& b);
double target_distance(const BattleActor& a, const BattleActor& b);

// Any slot, filled or not, of the attacker's own side and of the other.
int random_hero_slot(int attacker);
int random_enemy_slot(int attacker);

bool is_valid_target_for(const Battle& battle, int attacker, int target);

}  // namespace mirabolt
