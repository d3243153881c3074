#include "world/spell_lists.h"

#include <algorithm>

#include "engine/base/debug_log.h"

namespace mirabolt {

int count_list_spells(int slot, int list) {
    return static_cast<int>(std::ranges::count_if(heroes[slot].spell[list], &std::optional<int>::has_value));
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
    const HeroDef definition = load_hero_def(*hero.id);
    bool learned = false;
    for (int list = 0; list < spell_list_count; ++list) {
        for (int place = 0; place < spells_per_list; ++place) {
            const SpellListEntry& entry = definition.spell_lists[list].entries[place];
            if (entry.attack != attack || entry.learn_level != learn_level || hero.spell[list][place])
                continue;
            hero.spell[list][place] = attack;
            learned = true;
        }
    }
    return learned;
}

}  // namespace mirabolt
