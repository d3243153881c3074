/*
 * Works out what a hero could wear and how the stats would change, without altering the hero. Item
 * definitions come through the catalogue.
 */
#include "menus/equip_rules.h"

#include "world/inventory.h"

namespace mirabolt {

std::vector<int> equipment_candidates(const PartySlot& hero, int equipment_slot,
                                      const ItemCatalogue& catalogue) {
    std::vector<int> slots;
    for (int slot = 0; slot <= last_inventory_slot(); ++slot) {
        const ItemDef& item = catalogue.in_slot(slot);
        // The id is tested before it is dereferenced, so an empty party slot gets no candidates.
        if (item.equipment_slot == equipment_slot && hero.id && item.can_be_equipped_by(*hero.id)) {
            slots.push_back(slot);
        }
    }
    return slots;
}

StatBlock equipment_changes(const PartySlot& hero, int equipment_slot, std::optional<int> item,
                            const ItemCatalogue& catalogue) {
    const auto bonuses_of = [&](std::optional<int> number) {
        // Nothing worn, or nothing chosen, counts as a blank set of bonuses.
        return number ? catalogue.item(*number).bonuses : StatBlock{};
    };
    const StatBlock gained = bonuses_of(item);
    const StatBlock lost = bonuses_of(hero.eqstuff[equipment_slot]);
    StatBlock changes;
    // Replacing a bonus of 8 with one of 5 gives -3, and capped_stat is applied to that
    // difference.
    for (Stat stat : all_stats) changes[stat] = capped_stat(stat, gained[stat] - lost[stat]);
    return changes;
}

}  // namespace mirabolt
