/*
 * Translates enemy records between 16-bit words and EnemyDef, and gives access to single words of
 * the working copy. One `describe` function states where each field lies and is handed to both
 * unpack_record and pack_record, so loading and saving share a layout. The word functions bypass
 * EnemyDef and work on the raw record.
 */
#include "gamedata/enemies.h"

#include "gamedata/general.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr int enemy_flag_count = 10;

void describe(RecordIo& io, int word, ItemChances& chances) {
    io.word(word, chances.item);
    io.word(word + 1, chances.item_percent);
    io.word(word + 2, chances.rare_item);
    io.word(word + 3, chances.rare_item_percent);
}

void describe_death_sound(RecordIo& io, int word, EnemyDef& enemy) {
    constexpr int silence = -1;
    // One word holds both fields: -1 for silence, otherwise the sound plus one, so sound 4 is 5.
    // `code` is made before io.word for packing, and the fields are set from it afterwards for
    // unpacking.
    int code = enemy.dies_silently ? silence : to_plus_one(enemy.death_sound);
    io.word(word, code, silence);
    enemy.dies_silently = code == silence;
    enemy.death_sound = from_plus_one(code);
}

void describe(RecordIo& io, EnemyDef& enemy) {
    io.char_word_string(0, enemy.name, longest_enemy_name);
    io.word(17, enemy.stealing, to_int(Stealing::Never), to_int(Stealing::Unlimited));
    describe(io, 18, enemy.stolen);
    io.plus_one(22, enemy.dissolve_style);
    io.word(23, enemy.dissolve_ticks);
    describe_death_sound(io, 24, enemy);
    io.word(53, enemy.picture);
    io.word(54, enemy.palette);
    io.word(55, enemy.size);
    io.word(56, enemy.gold);
    io.word(57, enemy.experience);
    describe(io, 58, enemy.dropped);
    io.words(62, enemy.stats);
    io.bits(74, 0, 32, enemy.elements.bits);
    // Bits are counted on from word 74 across word boundaries: bit 54 is bit 6 of word 77, and the
    // ten flags end with that word.
    io.bits(74, 54, enemy_flag_count, enemy.flags.bits);
    io.plus_one(79, enemy.spawns.on_death);
    io.plus_one(80, enemy.spawns.on_death_without_element);
    io.plus_one(81, enemy.spawns.when_alone);
    io.plus_one(82, enemy.spawns.on_hit_without_element);
    // These words run up to 90 at most, since word 91 holds the count; there is room for eight
    // elements.
    for (int i = 0; i < element_count; ++i) io.plus_one(83 + i, enemy.spawns.on_hit_by_element[i]);
    io.word(91, enemy.spawns.count);
    int word = 92;
    // Three moods of five attacks take words 92 to 106, one mood after another.
    for (EnemyAttackList& list : enemy.attacks) {
        for (std::optional<int>& attack : list) io.plus_one(word++, attack);
    }
}

int clamp_enemy_number(int enemy) {
    return clamp_int(enemy, 0, record_count(Gen::LastEnemy) - 1);
}

int byte_offset_of_word(int word) {
    // Word 20 is at byte 40; a word of 200 is clamped to 159 and gives byte 318, the last word of
    // the record.
    return 2 * clamp_int(word, 0, enemy_word_count - 1);
}

Bytes read_enemy_record(int number, LumpCopy copy) {
    return read_record(enemy_lump_path(copy), number, enemy_record_size);
}

}  // namespace

EnemyDef load_enemy_def(int number, LumpCopy copy) {
    return unpack_record<EnemyDef>(read_enemy_record(number, copy), describe);
}

bool save_enemy_def(const EnemyDef& enemy, int number, LumpCopy copy) {
    return write_record(enemy_lump_path(copy), number,
                        pack_record<EnemyDef>(enemy, describe, enemy.stored, enemy_record_size));
}

int read_enemy_word(int enemy, int word) {
    return word_at(read_enemy_record(clamp_enemy_number(enemy), LumpCopy::Working),
                   byte_offset_of_word(word));
}

void write_enemy_word(int enemy, int word, int value) {
    const int number = clamp_enemy_number(enemy);
    // The whole record is read and written back, so the other words keep their values, including
    // those that `describe` does not name.
    Bytes record = read_enemy_record(number, LumpCopy::Working);
    put_word(record, byte_offset_of_word(word), value);
    write_record(enemy_lump_path(LumpCopy::Working), number, record);
}

}  // namespace mirabolt
