/*
 * Keeps the stack of open menus in two parallel vectors, where the last element is the top menu.
 * Each push, pop and move is done to both, so one slot number fits a menu and its cursor state.
 * Closing a menu first moves it to the top, so that removal is a plain pop. Slots shift with such
 * moves, while handles stay with their menus and items and are looked up again when needed. A
 * refresh works out which items are disabled and sorts again the menus where that changed.
 */
#include "menus/menu_stack.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "gamedata/maps.h"
#include "menus/menu_items.h"
#include "world/tags.h"
#include "world/text_box.h"

namespace mirabolt {
namespace {

int last_menu_handle = 0;
int last_item_handle = 0;

// A script that opens menus for long enough starts over at 1.
int next_handle(int& last) {
    // The remainder is taken before the addition, so the sum cannot overflow, and the result is
    // never 0, which means no handle. After int_max the remainder is 0 and the next handle is 1.
    return last = last % int_max + 1;
}

template <class Element>
void move_to_back(std::vector<Element>& elements, int index) {
    // The elements behind the moved one close up and keep their order: moving index 1 of A B C D
    // gives A C D B.
    std::rotate(elements.begin() + index, elements.begin() + index + 1, elements.end());
}

bool can_be_found(const MenuItemDefinition& item, bool visible_only) {
    return visible_only ? item.is_shown() : item.exists;
}

bool is_available(const MenuItemDefinition& item) {
    if (item.is_unselectable_caption()) return false;
    if (item.opens(SpecialScreen::MapIfAllowed) && !gmap.allows_minimap()) return false;
    if (item.opens(SpecialScreen::SaveIfAllowed) && !gmap.allows_saving()) return false;
    // An item without conditions passes, as `all_of` is true for an empty range.
    return std::ranges::all_of(item.conditions,
                               [](TagCondition condition) { return check_tag_condition(condition, true); });
}

// True when any flag changed.
bool update_disabled_flags(MenuDefinition& menu) {
    bool changed = false;
    for (MenuItemDefinition& item : menu.items) {
        const bool disabled = !is_available(item);
        // Compared before the flag is overwritten below. The loop does not stop at the first
        // change, because the remaining items need their new flags too.
        changed = changed || item.disabled != disabled;
        item.disabled = disabled;
    }
    return changed;
}

// The cursor follows its item, by the item's sort order.
void sort_again(MenuDefinition& menu, MenuCursor& state) {
    // Sorting moves the items between slots, so the sort order is noted first to recognise the
    // cursor's item afterwards. With the cursor at -1 this stays empty, equals no item's order,
    // and leaves the cursor alone.
    std::optional<int> order;
    if (is_index_of(menu.items, state.cursor)) order = menu.items[state.cursor].sort_order;
    sort_menu_items(menu.items);
    // Stops at the first item that is not shown, relying on the sort to put the shown ones in
    // front. If the cursor's item is no longer among them, the cursor keeps its slot number.
    for (int slot = 0; slot < menu_item_slot_count && menu.items[slot].is_shown(); ++slot) {
        if (menu.items[slot].sort_order == order) {
            state.cursor = slot;
            break;
        }
    }
    state.changed = true;
}

}  // namespace

int add_menu(int record, MenuDuplicates duplicates) {
    // A negative record opens a new menu every time, without a search. The search comes before the
    // check for a full stack, so a menu that is already open can be brought forward even then.
    if (record >= 0 && duplicates == MenuDuplicates::Refuse) {
        if (const auto slot = find_menu_by_record(record)) {
            bring_menu_forward(*slot);
            return open_menus.back().handle;
        }
    }
    if (size_of(open_menus) >= most_open_menus) {
        debug("add_menu: too many open menus for menu {}", record);
        return 0;
    }
    // Both vectors must have grown before the refresh, which walks them by the same slot numbers.
    // The handles come last, so the items are numbered in the order that any sorting has left them
    // in.
    open_menus.push_back(load_menu_def(record));
    open_menu_states.push_back({.active = true});
    init_menu_state(open_menu_states.back(), open_menus.back());
    refresh_menu_items();
    return assign_menu_handles(open_menus.back());
}

void remove_menu(int slot) {
    if (!is_index_of(open_menus, slot)) {
        debug("remove_menu: invalid slot {}", slot);
        return;
    }
    bring_menu_forward(slot);
    if (textbox_state.fully_shown && open_menus.back().advances_text_box) {
        // Advancing may open and close menus, this one among them.
        const int handle = open_menus.back().handle;
        advance_text_box_hook();
        const std::optional<int> new_slot = find_menu_by_handle(handle);
        // The hook has already closed this menu, so popping now would take another one. If it is
        // still open it may lie under newer menus, and has to be moved to the top again.
        if (!new_slot) return;
        bring_menu_forward(*new_slot);
    }
    open_menus.pop_back();
    open_menu_states.pop_back();
    if (!open_menu_states.empty()) open_menu_states.back().active = true;
}

void bring_menu_forward(int slot) {
    if (!is_index_of(open_menus, slot)) {
        debug("bring_menu_forward: invalid slot {}", slot);
        return;
    }
    move_to_back(open_menus, slot);
    move_to_back(open_menu_states, slot);
    open_menu_states.back().active = true;  // it takes the input now, so its cursor must show
}

// The top is looked up anew in each round, because closing one menu may open or close others.
void close_all_menus() {
    while (!open_menus.empty()) remove_menu(top_menu());
}

// Menus and items count separately, so a menu and an item may carry the same number. A handle must
// be looked up with the function for its own kind.
int assign_menu_handles(MenuDefinition& menu) {
    for (MenuItemDefinition& item : menu.items) assign_item_handle(item);
    return menu.handle = next_handle(last_menu_handle);
}

int assign_item_handle(MenuItemDefinition& item) {
    return item.handle = item.exists ? next_handle(last_item_handle) : 0;
}

std::optional<int> find_menu_by_record(int record) {
    for (int slot = top_menu(); slot >= 0; --slot) {
        if (open_menus[slot].record == record) return slot;
    }
    return std::nullopt;
}

std::optional<int> find_menu_by_handle(int handle) {
    for (int slot = 0; slot <= top_menu(); ++slot) {
        if (open_menus[slot].handle == handle) return slot;
    }
    return std::nullopt;
}

std::optional<MenuItemPlace> find_item_by_handle(int handle) {
    for (int menu_slot = 0; menu_slot <= top_menu(); ++menu_slot) {
        if (const auto slot = find_item_in_menu(handle, menu_slot)) return MenuItemPlace{menu_slot, *slot};
    }
    return std::nullopt;
}

std::optional<int> find_item_in_menu(int handle, int menu_slot) {
    if (!is_index_of(open_menus, menu_slot)) return std::nullopt;
    for (int slot = 0; slot < menu_item_slot_count; ++slot) {
        const MenuItemDefinition& item = open_menus[menu_slot].items[slot];
        // Slots without an item carry handle 0, so without the test for `exists` a search for 0
        // would find one of them.
        if (item.exists && item.handle == handle) return slot;
    }
    return std::nullopt;
}

int item_handle_at_slot(int menu_slot, int item_slot, bool visible_only) {
    if (!is_index_of(open_menus, menu_slot) || !in_range(item_slot, 0, menu_item_slot_count - 1)) return 0;
    const MenuItemDefinition& item = open_menus[menu_slot].items[item_slot];
    return can_be_found(item, visible_only) ? item.handle : 0;
}

std::optional<int> find_item_by_caption(int menu_slot, std::string_view caption, int first_slot,
                                        bool visible_only) {
    if (!is_index_of(open_menus, menu_slot)) return std::nullopt;
    const MenuDefinition& menu = open_menus[menu_slot];
    for (int slot = max_int(first_slot, 0); slot < menu_item_slot_count; ++slot) {
        const MenuItemDefinition& item = menu.items[slot];
        // Compares the caption as the player reads it, after expansion and cutting: with
        // `max_chars` 5, "Inven" may match where "Inventory" does not. To find the next item with
        // the same caption, search again from the slot after this one.
        if (can_be_found(item, visible_only) && menu_item_caption(item, menu) == caption) return slot;
    }
    return std::nullopt;
}

bool top_menu_allows_gameplay() {
    return open_menus.empty() || open_menus.back().allows_gameplay;
}

bool top_menu_allows_movement() {
    return open_menus.empty() || !open_menus.back().suspends_player;
}

bool no_blocking_menu() {
    // Looks at every open menu, unlike the two questions above, which ask only the top one.
    return std::ranges::none_of(open_menus, [](const MenuDefinition& menu) {
        return menu.record == main_menu_record || menu.prevents_main_menu;
    });
}

void refresh_menu_items() {
    for (int slot = 0; slot <= top_menu(); ++slot) {
        if (update_disabled_flags(open_menus[slot])) sort_again(open_menus[slot], open_menu_states[slot]);
    }
}

}  // namespace mirabolt
