#include "world/spell_lists.h"

#include <algorithm>

namespace mirabolt {

int count_list_spells(int slot, int list) {
    return static_cast<int>(std::ranges::count_if(heroes[slot].spell[list], &std::optional<int>::has_value));
}

bool is_spell_list_hidden(int slot, const HeroDef& definition, int list) {
    return definition.has(HeroBit::HidesEmptySpellLists) && count_list_spells(slot, list) == 0;
}

}  // namespace mirabolt
