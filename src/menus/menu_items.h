// The items of one menu: what each says, how many show, and where the cursor may be among them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/menu_records.h"

namespace mirabolt {

// Scripts can make far longer strings, but every caption of every open menu is worked out in each tick.
constexpr int longest_script_caption = 1000;

// As the player reads it: with a stand-in for an empty caption, embed codes expanded, and cut to fit.
std::string menu_item_caption(const MenuItemDefinition& item, const MenuDefinition& menu);

// Which of the two `SpecialScreen::TeamOrOrder` stands for in this game.
SpecialScreen team_or_order_screen();

// Empty for a number that names no screen.
std::string special_screen_caption(SpecialScreen screen, bool edit_mode = false);

// In edit mode the row for a new item counts too.
int count_shown_menu_items(const MenuDefinition& menu);

std::optional<int> first_free_menu_item(const MenuDefinition& menu);

// Gives the item's slot; a full menu is logged. The caller gives the item its handle.
std::optional<int> append_menu_item(MenuDefinition& menu, std::string_view caption,
                                    MenuItemType type = MenuItemType::Caption, int subtype = 0);

// Fits the cursor and the view to the items that are shown.
void init_menu_state(MenuCursor& state, const MenuDefinition& menu);

}  // namespace mirabolt
