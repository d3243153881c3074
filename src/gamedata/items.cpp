/*
 * Converts item records between the lump and `ItemDef`. Loading and saving share one `describe`,
 * which fixes the word of each field for both directions. A load that fails, by its number or in
 * reading, is logged and gives a default item.
 */
#include "gamedata/items.h"

#include "engine/base/debug_log.h"
#include "engine/base/records.h"
#include "gamedata/general.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr int longest_item_description = 35;

void describe(RecordIo& io, ItemDef& item) {
    io.char_word_string(0, item.name, longest_item_name);
    io.char_word_string(9, item.description, longest_item_description);
    io.word(46, item.value);
    io.plus_one(47, item.battle_attack);
    io.plus_one(48, item.weapon_attack);
    // The slot count goes along as a limit, because `ItemDef` promises a slot within 0..4.
    io.plus_one(49, item.equipment_slot, equipment_slot_count);
    io.plus_one(50, item.taught_spell);
    // Both choices share this one word, which is why an item can have only one of them.
    io.either(51, item.menu_attack, item.menu_text_box);
    io.word(52, item.weapon_picture);
    io.word(53, item.weapon_palette);
    io.words(54, item.bonuses);
    // The 64 flags fill words 66..69, 16 to a word: hero 20 is bit 4 of word 67.
    io.flags(66, 0, item.equippable_by);
    io.bits(70, 0, 32, item.elements.bits);
    io.word(72, item.further_bits);
    io.word(73, item.consumability);
    io.word(74, item.tags.have);
    io.word(75, item.tags.in_inventory);
    io.word(76, item.tags.equipped);
    io.word(77, item.tags.equipped_by_active_hero);
    io.point(78, item.handle_points[0]);
    io.point(80, item.handle_points[1]);
}

}  // namespace

ItemDef loaditemdata(int number) {
    if (!is_record_number(number, Gen::LastItem)) {
        debug("loaditemdata:{} out of range", number);
        return {};
    }
    Words words(item_record_size / 2);
    if (!loadrecord_file(words, game_lump_path("itm"), size_of(words), number)) {
        debug("loaditemdata:{} loadrecord failed", number);
        return {};
    }
    return unpack_record(bytes_from_words(words), describe);
}

// The fields end at word 81 of 100, so `item.stored` is passed as well.
bool save_item_def(const ItemDef& item, int number) {
    return write_record(game_lump_path("itm"), number,
                        pack_record(item, describe, item.stored, item_record_size));
}

}  // namespace mirabolt
