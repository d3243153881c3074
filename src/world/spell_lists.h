// A hero's spell lists as both the spells screen and the battle show them: three spells to a row, each row
// one spell level, and a cancel line below.
#pragma once

#include "world/party.h"

namespace mirabolt {

constexpr int spells_per_level = spells_per_list / spell_level_count;

// Which of the hero's `lmp` a spell in that place spends.
constexpr int spell_level_at(int place) {
    return place / spells_per_level;
}

// Nothing for a list whose spells cost MP.
constexpr std::optional<int> level_spent_by(SpellListType type, int place) {
    return type == SpellListType::CostsLevelMp ? std::optional(spell_level_at(place)) : std::nullopt;
}

// The cursor's place on the cancel line, which joins the last row to the first.
constexpr int cancel_spell_place = spells_per_list;

constexpr int spell_place_above(int place) {
    return place < spells_per_level ? cancel_spell_place : place - spells_per_level;
}

constexpr int spell_place_below(int place) {
    return place >= cancel_spell_place ? 0 : min_int(place + spells_per_level, cancel_spell_place);
}

int count_list_spells(int slot, int list);

// An empty list of a hero who hides those.
bool is_spell_list_hidden(int slot, const HeroDef& definition, int list);

// Teaches the attack wherever the hero's definition lists it with that level; items give no level. True when
// the hero did not know it there yet. An empty slot is logged.
bool trylearn(int slot, int attack, std::optional<int> learn_level = std::nullopt);

// Whether `trylearn` would teach it to a hero who is there.
bool can_learn_spell(const PartySlot& hero, int attack, std::optional<int> learn_level);

}  // namespace mirabolt
