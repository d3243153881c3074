// One slot of the ".sav" file as a record, and where each part of it lies among the slot's words.
#pragma once

#include <array>
#include <bitset>

#include "engine/base/records.h"
#include "gamedata/general.h"
#include "gamedata/npcs.h"
#include "gamedata/vehicles.h"
#include "script/variables.h"
#include "world/inventory.h"
#include "world/party.h"
#include "world/shop_stock.h"
#include "world/tags.h"

namespace mirabolt {

// The first word of a slot is its version; an erased slot has 0 there.
constexpr int save_slot_words = 30000;
constexpr int current_save_version = 3;
constexpr int previous_save_version = 2;

struct SavedPlace {
    int x = 0;
    int y = 0;
    Direction direction = Direction::Up;
};

// Places, those of the NPCs too, count from the save offset of the map. As read, any number may be out of
// range, except within `veh` and the battle menus.
struct SavedGame {
    int version = current_save_version;
    int map = 0;
    std::array<SavedPlace, active_slot_count> walkers;  // the leader, then the followers
    int battle_countdown = 0;
    int camera_x = 0;
    int camera_y = 0;
    int gold = 0;
    EnumArray<Gen, int, gen_script_word_count> gen;
    NPCInstances npcs;
    std::bitset<tag_count> tags;  // the last sixteen are not kept
    std::array<PartySlot, party_slot_count> heroes;
    std::array<InventorySlot, inventory_slot_count> inventory;
    std::array<ShopStock, stocked_shop_count> shop_stock;
    std::array<int, global_count> globals{};
    VehicleState veh;

    // Older saves lack these parts of the heroes.
    bool has_hero_looks = true;
    bool has_hero_bits = true;
};

// Both deal in `save_slot_words` words.
Words saved_game_words(SavedGame game);
SavedGame saved_game_from_words(Words words);

// One script global among the words of a slot.
int saved_global(WordView words, int global);
void put_saved_global(WordSpan words, int global, int value);

}  // namespace mirabolt
