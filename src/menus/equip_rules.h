// What a hero could wear, and what that would do to the stats. Wearing it is in world/equipment.h.
#pragma once

#include <optional>
#include <vector>

#include "menus/item_rules.h"
#include "world/party.h"

namespace mirabolt {

// The inventory slots whose items the hero may wear there.
std::vector<int> equipment_candidates(const PartySlot& hero, int equipment_slot,
                                      const ItemCatalogue& catalogue);

// Of wearing that item, or nothing, in place of what is worn there.
StatBlock equipment_changes(const PartySlot& hero, int equipment_slot, std::optional<int> item,
                            const ItemCatalogue& catalogue);

}  // namespace mirabolt
