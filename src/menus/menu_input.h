// The player's use of the top menu, and what each kind of item does when it is chosen.
#pragma once

#include "gamedata/menu_records.h"
#include "script/instances.h"

namespace mirabolt {

// The menus' share of a tick: brings all of them up to date, then serves the top one.
void serve_menus();

// With the accept sound.
void open_main_menu();

void menu_input_tick();

// True when the cursor or the view moved.
bool menu_cursor_keys(MenuCursor& state);

// True when the item counts as used. The action may close the item's menu, and the item with it. The
// player's choice starts a script as an interruption, a script's as a call.
bool activate_menu_item(const MenuItemDefinition& item, StartAs manner);

}  // namespace mirabolt
