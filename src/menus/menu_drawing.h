// Laying out and drawing a menu. Nothing is cached, and any number that a script wrote into it is safe.
#pragma once

#include <string_view>

#include "engine/graphics/pages.h"
#include "gamedata/menu_records.h"

namespace mirabolt {

// Works out the menu's `box`.
void layout_menu(MenuDefinition& menu);

// How far from the start of something of that size its anchor lies.
int anchor_offset(MenuAlign anchor, int size);

// Where a caption is drawn in a menu that has been laid out. Row 0 is the first one shown.
PixelOffset menu_item_x(const MenuDefinition& menu, std::string_view caption, int row);

// Also lays the menu out, and blinks its cursor.
void draw_menu(MenuDefinition& menu, MenuCursor& state, Page page);
void draw_menu_scrollbar(const MenuCursor& state, const MenuDefinition& menu, Page page);

// From the bottom of the stack to the top.
void draw_open_menus(Page page);

}  // namespace mirabolt
