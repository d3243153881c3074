// Random encounters: the countdown that steps wear away, and which formation the party then meets.
#pragma once

#include <array>
#include <optional>

#include "gamedata/formations.h"
#include "gamedata/maps.h"

namespace mirabolt {

// What a step takes off the countdown, for each set. Filled when a game is opened.
inline std::array<int, formation_set_count> formation_set_steps{};

// The slot that the last formation was drawn from. All sets share it.
inline int formation_cursor = 0;

inline FoeMap foemap;

// A missing lump is a fatal error, and leaves the foes of the map before.
void load_map_foes(int map);

// Counted from 0: the vehicle's own set, or else the foe map's.
std::optional<int> formation_set_under_leader();

// Nothing when the set is empty.
std::optional<int> random_formation_from_set(int set);

void restart_battle_countdown();

// A step that ends while the screen is faded out does not count.
void count_step_toward_battle();

// The countdown has run out, and neither a script nor the vehicle holds battles off.
bool random_battle_due();

}  // namespace mirabolt
