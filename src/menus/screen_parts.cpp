/*
 * Gives the built-in screens their common text printing and hero handling, all drawn on
 * `drawing_page`. The outlined printers work out a left edge and hand over to `print_from`.
 * Blinking and walking both follow the frame count of the running screen, so they move only while
 * its loop does.
 */
#include "menus/screen_parts.h"

#include <cstdlib>

#include "engine/graphics/text_drawing.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/widgets.h"
#include "menus/screen_loop.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

std::string magnitude_text(int value) {
    // Widened first, because the lowest int has no positive counterpart in its own type:
    // -2147483648 becomes "2147483648".
    return std::to_string(std::abs(std::int64_t{value}));
}

// The same slot when there is none.
int next_active_hero(int slot, int step) {
    for (int distance = 1; distance <= active_slot_count; ++distance) {
        // `floor_mod` keeps the candidate in range when stepping left: with 4 active slots, one
        // step back from 0 is -1, which becomes 3. The last distance tried leads back to an active
        // starting slot.
        const int candidate = floor_mod(slot + distance * step, active_slot_count);
        if (heroes[candidate].occupied()) return candidate;
    }
    return slot;
}

}  // namespace

int cursor_colour() {
    return blinking(Ui::Selected, screen_blink());
}

void print_from(std::string_view text, int left, int y, int colour) {
    print_text_outlined(text, left, y, colour, drawing_page);
}

void print_centred(std::string_view text, int centre, int y, int colour) {
    print_from(text, centered_text_x(text, centre), y, colour);
}

void print_ending_at(std::string_view text, int right, int y, int colour) {
    print_from(text, right - width_of(text), y, colour);
}

void print_plain(std::string_view text, int x, int y, int colour, int background) {
    set_text_colours(colour, background);
    print_text(text, x, y, drawing_page);
}

void print_boxed(std::string_view text, int centre_x, int centre_y, LabelBox box, int colour) {
    // Box and text share the centre, so a padding of 8 leaves 4 on each side.
    centerbox(centre_x, centre_y, width_of(text) + box.padding, box.height, box.style, drawing_page);
    print_centred(text, centre_x, centre_y - 5, colour);
}

std::string padded_to(std::string text, int length) {
    // The test matters, since `resize` would cut a longer text.
    if (size_of(text) < length) text.resize(length, ' ');
    return text;
}

std::string money_text(int amount) {
    return std::to_string(amount) + " " + global_text(texts::money);
}

std::string stat_text(const PartySlot& hero, Stat stat) {
    std::string text = magnitude_text(hero.stats.current[stat]);
    if (is_hp_or_mp(stat)) text += "/" + magnitude_text(hero.stats.maximum[stat]);
    return text;
}

bool change_hero_by_keys(int& slot) {
    const int step = step_left_or_right();
    if (step != 0) slot = next_active_hero(slot, step);
    // Tells of the key press, not of a new hero: with a lone hero the slot stays the same and this
    // is still true.
    return step != 0;
}

void draw_hero_walkabout(int slot, int x, int y, HeroPose pose) {
    if (!heroes[slot].occupied()) return;
    // The walkabouts are indexed by hero without gaps, not by slot. With heroes in slots 0, 2 and
    // 3, slot 2 counts two heroes and gets rank 1. The check above ensures that the count is at
    // least 1.
    const int rank = count_party_heroes({0, slot}) - 1;
    const int walk_frame = pose == HeroPose::Walking ? screen_frame() : 0;
    draw_sprite(party_walkabouts[rank], walkabout_frame(Direction::Down, walk_frame), x, y, drawing_page);
}

}  // namespace mirabolt
