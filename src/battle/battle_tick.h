// One tick of a battle, from the controls to the finished picture on the drawing page.
#pragma once

#include <optional>

#include "battle/battle_state.h"

namespace mirabolt {

enum class BattleOutcome { Victory, Defeat, Escape, TimeUp };

// The outcome, on the tick that ends the battle.
std::optional<BattleOutcome> battle_tick(Battle& battle);

// Into the page that every frame starts from.
void load_battle_backdrop(int number);

// Dims the screen until any key is pressed.
void battle_pause();

}  // namespace mirabolt
