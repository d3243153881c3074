// What the player may do with the items in the inventory, and putting them in order.
#pragma once

#include "gamedata/items.h"
#include "gamedata/record_cache.h"

namespace mirabolt {

// A screen asks about a whole page of items in every frame.
struct ItemCatalogue {
    RecordCache<ItemDef, loaditemdata> item;

    // An empty slot holds a blank item.
    const ItemDef& in_slot(int slot) const;
};

inline bool is_usable_in_menu(const ItemDef& item) {
    return item.taught_spell || item.menu_attack || item.menu_text_box;
}

inline bool may_be_discarded(const ItemDef& item) {
    return item.consumability != Consumability::CannotBeDiscarded;
}

void swap_inventory_slots(int a, int b);

// Closes the gaps, then brings the usable items to the front. True when anything moved.
bool autosort_inventory(const ItemCatalogue& catalogue);

}  // namespace mirabolt
