/*
 * Converts hero records between the lump's bytes and `HeroDef`. One pair of `describe` functions
 * ties the fields to word positions, and both unpacking and packing run it, so a moved word
 * changes loading and saving together. The number is checked before the lump is touched. The stat
 * block functions stand apart: they work on a file that the caller has already opened and
 * positioned.
 */
#include "gamedata/heroes.h"

#include "engine/base/debug_log.h"
#include "engine/base/file_system.h"
#include "engine/base/records.h"
#include "gamedata/general.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr int longest_spell_list_name = 10;

// Each list takes 48 words, two for each of its 24 entries. List 1 starts at 47 + 48 = 95, and
// list 3 ends at 238, just before the portrait picture.
void describe(RecordIo& io, SpellListDef& list, int number) {
    int word = 47 + 48 * number;
    for (SpellListEntry& entry : list.entries) {
        io.plus_one(word++, entry.attack);
        io.plus_one(word++, entry.learn_level);
    }
    // Names lie apart from the entries, 11 words to a list: list 3's starts at 276 and must end
    // before the portrait palette at 287.
    io.low_byte_string(243 + 11 * number, list.name, longest_spell_list_name);
    io.word(288 + number, list.type);
}

void describe(RecordIo& io, HeroDef& hero) {
    io.low_byte_string(0, hero.name, longest_hero_name);
    io.word(17, hero.battle_picture);
    io.word(18, hero.battle_palette);
    io.word(19, hero.walkabout_picture);
    io.word(20, hero.walkabout_palette);
    io.word(21, hero.joining_level);
    io.word(22, hero.default_weapon);
    // The two levels alternate, stat 1 being at words 25 and 26. Twelve stats fill 23..46, right
    // up to the first spell list.
    for (const Stat stat : all_stats) {
        io.word(23 + 2 * to_int(stat), hero.stats_at_level_0[stat]);
        io.word(24 + 2 * to_int(stat), hero.stats_at_level_99[stat]);
    }
    for (int list = 0; list < spell_list_count; ++list) describe(io, hero.spell_lists[list], list);
    io.word(239, hero.portrait_picture);
    io.words(240, hero.bit_words);
    io.word(287, hero.portrait_palette);
    io.word(292, hero.tags.have);
    io.word(293, hero.tags.alive);
    io.word(294, hero.tags.leader);
    io.word(295, hero.tags.active);
    io.word(296, hero.name_length_limit);
    io.point(297, hero.hand_points[0]);
    io.point(299, hero.hand_points[1]);
}

bool check_hero_number(int number) {
    if (is_record_number(number, Gen::LastHero)) return true;
    debug("DeSerHeroDef: fail on record:{}", number);
    return false;
}

}  // namespace

bool HeroDef::has(HeroBit bit) const {
    return readbit(bit_words, 0, to_int(bit));
}

std::optional<HeroDef> DeSerHeroDef(const std::string& file, int number) {
    if (!check_hero_number(number) || !file_exists(file)) return std::nullopt;
    return unpack_record<HeroDef>(read_record(file, number, hero_record_size), describe);
}

// `describe` goes no further than word 300 of the record's 318, so `hero.stored` is handed over
// along with the fields.
bool SerHeroDef(const std::string& file, const HeroDef& hero, int number) {
    return check_hero_number(number) &&
           write_record(file, number, pack_record<HeroDef>(hero, describe, hero.stored, hero_record_size));
}

HeroDef load_hero_def(int number) {
    return DeSerHeroDef(game_lump_path("dt0"), number).value_or(HeroDef{});
}

bool save_hero_def(const HeroDef& hero, int number) {
    return SerHeroDef(game_lump_path("dt0"), hero, number);
}

StatBlock read_stat_block(File& file) {
    StatBlock stats;
    for (int& stat : stats) stat = read_word_at(file);
    return stats;
}

bool write_stat_block(File& file, const StatBlock& stats) {
    return storerecord(stats.values, file, stat_count);
}

}  // namespace mirabolt
