// The 25 slots of a battle: four heroes, eight enemies, twelve attack sprites and a weapon. The first twelve
// are the fighters. A hero's slot is also its slot in the party.
#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "gamedata/formations.h"
#include "world/party.h"

namespace mirabolt {

constexpr int first_enemy_slot = active_slot_count;
constexpr int fighter_count = first_enemy_slot + formation_slot_count;
constexpr int first_attack_sprite_slot = fighter_count;
constexpr int attack_sprite_count = fighter_count;  // one for every possible target
constexpr int weapon_slot = first_attack_sprite_slot + attack_sprite_count;
constexpr int battle_slot_count = weapon_slot + 1;

constexpr bool is_hero_slot(int slot) {
    return slot >= 0 && slot < first_enemy_slot;
}

constexpr bool is_enemy_slot(int slot) {
    return slot >= first_enemy_slot && slot < fighter_count;
}

constexpr bool is_attack_sprite_slot(int slot) {
    return slot >= first_attack_sprite_slot && slot < weapon_slot;
}

constexpr bool is_weapon_slot(int slot) {
    return slot == weapon_slot;
}

constexpr int formation_entry_of(int enemy_slot) {
    return enemy_slot - first_enemy_slot;
}

constexpr int attack_sprite_slot(int index) {
    return first_attack_sprite_slot + index;
}

template <int First, int End>
constexpr std::array<int, End - First> slot_run() {
    std::array<int, End - First> slots{};
    for (int slot = First; slot < End; ++slot) slots[slot - First] = slot;
    return slots;
}

inline constexpr auto hero_slots = slot_run<0, first_enemy_slot>();
inline constexpr auto enemy_slots = slot_run<first_enemy_slot, fighter_count>();
inline constexpr auto fighter_slots = slot_run<0, fighter_count>();
inline constexpr auto attack_sprite_slots = slot_run<first_attack_sprite_slot, weapon_slot>();
inline constexpr auto battle_slots = slot_run<0, battle_slot_count>();

// One flag for each fighter's slot.
using FighterSet = std::bitset<fighter_count>;

constexpr FighterSet hero_side{(1U << first_enemy_slot) - 1};
constexpr FighterSet enemy_side{(1U << fighter_count) - (1U << first_enemy_slot)};

inline FighterSet side_of(int slot) {
    return is_hero_slot(slot) ? hero_side : enemy_side;
}

inline int count_set_flags(FighterSet set) {
    return static_cast<int>(set.count());
}

// The lowest slot of the set, at `from` or after it.
inline std::optional<int> first_slot_in(FighterSet set, int from = 0) {
    for (int slot = from; slot < fighter_count; ++slot) {
        if (set[slot]) return slot;
    }
    return std::nullopt;
}

}  // namespace mirabolt
