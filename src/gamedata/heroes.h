// Hero definitions: the ".dt0" lump.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "gamedata/game_types.h"

namespace mirabolt {

class File;

constexpr int hero_record_size = 636;
constexpr int longest_hero_name = 16;
constexpr int spell_list_count = 4;
constexpr int spells_per_list = 24;
constexpr int hero_bit_word_count = 3;

enum class SpellListType { CostsMp = 0, CostsLevelMp = 1, Random = 2 };

struct SpellListEntry {
    std::optional<int> attack;
    std::optional<int> learn_level;  // none: only an item or a script teaches it

    bool is_known_at(int level) const { return attack && learn_level && *learn_level <= level; }
};

struct SpellListDef {
    std::string name;
    SpellListType type = SpellListType::CostsMp;
    std::array<SpellListEntry, spells_per_list> entries;
};

// The tags that the game keeps in step with a hero.
struct HeroTags {
    int have = 0;
    int alive = 0;
    int leader = 0;
    int active = 0;
};

enum class HeroBit { NamedOnJoining = 24, RenamableInStatusScreen = 25, HidesEmptySpellLists = 26 };

struct HeroDef {
    std::string name;
    int battle_picture = 0;
    int battle_palette = 0;
    int walkabout_picture = 0;
    int walkabout_palette = 0;
    int portrait_picture = 0;  // negative for none
    int portrait_palette = 0;
    int joining_level = 0;   // negative for the party's average
    int default_weapon = 0;  // an item
    StatBlock stats_at_level_0;
    StatBlock stats_at_level_99;
    std::array<SpellListDef, spell_list_count> spell_lists;

    // Kept as words, because the party copies them and saved games store them. The first two are the
    // hero's `ElementBits`, whose enemy types the `HeroBit`s overlap.
    std::array<int, hero_bit_word_count> bit_words{};

    HeroTags tags;
    int name_length_limit = 0;               // 0 for `longest_hero_name`
    std::array<PixelOffset, 2> hand_points;  // of the two attack frames
    StoredBytes stored;

    bool has(HeroBit bit) const;
};

// Nothing for a number that names no hero, which is logged, or for a file that cannot be read.
std::optional<HeroDef> DeSerHeroDef(const std::string& file, int number);
bool SerHeroDef(const std::string& file, const HeroDef& hero, int number);

// The same on the game's lump; a hero that cannot be loaded is blank.
HeroDef load_hero_def(int number);
bool save_hero_def(const HeroDef& hero, int number);

// Twelve words, wherever the file stands.
StatBlock read_stat_block(File& file);
bool write_stat_block(File& file, const StatBlock& stats);

}  // namespace mirabolt
