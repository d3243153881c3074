/*
 * Moves cursors through lists by keyboard, draws those lists, and offers small helpers for fades,
 * key pairs and text placement. A cursor, the entry in the top row and a page size describe a
 * list; the page size is one less than the number of rows, so the rows run from `top` to `top +
 * page_size` inclusive. After each move the top is adjusted so that the cursor stays on a visible
 * row.
 */
#include "gamedata/widgets.h"

#include "engine/graphics/display.h"
#include "engine/graphics/text_drawing.h"
#include "engine/input/keyboard.h"
#include "gamedata/menu_records.h"
#include "gamedata/palettes.h"

namespace mirabolt {
namespace {

bool is_selectable(std::span<const bool> selectable, int entry) {
    // An entry beyond the end of the span counts as not selectable.
    return is_index_of(selectable, entry) && selectable[entry];
}

// Moves the cursor for the paging keys. Gives the direction in which a selectable entry must then be
// looked for, or 0.
int jump_cursor(MenuCursor& state, std::span<const bool> selectable) {
    const auto stuck = [&] { return !is_selectable(selectable, state.cursor); };
    int search = 0;
    if (key_pressed(Key::PageUp)) {
        // Jumps a page up, then creeps on towards the start while the entry cannot be chosen. If
        // even the first one cannot, the caller searches downwards: with entries 0 and 1 barred,
        // cursor 5 and page size 4, it passes 1 and 0 and ends on 2 if that can be chosen.
        state.cursor = max_int(state.cursor - state.page_size, state.first);
        while (stuck() && state.cursor > max_int(state.first, 0)) --state.cursor;
        if (stuck()) search = 1;
    }
    if (key_pressed(Key::PageDown)) {
        state.cursor = min_int(state.cursor + state.page_size, state.last);
        while (stuck() && state.cursor < state.last) ++state.cursor;
        if (stuck()) search = -1;
    }
    // These two start from the far end, and wrap.
    if (key_pressed(Key::Home)) {
        // The caller moves before it tests, so a step down from the last entry lands on the first
        // one. Starting on the first would skip it.
        state.cursor = state.last;
        search = 1;
    }
    if (key_pressed(Key::End)) {
        state.cursor = state.first;
        search = -1;
    }
    return search;
}

}  // namespace

void fade_in_screen() {
    screen_faded_in = true;
    fade_to_palette(master_palette);
}

void fade_out_screen(Rgb colour) {
    screen_faded_in = false;
    fade_to_colour(colour);
}

int width_of(std::string_view text) {
    return saturating_mul(size_of(text), glyph_size);
}

int centered_text_x(std::string_view text, int x) {
    const int width = width_of(text);
    // The right-hand limit is applied last, so a text wider than the page starts left of it.
    return min_int(max_int(saturating_sub(x, width / 2), 0), page_width - 1 - width);
}

bool enter_or_space_pressed() {
    return key_pressed(Key::Enter) || key_pressed(Key::Space);
}

bool plus_key_pressed() {
    return key_pressed(Key::KeypadPlus) || key_pressed(Key::Equals);
}

bool minus_key_pressed() {
    return key_pressed(Key::KeypadMinus) || key_pressed(Key::Minus);
}

int top_showing(int cursor, int top, int page) {
    // With page 5 and top 3, cursor 12 gives top 7 and so stands in the last row, while cursor 2
    // gives top 2 and stands in the first.
    return clamp_int(top, saturating_sub(cursor, page), cursor);
}

ListSteps arrow_key_steps() {
    return {key_pressed(Key::Up), key_pressed(Key::Down)};
}

// The arrow steps wrap round at the ends, but the paging keys stop there. The result tells whether
// the list looks different now.
bool move_list_cursor(int& cursor, int& top, int first, int last, int page, ListSteps steps) {
    const int old_cursor = cursor;
    const int old_top = top;
    if (steps.up) cursor = wrap_int(cursor, first, last, -1);
    if (steps.down) cursor = wrap_int(cursor, first, last, 1);
    if (key_pressed(Key::PageUp)) cursor = max_int(saturating_sub(cursor, page), first);
    if (key_pressed(Key::PageDown)) cursor = min_int(saturating_add(cursor, page), last);
    if (key_pressed(Key::Home)) cursor = first;
    if (key_pressed(Key::End)) cursor = last;
    top = top_showing(cursor, top, page);
    return cursor != old_cursor || top != old_top;
}

bool move_menu_state_cursor(MenuCursor& state, ListSteps steps) {
    return move_list_cursor(state.cursor, state.top, state.first, state.last, state.page_size, steps);
}

bool move_list_cursor_skipping(MenuCursor& state, std::span<const bool> selectable) {
    const MenuCursor before = state;
    bool any_selectable = false;
    for (int entry = state.first; entry <= state.last; ++entry) {
        any_selectable = any_selectable || is_selectable(selectable, entry);
    }

    // Without this test the search below would go round for ever in a list where nothing can be
    // chosen.
    if (any_selectable) {
        int direction = jump_cursor(state, selectable);
        if (direction == 0) direction = key_pressed(Key::Down) ? 1 : key_pressed(Key::Up) ? -1 : 0;
        while (direction != 0) {
            state.cursor = wrap_int(clamp_int(state.cursor, state.first, state.last), state.first, state.last,
                                    direction);
            // Following each step, and not just the last, keeps skipped entries in view. After
            // wrapping to a barred entry 0 and going on to 1, the top stays 0 and entry 0 still
            // shows; from the final cursor alone it would be 1.
            state.top = top_showing(state.cursor, state.top, state.page_size);
            if (is_selectable(selectable, state.cursor)) break;
        }
    }
    state.top = top_showing(state.cursor, state.top, state.page_size);
    return state.cursor != before.cursor || state.top != before.top;
}

void keep_cursor_in_view(MenuCursor& state) {
    if (state.cursor < state.top) state.top = state.cursor;
    // Going down turns a whole page: with page size 9 and top 0, cursor 10 gives top 9 and stands
    // in the second row.
    if (state.cursor > state.top + state.page_size) state.top += state.page_size;
}

void draw_string_list(std::span<const std::string> texts, const MenuCursor& state, int x, int y, Page page,
                      ListText look, ListCursor cursor) {
    // One below the first entry matches no row of the list, so nothing is highlighted.
    const int highlighted = cursor == ListCursor::Shown ? state.cursor : state.first - 1;
    draw_string_list_rows(texts, state, highlighted, x, y, page, look);
}

void draw_string_list_rows(std::span<const std::string> texts, const MenuCursor& state, int highlighted,
                           int x, int y, Page page, ListText look) {
    // One flag serves all lists and flips at each call, so the blinking keeps pace with the
    // drawing.
    static bool blink = false;
    blink = !blink;

    for (int entry = state.top; entry <= min_int(state.top + state.page_size, state.last); ++entry) {
        // An entry without a text leaves its row untouched, and those after it keep their places,
        // since rows are counted from the entry number.
        if (!is_index_of(texts, entry)) continue;
        const int colour = entry == highlighted ? blinking(Ui::Selected, blink) : ui_colors[Ui::Entry];
        const int row_y = y + glyph_size * (entry - state.top);
        if (look == ListText::Outlined) {
            print_text_outlined(texts[entry], x, row_y, colour, page);
        } else {
            set_text_colours(colour, 0);
            print_text(texts[entry], x, row_y, page);
        }
    }
}

}  // namespace mirabolt
