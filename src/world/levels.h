// Experience and levels: the two curves, and what a change of level does to a hero. Any level is safe and
// quick, and sums saturate.
#pragma once

#include "world/party.h"

namespace mirabolt {

// Experience raises nobody beyond this; scripts can.
constexpr int top_level = 99;

// A stat on the curve from its value at level 0 to its value at level 99.
int hero_stat_at_level(int level, int at_level_0, int at_level_99);
int hero_stat_at_level(const HeroDef& hero, Stat stat, int level);

// What it takes to go from this level to the next.
int exp_for_level(int level);

// What it takes to reach this level from level 0.
int total_exp_for_level(int level);

// Refills the hero's level-MP.
void compute_level_mp(int slot, int level);

// Raises the level and notes the levels gained; `update_hero_level_stats` then applies them.
void give_hero_exp(int slot, int amount);

// What becomes of the spells that a hero's level is now too low for.
enum class SpellsAboveLevel { Keep, Forget };

// Which points a change of level filled up; a battle copies those to the hero's fighter.
struct LevelRefill {
    bool hp = false;
    bool mp = false;
};

// Applies the levels gained, or lost, to the stats and spells. `learnmask` gets the spells learned.
LevelRefill update_hero_level_stats(int slot, SpellsAboveLevel spells = SpellsAboveLevel::Keep);

// Both also apply the change. Neither number is negative.
void set_hero_level(int slot, int level, SpellsAboveLevel spells);
void set_hero_exp(int slot, int total, SpellsAboveLevel spells);

}  // namespace mirabolt
