/*
 * Packs a text box into a 410-byte record. The helpers for lines, effects and choices write to
 * separate areas of one Record, except that choices add a bit to the word that also takes the
 * box's own bits. Text and effects are placed by byte offset, most other fields by word index. Raw
 * words are applied at the end and override the rest.
 */
#include "gamebuilder/text_box.h"

#include <algorithm>
#include <string_view>

#include "gamebuilder/record.h"

namespace gamebuilder {
namespace {

void put_lines(Record& record, std::string_view text) {
    for (int line = 0; !text.empty(); ++line) {
        require_at_most(line + 1, 8, "lines of a text box");
        // Without a further newline, `find` gives npos and the minimum takes the rest of the text.
        const std::size_t length = std::min(text.find('\n'), text.size());
        record.text_at(38 * line, text.substr(0, length), 38);
        // Drops the newline too. Two in a row leave an empty line, but one at the very end adds no
        // line.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

void put_choices(Record& record, const std::vector<Choice>& choices) {
    require_at_most(choices.size(), 2, "choices");
    if (!choices.empty()) record.bits(174, 1);
    for (int i = 0; i < std::ssize(choices); ++i) {
        // A choice takes 18 bytes, or 9 words: the first has its text at byte 349 and its tag at
        // 364 (word 182), the second at 367 and 382.
        record.text_at(349 + 18 * i, choices[i].text, 15);
        record.word(182 + 9 * i, choices[i].tag);
    }
}

void put_effects(Record& record, const TextBox& box) {
    // Offsets in bytes: these words start at an odd one.
    const auto put = [&](const Effect& effect, int condition_offset, int value_offset, int stored) {
        // An unused effect writes nothing, so it cannot wipe out another that shares its words. Of
        // two used ones that share a word, the later in the list wins.
        if (effect.condition == 0) return;
        record.word_at(condition_offset, effect.condition);
        record.word_at(value_offset, stored);
    };
    put(box.instead_box, 305, 307, box.instead_box.value);
    // The sign tells scripts from boxes: box 7 is stored as 7, script 7 as -7.
    put(box.instead_script, 305, 307, -box.instead_script.value);
    put(box.set_tag, 309, 311, box.set_tag.value);
    put(box.set_second_tag, 309, 313, box.set_second_tag.value);
    put(box.battle, 315, 317, box.battle.value);
    // Three effects share this word: shop 2 is stored as 3, an inn price of 50 as -50, and
    // restoring the party as 0.
    put(box.shop, 319, 321, box.shop.value + 1);
    put(box.inn_price, 319, 321, -box.inn_price.value);
    put(box.restore_party, 319, 321, 0);
    put(box.add_hero, 323, 325, box.add_hero.value + 1);
    // The shift by one gives hero 0 a sign: adding it is 1, removing it is -1.
    put(box.remove_hero, 323, 325, -box.remove_hero.value - 1);
    put(box.next_box, 327, 329, box.next_box.value);
    put(box.next_script, 327, 329, -box.next_script.value);
    put(box.money, 331, 333, box.money.value);
    put(box.door, 335, 337, box.door.value);
    put(box.give_item, 339, 341, box.give_item.value + 1);
    put(box.take_item, 339, 341, -box.take_item.value - 1);
    // Swapping and locking have value words of their own but share the condition at 323 with
    // adding and removing, so the last one used sets it for all.
    put(box.swap_in_hero, 323, 343, box.swap_in_hero.value + 1);
    put(box.swap_out_hero, 323, 343, -box.swap_out_hero.value - 1);
    put(box.unlock_hero, 323, 345, box.unlock_hero.value + 1);
    put(box.lock_hero, 323, 345, -box.lock_hero.value - 1);
    put(box.menu, 384, 398, box.menu.value);
}

}  // namespace

Bytes encode(const TextBox& box) {
    Record record(410);
    put_lines(record, box.text);
    put_effects(record, box);
    record.bits(174, box.bits.mask());
    put_choices(record, box.choices);
    record.words(193, {box.position, box.shrink, box.text_colour, box.style, box.backdrop + 1, box.song + 1});
    // Word 199 is skipped and stays zero unless a raw word sets it.
    record.words(200, {number(box.portrait_kind), box.portrait, box.portrait_palette});
    record.words(203, {box.portrait_offset.x, box.portrait_offset.y});
    return record.finish(box.words);
}

}  // namespace gamebuilder
