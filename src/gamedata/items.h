// Item definitions: the ".itm" lump.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "gamedata/game_types.h"

namespace mirabolt {

constexpr int item_record_size = 200;
constexpr int longest_item_name = 8;

// The slots after the weapon's hold armour.
constexpr int equipment_slot_count = 5;
constexpr int weapon_equipment_slot = 0;

enum class Consumability { Kept = 0, UsedUp = 1, CannotBeDiscarded = 2 };

// The tags that the game keeps in step with an item.
struct ItemTags {
    int have = 0;
    int in_inventory = 0;
    int equipped = 0;
    int equipped_by_active_hero = 0;
};

struct ItemDef {
    std::string name;
    std::string description;
    int value = 0;
    std::optional<int> battle_attack;
    std::optional<int> weapon_attack;
    std::optional<int> equipment_slot;  // always a valid slot
    std::optional<int> taught_spell;

    // What using it outside battle does: at most one of the two.
    std::optional<int> menu_attack;
    std::optional<int> menu_text_box;

    int weapon_picture = 0;
    int weapon_palette = 0;
    StatBlock bonuses;
    std::array<bool, 64> equippable_by{};  // for each hero
    ElementBits elements;
    int further_bits = 0;  // joins the wearer's third bit word
    Consumability consumability = Consumability::Kept;
    ItemTags tags;
    std::array<PixelOffset, 2> handle_points;  // of the weapon's two frames
    StoredBytes stored;

    bool can_be_equipped_by(int hero) const {
        return is_index_of(equippable_by, hero) && equippable_by[hero];
    }
};

// A number that names no item is logged and gives a blank one.
ItemDef loaditemdata(int number);
bool save_item_def(const ItemDef& item, int number);

}  // namespace mirabolt
