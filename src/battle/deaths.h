// Fighters falling, and the end that it brings the battle to.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

// Begins the fall, the dissolve or the running off of a fighter without HP. Nothing for any other.
void start_dying(Battle& battle, int slot);

// One tick of those.
void advance_dying(Battle& battle);

// Takes a fighter without HP out of the turns, the menus and the target lists. An enemy is dealt with once,
// a hero every time. `performed` is the attack that has just ended; null when the cause was another.
void handle_fighter_death(Battle& battle, int slot, const AttackData* performed);

// Deals with every death, then decides whether the battle is won or lost.
void check_battle_end(Battle& battle, const AttackData* performed = nullptr);

// What follows the animation of an attack.
void finish_attack(Battle& battle, const AttackData& attack);

int count_dying_enemies(const Battle& battle);
int count_living_heroes(const Battle& battle);

}  // namespace mirabolt
