// The party: 41 slots, of which the first four walk the map and fight. Heroes, attacks and items are named
// by their plain record numbers, and every slot argument is a valid slot.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <string>

#include "engine/base/hook.h"
#include "gamedata/heroes.h"
#include "gamedata/items.h"

namespace mirabolt {

constexpr int party_slot_count = 41;
constexpr int active_slot_count = 4;
constexpr int last_party_slot = party_slot_count - 1;
constexpr int last_active_slot = active_slot_count - 1;

// Scripts and saved games see a hero's stats as two rows of numbered entries.
enum class StatRow { Current = 0, Maximum = 1 };

// Scripts can put any int into the stats, the level and the weapon's picture.
struct HeroStats {
    static constexpr int numbered_entry_count = 16;
    static constexpr int script_entry_count = 14;  // the stats, the level and the weapon's picture

    StatBlock current;
    StatBlock maximum;
    int level = 0;
    int levels_gained = 0;  // by the last award of experience
    int weapon_picture = 0;
    int weapon_palette = 0;
    int battle_picture = 0;
    int battle_palette = 0;
    int walkabout_picture = 0;
    int walkabout_palette = 0;
    std::optional<int> default_weapon;  // held whenever no other weapon is

    // `number` is below `numbered_entry_count`.
    int& entry(StatRow row, int number);

    bool operator==(const HeroStats&) const = default;
};

struct BattleMenuEntry {
    enum class Kind { Empty, Attack, SpellList, Items };

    Kind kind = Kind::Empty;
    int number = 0;  // the attack, or a valid spell list

    bool operator==(const BattleMenuEntry&) const = default;
};

constexpr int battle_menu_size = 6;
constexpr int spell_level_count = 8;
constexpr int hbits_word_count = 5;

using KnownSpells = std::array<std::optional<int>, spells_per_list>;

struct Experience {
    int gained = 0;  // toward the next level
    int needed = 0;  // for the next level

    bool operator==(const Experience&) const = default;
};

// A slot that its hero has left keeps all but the id.
struct PartySlot {
    std::optional<int> id;  // from a saved game it may be no hero of this game
    std::string name;
    HeroStats stats;
    std::array<BattleMenuEntry, battle_menu_size> bmenu;  // the first is the weapon's attack
    std::array<KnownSpells, spell_list_count> spell;
    std::array<int, spell_level_count> lmp{};  // level-MP: casts left at each spell level
    Experience exlev;
    std::array<std::optional<int>, equipment_slot_count> eqstuff;
    std::array<int, hbits_word_count> hbits{};  // 16 bits each; see `hero_equip_elements`
    bool hmask = false;  // locked: the player cannot move the hero into or out of the active party
    std::array<std::bitset<spells_per_list>, spell_list_count> learnmask;  // learned at the last level-up

    bool occupied() const { return id.has_value(); }
    bool alive() const { return occupied() && stats.current[Stat::Hp] > 0; }

    // The pictures, palettes and default weapon; and the bit words.
    void take_looks_from(const HeroDef& definition);
    void take_bits_from(const HeroDef& definition);

    bool operator==(const PartySlot&) const = default;
};

inline std::array<PartySlot, party_slot_count> heroes;

inline std::span<PartySlot, active_slot_count> active_party() {
    return std::span(heroes).first<active_slot_count>();
}

void clear_party();

// Finding heroes.

// A run of slots, searched from `first` to `last` in either direction.
struct SlotRange {
    int first;
    int last;

    constexpr SlotRange reversed() const { return {last, first}; }
};

constexpr SlotRange all_slots{0, last_party_slot};
constexpr SlotRange active_slots{0, last_active_slot};
constexpr SlotRange reserve_slots{active_slot_count, last_party_slot};

std::optional<int> find_party_hero(int hero, SlotRange range = all_slots);
std::optional<int> find_occupied_slot(SlotRange range = all_slots);
std::optional<int> find_empty_slot(SlotRange range = all_slots);
int count_party_heroes(SlotRange range = all_slots);

// A rank is a place in the line on the map: rank 0 is the first occupied active slot. Any number is safe.
std::optional<int> party_slot_of_rank(int rank);
std::optional<int> hero_id_by_rank(int rank);
std::optional<int> rank_in_caterpillar(int hero);

// The active party as a whole.

int count_living_party();
int average_party_level();

// True when no active hero can fight. One with no maximum HP always can.
bool party_defeated();

// A night at the inn.
void restore_party_hp_mp();

// Joining and leaving. None of these refreshes the tags.

// Asks the player for the name of the hero who has just joined.
inline Hook<void(int slot)> rename_hero_hook;

// Without a level, or with a negative one, the definition's own counts, which may be the party's average.
int joining_level(const HeroDef& definition, std::optional<int> level = std::nullopt);

// At that `joining_level`. The caller reloads the walkabouts.
void add_party_hero(int hero, int slot, std::optional<int> level = std::nullopt);

// The rest reload the walkabouts themselves, and do nothing when the hero or the room is lacking.
void swap_party_slots(int a, int b);

// The last hero of the party stays.
void remove_party_hero(int hero);

void swap_in_hero(int hero);
void swap_out_hero(int hero);

// Moves the first hero of the party into the first empty active slot.
void add_hero_to_active_party();

void set_hero_locked(int hero, bool locked);

}  // namespace mirabolt
