// Which spells a hero can cast outside battle, and what they cost. Each slot argument holds a hero.
#pragma once

#include <string>
#include <vector>

#include "gamedata/attacks.h"
#include "gamedata/heroes.h"

namespace mirabolt {

struct CastableList {
    int list = 0;
    SpellListType type = SpellListType::CostsMp;
    std::string name;
};

// The named lists of the hero's battle menu, less the random ones and those that are hidden.
std::vector<CastableList> castable_lists(int slot);

struct SpellCost {
    std::optional<int> level;  // the level-MP that it takes one of; none when it takes MP
    int mp = 0;
};

SpellCost spell_cost(int slot, SpellListType type, int place, const AttackData& spell);

bool can_cast_in_menu(int slot, const AttackData& spell, const SpellCost& cost);

// Takes the cost if the hero has that much.
bool try_pay_spell_cost(int slot, const SpellCost& cost);

// With what the hero has left.
std::string spell_cost_text(int slot, const SpellCost& cost);

}  // namespace mirabolt
