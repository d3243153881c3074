/*
 * Looks up items by inventory slot and tidies the inventory by swapping slots. Sorting makes two
 * passes with the same helper, first for used slots and then for usable items.
 */
#include "menus/item_rules.h"

#include <utility>

#include "world/inventory.h"

namespace mirabolt {
namespace {

// The wanted slots keep their order; the others land wherever a wanted one came from.
template <class Test>
bool bring_to_front(Test is_wanted) {
    bool moved = false;
    int front = 0;
    for (int slot = 0; slot <= last_inventory_slot(); ++slot) {
        if (!is_wanted(slot)) continue;
        // With small letters wanted, A b C d becomes b A C d and then b d C A.
        if (slot != front) {
            swap_inventory_slots(front, slot);
            moved = true;
        }
        ++front;
    }
    return moved;
}

}  // namespace

const ItemDef& ItemCatalogue::in_slot(int slot) const {
    // Static, so the returned reference outlives the call.
    static const ItemDef blank;
    return inventory[slot].used ? item(inventory[slot].item) : blank;
}

void swap_inventory_slots(int a, int b) {
    std::swap(inventory[a], inventory[b]);
}

bool autosort_inventory(const ItemCatalogue& catalogue) {
    const bool closed_gaps = bring_to_front([](int slot) { return inventory[slot].used; });
    const bool sorted = bring_to_front([&](int slot) { return is_usable_in_menu(catalogue.in_slot(slot)); });
    // Both passes have already run here, so closing a gap never skips the sorting.
    return closed_gaps || sorted;
}

}  // namespace mirabolt
