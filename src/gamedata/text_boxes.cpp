/*
 * Carries text boxes between their lump records and `TextBox`, and works out a box's height. The
 * same `describe` functions serve loading and saving. Their upper limits come from `gen` and the
 * record counts, so those must be in place before a box is loaded or saved. The bytes kept in
 * `stored` on loading are the base for saving, which preserves what no field covers.
 */
#include "gamedata/text_boxes.h"

#include "engine/base/debug_log.h"
#include "engine/base/text.h"
#include "gamedata/general.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr int highest_tag = 999;
constexpr int most_heroes = 99;
constexpr int most_money = 32000;
constexpr int highest_script = 32767;
constexpr int highest_door = 199;
constexpr int choice_length = 15;

void describe_tag(RecordIo& io, int word, int& tag) {
    io.word(word, tag, -highest_tag, highest_tag);
}

// Two words in a row: the condition, then a target whose negative numbers run to -32767 and whose
// positive ones end at the last text box.
void describe_jump(RecordIo& io, int word, TextBox::Jump& jump) {
    describe_tag(io, word, jump.condition);
    io.word(word + 1, jump.target.code, -highest_script, gen[Gen::LastTextBox]);
}

// `io` is taken by value because `from_byte` returns a temporary; the copy works on the same
// bytes. Word 8 here is byte 321 of the record.
void describe_effects(RecordIo io, TextBox& box) {
    const int item_count = record_count(Gen::LastItem);
    describe_jump(io, 0, box.instead);
    describe_tag(io, 2, box.set_tags.condition);
    describe_tag(io, 3, box.set_tags.tags[0]);
    describe_tag(io, 4, box.set_tags.tags[1]);
    describe_tag(io, 5, box.battle.condition);
    io.word(6, box.battle.formation, 0, gen[Gen::LastFormation]);
    describe_tag(io, 7, box.shop.condition);
    // A stored 3 is shop 2, a stored -50 an inn price of 50, and 0 neither.
    io.either(8, box.shop.shop, box.shop.inn_price, -most_money, record_count(Gen::LastShop));
    describe_tag(io, 9, box.heroes.condition);
    // Here both sides are plus one: 5 adds hero 4 and -5 removes hero 4.
    io.either_plus_one(10, box.heroes.add, box.heroes.remove, -most_heroes, most_heroes);
    describe_jump(io, 11, box.after);
    describe_tag(io, 13, box.money.condition);
    io.word(14, box.money.amount, -most_money, most_money);
    describe_tag(io, 15, box.door.condition);
    io.word(16, box.door.door, 0, highest_door);
    describe_tag(io, 17, box.item.condition);
    io.either_plus_one(18, box.item.give, box.item.take, -item_count, item_count);
    io.either_plus_one(19, box.heroes.swap_in, box.heroes.swap_out, -most_heroes, most_heroes);
    io.either_plus_one(20, box.heroes.unlock, box.heroes.lock, -most_heroes, most_heroes);
}

void describe(RecordIo& io, TextBox& box) {
    for (int i = 0; i < text_box_line_count; ++i) {
        io.padded_text(i * text_box_line_length, box.lines[i], text_box_line_length);
    }
    describe_effects(io.from_byte(305), box);  // these words start at an odd byte
    io.flag(174, 0, box.has_choice);
    io.flag(174, 1, box.no_box);
    io.flag(174, 2, box.opaque);
    io.flag(174, 3, box.restores_music);
    io.flag(174, 4, box.portrait.has_box);
    // The text begins in the second byte of word 174, so the flags above have to keep to the
    // first.
    io.padded_text(349, box.choices[0].text, choice_length);
    io.word(182, box.choices[0].tag);
    io.padded_text(367, box.choices[1].text, choice_length);
    io.word(191, box.choices[1].tag);
    describe_tag(io, 192, box.menu.condition);
    io.word(193, box.vertical_position);
    io.word(194, box.shrink);
    io.word(195, box.text_colour);
    io.word(196, box.box_style);
    io.plus_one(197, box.backdrop);
    io.plus_one(198, box.song);
    io.word(199, box.menu.menu, 0, gen[Gen::LastMenu]);
    io.word(200, box.portrait.type);
    io.word(201, box.portrait.number);
    io.word(202, box.portrait.palette);
    io.point(203, box.portrait.offset);
}

}  // namespace

TextBox LoadTextBox(int number) {
    if (!is_record_number(number, Gen::LastTextBox)) {
        debug("LoadTextBox: invalid record: {}", number);
        // Box 0 stands in for a bad number, but if 0 itself fails the check, an empty box ends the
        // recursion.
        return number != 0 ? LoadTextBox(0) : TextBox{};
    }
    return unpack_record(
        read_record(sized_lump_path(BinsizeId::TextBoxes), number, record_size(BinsizeId::TextBoxes)),
        describe);
}

bool SaveTextBox(const TextBox& box, int number) {
    if (!is_record_number(number, Gen::LastTextBox)) {
        debug("SaveTextBox: invalid record: {}", number);
        return false;
    }
    return write_record(sized_lump_path(BinsizeId::TextBoxes), number,
                        pack_record(box, describe, box.stored, record_size(BinsizeId::TextBoxes)));
}

void ClearTextBox(TextBox& box) {
    box = {};
}

int text_box_height(const TextBox& box) {
    constexpr int full_height = 88;
    if (box.shrink >= 0) return full_height - 4 * box.shrink;

    // The last line with text sets the height: index 2 gives 40 and index 7 gives 90. With no text
    // at all, the full height applies.
    for (int line = text_box_line_count - 1; line >= 0; --line) {
        if (trim_blanks(box.lines[line]).empty()) continue;
        // A box of one line or two has a height of its own.
        return line == 0 ? 16 : line == 1 ? 32 : 10 * line + 20;
    }
    return full_height;
}

}  // namespace mirabolt
