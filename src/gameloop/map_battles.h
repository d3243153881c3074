// Leaving the map for a battle, and coming back.
#pragma once

namespace mirabolt {

enum class BattleCause { Scripted, Random };

// Fights, then enters the map again with a new countdown. The caller sets `fade_in_pending`.
void fight_on_map(int formation, BattleCause cause = BattleCause::Scripted);

// When a random battle is due and the leader stands among foes: the battle, or the map's script for it.
void serve_random_battle();

}  // namespace mirabolt
