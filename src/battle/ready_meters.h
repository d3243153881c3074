// The passing of time between attacks: ready meters, attack delays and the four statuses.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

// Poison and regen act when their timers reach this.
constexpr int status_timer_period = 1500;

void tick_ready_meters(Battle& battle);

// A negative amount heals. The caption shows the amount even where the game's cap lowers it.
void apply_status_damage(Battle& battle, int amount, int slot);

}  // namespace mirabolt
