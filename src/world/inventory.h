// What the party carries: its items and its money.
#pragma once

#include <array>
#include <span>
#include <string>

#include "gamedata/general.h"

namespace mirabolt {

constexpr int largest_item_stack = 99;
constexpr int inventory_caption_length = 11;

// An emptied slot keeps its last item and count: only `used` tells.
struct InventorySlot {
    bool used = false;
    int item = 0;
    int count = 0;
    std::string caption = std::string(inventory_caption_length, ' ');

    bool holds(int wanted) const { return used && item == wanted; }

    bool operator==(const InventorySlot&) const = default;
};

inline std::array<InventorySlot, inventory_slot_count> inventory;

// The slots that the game allows. No others are searched or filled.
std::span<InventorySlot> usable_inventory();

void clear_inventory();

// Tops up the item's stacks, then fills empty slots. What does not fit is dropped.
void get_item(int item, int count = 1);

// Gives how many of them the party did not have.
int delete_item(int item, int count = 1);

int count_item(int item);

// Uses up one item of the slot. True when that was the last.
bool use_inventory_slot(int slot);
void empty_inventory_slot(int slot);

void update_inventory_caption(int slot);
void refresh_inventory_captions();

constexpr int most_gold = 2'000'000'000;

// Scripts can take it outside 0..most_gold, below 0 included.
inline int gold = 0;

// Gains or loses money, ending within 0..most_gold.
void add_gold(int amount);

// Takes the price if the party has that much. A negative price pays the party, up to `most_gold`.
bool try_pay(int price);

}  // namespace mirabolt
