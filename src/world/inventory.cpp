/*
 * Keeps the item stacks and the money within their limits. Adding and removing items walk the
 * usable slots and hand the rest of the count from one stack to the next. Each change to a stack
 * also rebuilds its caption, which code that writes to a slot directly must do itself.
 */
#include "world/inventory.h"

#include <algorithm>

#include <fmt/core.h>

#include "gamedata/names.h"
#include "gamedata/text_utilities.h"

namespace mirabolt {
namespace {

// The game's font draws this character between an item's name and its count.
constexpr char count_separator = 1;

// A used slot shows a name padded to 8, the separator and a count of two places, which makes the
// 11 characters of inventory_caption_length. An unused one shows blanks.
void update_caption(InventorySlot& stack) {
    stack.caption = stack.used ? fmt::format("{}{}{:>2}", pad_text(item_name(stack.item), " ", 8),
                                             count_separator, stack.count)
                               : InventorySlot{}.caption;
}

// Both give how many were moved.
int add_to_stack(InventorySlot& stack, int count) {
    // Adding 10 to a stack of 95 moves 4 and leaves 6 to the caller.
    const int added = std::min(count, largest_item_stack - stack.count);
    stack.count += added;
    update_caption(stack);
    return added;
}

int take_from_stack(InventorySlot& stack, int count) {
    // Taking 5 from a stack of 3 gives 3 and frees the slot; taking 3 from 5 leaves 2. The count
    // must not be negative, as it is the clamp's upper bound.
    const int taken = std::clamp(stack.count, 0, count);
    if (count < stack.count) {
        stack.count -= count;
    } else {
        stack.used = false;
    }
    update_caption(stack);
    return taken;
}

}  // namespace

std::span<InventorySlot> usable_inventory() {
    return std::span(inventory).first(last_inventory_slot() + 1);
}

void clear_inventory() {
    inventory.fill({});
}

void get_item(int item, int count) {
    for (InventorySlot& stack : usable_inventory()) {
        if (count <= 0) return;
        if (stack.holds(item) && stack.count < largest_item_stack) count -= add_to_stack(stack, count);
    }
    for (InventorySlot& stack : usable_inventory()) {
        if (count <= 0) return;
        if (stack.used) continue;
        // Resets the count to 0 as well, since a freed slot still holds its old one.
        stack = {.used = true, .item = item};
        count -= add_to_stack(stack, count);
    }
}

int delete_item(int item, int count) {
    for (InventorySlot& stack : usable_inventory()) {
        if (count <= 0) break;
        if (stack.holds(item)) count -= take_from_stack(stack, count);
    }
    return count;
}

int count_item(int item) {
    int total = 0;
    for (const InventorySlot& stack : usable_inventory()) {
        if (stack.holds(item)) total += stack.count;
    }
    return total;
}

bool use_inventory_slot(int slot) {
    take_from_stack(inventory[slot], 1);
    return !inventory[slot].used;
}

void empty_inventory_slot(int slot) {
    inventory[slot].used = false;
    update_inventory_caption(slot);
}

void update_inventory_caption(int slot) {
    update_caption(inventory[slot]);
}

void refresh_inventory_captions() {
    for (InventorySlot& stack : inventory) update_caption(stack);
}

void add_gold(int amount) {
    gold = std::clamp(saturating_add(gold, amount), 0, most_gold);
}

bool try_pay(int price) {
    if (price > gold) return false;
    // Money that a script put above the limit is not cut down by a purchase: 2,000,000,100 less 50
    // stays above it. Below the limit, a negative price pays only up to it.
    gold = std::min(saturating_sub(gold, price), std::max(gold, most_gold));
    return true;
}

}  // namespace mirabolt
