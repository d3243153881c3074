// The scroll bar at the right edge of a menu or a list. It shows only when there is something to scroll.
#pragma once

#include "engine/graphics/pages.h"
#include "gamedata/menu_records.h"

namespace mirabolt {

// `last_entry` counts from 0 at the state's first entry. Any numbers are safe.
void draw_scrollbar(const MenuCursor& state, const MenuRectangle& area, int last_entry, int box_style,
                    Page page);

// For the entries from the state's first to its last; within `area`, or else the whole screen.
void draw_scrollbar(const MenuCursor& state, const MenuRectangle& area, int box_style, Page page);
void draw_scrollbar(const MenuCursor& state, int box_style, Page page);

}  // namespace mirabolt
