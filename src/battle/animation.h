// An attack from its start to its end: its animation is written once, then played a little on each tick.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

// Stats can ask for any number of strikes, and each takes room on the word stack.
constexpr int most_strikes = 1000;

// For the pending attack. One that has lost its item, its targets or its means is dropped, at no cost.
void build_attack_animation(Battle& battle);

// Plays ops up to the next wait. After the last come the deaths and the chained attack.
void play_attack_animation(Battle& battle);

// Every tick, attack or none: poses, moves, the attack sprites' frames and the dying.
void battle_motion(Battle& battle);

// Slumps a hero who is low on HP, unless the battle has been won.
void show_weakness(Battle& battle, int hero);

}  // namespace mirabolt
