/*
 * Moves a cursor over numbered entries laid out in rows of three and scrolls the page to keep it
 * in view. Both cursor_ and top_ are entry numbers, and move_to changes them together, which keeps
 * top_ at the start of a row.
 */
#include "menus/inventory_grid.h"

#include "engine/input/keyboard.h"
#include "gamedata/widgets.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/scrollbar.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Rounds down, so entries -3 to -1 all fall in row -1; plain division would put -1 and -2 in row
// 0.
int row_of(int entry) {
    return floor_div(entry, inventory_row_length);
}

int column_of(int entry) {
    return floor_mod(entry, inventory_row_length);
}

}  // namespace

bool InventoryGrid::move_by_arrows() {
    const int row = clamp_int(row_of(cursor_) + pressed_up_or_down(), row_of(first_), row_of(last_));
    // The row is clamped but the column wraps within it: right from entry 5 gives column 0 of row
    // 1, entry 3.
    const int entry = row * columns + column_of(cursor_ + pressed_left_or_right());
    if (entry == cursor_) return false;
    move_to(entry);
    menu_sound(Gen::CursorSound);
    return true;
}

void InventoryGrid::turn_pages_by_keys() {
    const int column = column_of(cursor_);
    // Both keys keep the column. Page Up goes no higher than row 0: from entry 70 it reaches 7,
    // from 40 it reaches 1.
    if (key_pressed(Key::PageUp)) move_to(max_int(cursor_ - page_length, column));
    if (key_pressed(Key::PageDown)) move_to(min_int(cursor_ + page_length, row_of(last_) * columns + column));
}

void InventoryGrid::move_to(int entry) {
    cursor_ = entry;
    top_ = top_showing(row_of(entry), row_of(top_), page_rows - 1) * columns;
}

void InventoryGrid::draw_entry(int entry, std::string_view caption, TextColours colours) const {
    print_plain(caption, 20 + column_of(entry) * 96, 12 + row_of(entry - top_) * 8, colours.foreground,
                colours.background);
}

void InventoryGrid::draw_scroll_bar() const {
    const MenuCursor rows{.cursor = row_of(cursor_),
                          .top = row_of(top_),
                          .first = row_of(first_),
                          .last = row_of(last_),
                          .page_size = page_rows - 1};
    draw_scrollbar(rows, {20, 12, 287, 168}, 0, drawing_page);
}

}  // namespace mirabolt
