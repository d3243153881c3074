// The inventory in three columns with a cursor, as the item screen and the selling screen show it. Entries
// from 0 on are inventory slots; a screen may have a row of its own above them.
#pragma once

#include <string_view>

#include "gamedata/general.h"

namespace mirabolt {

struct TextColours {
    int foreground = 0;
    int background = 0;
};

class InventoryGrid {
public:
    // `first` is 0, or -3 for a row above the slots.
    explicit InventoryGrid(int first) : first_(first), cursor_(first), top_(first) {}

    int cursor() const { return cursor_; }
    int first_shown() const { return top_; }
    int last_shown() const { return min_int(top_ + page_length - 1, last_); }

    // With the cursor sound. True when the cursor moved.
    bool move_by_arrows();
    // Page Up and Page Down, in silence.
    void turn_pages_by_keys();

    void draw_entry(int entry, std::string_view caption, TextColours colours) const;
    void draw_scroll_bar() const;

private:
    static constexpr int columns = inventory_row_length;
    static constexpr int page_rows = 21;
    static constexpr int page_length = page_rows * columns;

    void move_to(int entry);

    int first_;
    int last_ = last_inventory_slot();
    int cursor_;
    int top_;
};

}  // namespace mirabolt
