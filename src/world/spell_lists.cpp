/*
 * Counts the spells that a hero knows in a list, and teaches new ones. The hero's definition
 * reserves places for attacks, and the party slot holds what has been learned in them. Teaching
 * and asking whether teaching would work share one search, places_to_learn, so their answers
 * agree.
 */
#include "world/spell_lists.h"

#include <algorithm>
#include <vector>

#include "engine/base/debug_log.h"

namespace mirabolt {
namespace {

struct SpellPlace {
    int list;
    int place;
};

// The empty places that the hero's definition keeps for that attack and level.
std::vector<SpellPlace> places_to_learn(const PartySlot& hero, int attack, std::optional<int> learn_level) {
    // The caller must make sure that the slot has a hero, since the id is not checked here.
    const HeroDef definition = load_hero_def(*hero.id);
    std::vector<SpellPlace> places;
    for (int list = 0; list < spell_list_count; ++list) {
        for (int place = 0; place < spells_per_list; ++place) {
            const SpellListEntry& entry = definition.spell_lists[list].entries[place];
            // Two absent levels are equal, but an absent one differs from level 0.
            const bool kept_for_it = entry.attack == attack && entry.learn_level == learn_level;
            if (kept_for_it && !hero.spell[list][place]) places.push_back({list, place});
        }
    }
    return places;
}

}  // namespace

int count_list_spells(int slot, int list) {
    const auto known = [](std::optional<int> spell) { return spell.has_value(); };
    return static_cast<int>(std::ranges::count_if(heroes[slot].spell[list], known));
}

bool is_spell_list_hidden(int slot, const HeroDef& definition, int list) {
    return definition.has(HeroBit::HidesEmptySpellLists) && count_list_spells(slot, list) == 0;
}

bool trylearn(int slot, int attack, std::optional<int> learn_level) {
    PartySlot& hero = heroes[slot];
    if (!hero.id) {
        debug("trylearn fail on empty party slot {}", slot);
        return false;
    }
    const std::vector<SpellPlace> places = places_to_learn(hero, attack, learn_level);
    // An attack that is listed in several places is learned in all of them at once.
    for (const auto [list, place] : places) hero.spell[list][place] = attack;
    return !places.empty();
}

bool can_learn_spell(const PartySlot& hero, int attack, std::optional<int> learn_level) {
    return !places_to_learn(hero, attack, learn_level).empty();
}

}  // namespace mirabolt
