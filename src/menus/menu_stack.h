// The open menus. They do not block: the tick serves the top one and draws them all.
//
// Slots and references go stale whenever a menu opens, closes or is refreshed, which choosing an item or
// closing a menu may cause. Keep a handle across such a call.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/hook.h"
#include "gamedata/menu_records.h"

namespace mirabolt {

// Far more than any game can use: it stops a script that opens menus for ever.
constexpr int most_open_menus = 1000;

// From the bottom to the top; both always have the same size. Whoever changes a menu's items sets the
// `changed` flag of its state.
inline std::vector<MenuDefinition> open_menus;
inline std::vector<MenuCursor> open_menu_states;

// A slot of the stack, or -1 while that is empty.
inline int top_menu() {
    return size_of(open_menus) - 1;
}

// For the menus that advance the text box as they close.
inline Hook<void()> advance_text_box_hook;

// Without duplicates, a record that is open already is brought forward.
enum class MenuDuplicates { Refuse, Allow };

// Gives the handle of the menu, which is now on top. Any number that names no record opens a blank one. A
// full stack is logged, and gives 0.
int add_menu(int record, MenuDuplicates duplicates = MenuDuplicates::Refuse);

// Both log a slot that holds no menu.
void remove_menu(int slot);
void bring_menu_forward(int slot);

// From the top down.
void close_all_menus();

// Handles count from 1 and are never used twice; 0 is no menu and no item.
int assign_menu_handles(MenuDefinition& menu);
int assign_item_handle(MenuItemDefinition& item);

// Both give a slot of the stack; by record it is the topmost.
std::optional<int> find_menu_by_record(int record);
std::optional<int> find_menu_by_handle(int handle);

struct MenuItemPlace {
    int menu_slot = 0;
    int item_slot = 0;

    MenuDefinition& menu() const { return open_menus[menu_slot]; }
    MenuCursor& state() const { return open_menu_states[menu_slot]; }
    MenuItemDefinition& item() const { return menu().items[item_slot]; }
};

// These find only items that exist, and any slot number is safe.
std::optional<MenuItemPlace> find_item_by_handle(int handle);
std::optional<int> find_item_in_menu(int handle, int menu_slot);
int item_handle_at_slot(int menu_slot, int item_slot, bool visible_only);
std::optional<int> find_item_by_caption(int menu_slot, std::string_view caption, int first_slot,
                                        bool visible_only);

// All three are true when no menu is open.
bool top_menu_allows_gameplay();
bool top_menu_allows_movement();
bool no_blocking_menu();  // the main menu may be opened

// Enables and disables the items of every open menu, as the tags and the map ask.
void refresh_menu_items();

}  // namespace mirabolt
