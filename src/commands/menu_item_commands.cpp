// The commands for the items of open menus. Scripts hold an item by its handle.

#include <algorithm>
#include <utility>

#include "commands/arguments.h"
#include "commands/families.h"
#include "engine/base/debug_log.h"
#include "gamedata/widgets.h"
#include "menus/menu_input.h"
#include "menus/menu_items.h"

namespace mirabolt {
namespace {

// Gives the handler the place of the item that the first argument names.
template <void (*handler)(Call&, MenuItemPlace)>
void with_item(Call& call) {
    // The handle is looked up afresh at each call, since an item's slot changes when items are
    // sorted, swapped or deleted. Without a match the handler does not run.
    if (const auto place = check_menu_item_handle_arg(call, 0)) handler(call, *place);
}

// Adding, deleting and changing.

// A new item must neither jump up when the menu is next sorted, nor lie behind a hidden one meanwhile.
void place_last(MenuItemSlots& items, MenuItemDefinition& new_item) {
    // Hidden items count too, as long as they exist: with sort orders 0, 4 and 2 in the menu, a
    // new item that starts at 0 gets 4.
    for (const MenuItemDefinition& item : items) {
        if (item.exists) new_item.sort_order = max_int(new_item.sort_order, item.sort_order);
    }
    const auto gap = std::ranges::find_if_not(items, &MenuItemDefinition::is_shown);
    // With a shown item in slot 0, a hidden one in 1 and the new one in 2, the last two change
    // places. The address test leaves the new item alone when the first gap is itself or lies
    // after it. After the swap, new_item refers to the hidden item, so nothing may use it as the
    // new one any more.
    if (gap != items.end() && &*gap < &new_item) std::swap(*gap, new_item);
}

void add_menu_item(Call& call) {
    const std::optional<int> menu_slot = check_menu_handle_arg(call, 0);
    if (!menu_slot) return;
    MenuDefinition& menu = open_menus[*menu_slot];
    // The item starts with an empty caption. A full menu yields no slot, and the script then gets
    // no answer, only a line in the log.
    const std::optional<int> slot = append_menu_item(menu, "");
    if (!slot) {
        debug("add menu item: failed. menu {} is full", *menu_slot);
        return;
    }
    // The handle must be given before place_last, which may move the new item out of this slot. It
    // is part of the item and so travels with it.
    call.answer(assign_item_handle(menu.items[*slot]));
    place_last(menu.items, menu.items[*slot]);
    open_menu_states[*menu_slot].changed = true;
}

void delete_menu_item(Call&, MenuItemPlace place) {
    clear_menu_item(place.item());
    // Sorting can bring another item into the slot that place names, so place.item() must not be
    // used as the deleted item after this.
    sort_menu_items(place.menu().items);
    place.state().changed = true;
}

void swap_menu_items(Call& call, MenuItemPlace place) {
    if (const auto other = check_menu_item_handle_arg(call, 1)) {
        // Whole definitions change places, handles and sort orders included, so each handle still
        // names the same item afterwards. The two items may lie in different menus, which is why
        // both states are marked as changed.
        std::swap(place.item(), other->item());
        place.state().changed = other->state().changed = true;
    }
}

void read_field(Call& call, MenuItemPlace place) {
    call.answer(read_menu_item_int(place.item(), call.arg(1)));
}

void write_field(Call& call, MenuItemPlace place) {
    write_menu_item_int(place.item(), call.arg(1), call.arg(2));
    place.state().changed = true;
}

void get_caption(Call& call, MenuItemPlace place) {
    if (ScriptString* string = check_string_arg(call, 1)) {
        // The text comes from menu_item_caption, which is also given the menu, so it need not
        // equal the caption stored in the item.
        set_script_string(*string, menu_item_caption(place.item(), place.menu()));
    }
}

void set_caption(Call& call, MenuItemPlace place) {
    if (const ScriptString* string = check_string_arg(call, 1)) {
        // Anything beyond longest_script_caption is cut off; a shorter or empty string is taken
        // whole.
        place.item().caption = string->text.substr(0, longest_script_caption);
        place.state().changed = true;
    }
}

// Finding.

void menu_item_by_slot(Call& call) {
    if (const auto menu_slot = check_menu_handle_arg(call, 0)) {
        call.answer(item_handle_at_slot(*menu_slot, call.arg(1), call.flag(2)));
    }
}

template <int step>
void neighbouring_item(Call& call, MenuItemPlace place) {
    // Neighbours go by slot number. From slot 0, the step back asks for slot -1, so
    // item_handle_at_slot has to accept numbers outside the menu.
    call.answer(item_handle_at_slot(place.menu_slot, place.item_slot + step, call.flag(1)));
}

void find_menu_item_caption(Call& call) {
    const ScriptString* caption = check_string_arg(call, 1);
    if (caption == nullptr) return;
    const int menu_slot = find_menu_by_handle(call.arg(0)).value_or(-1);
    // The search begins just after the item in argument 2: if that is in slot 2, it begins at 3.
    // If the menu has no such item it begins at 0, so a script can pass the last match again to
    // find the next one.
    const int first_slot = to_plus_one(find_item_in_menu(call.arg(2), menu_slot));
    // This must stay ahead of the search and of the indexing of open_menus below, because
    // menu_slot is -1 when no open menu has the handle.
    if (!check_menu_item_place(call, {menu_slot, first_slot})) return;

    if (const auto slot = find_item_by_caption(menu_slot, caption->text, first_slot, call.flag(3))) {
        call.answer(open_menus[menu_slot].items[*slot].handle);
    }
}

void menu_item_slot(Call& call, MenuItemPlace place) {
    // Good only for the moment: sorting, swapping or deleting can move the item, while its handle
    // stays the same.
    call.answer(place.item_slot);
}

void parent_menu(Call& call, MenuItemPlace place) {
    call.answer(place.menu().handle);
}

// Choosing.

void selected_menu_item(Call& call) {
    if (const auto menu_slot = check_menu_handle_arg(call, 0)) {
        // The cursor is kept as a slot number, so it is turned into a handle here.
        call.answer(item_handle_at_slot(*menu_slot, open_menu_states[*menu_slot].cursor, true));
    }
}

// The view follows here, because a menu that takes no input never scrolls by itself.
void select_menu_item(Call&, MenuItemPlace place) {
    // A hidden item is ignored, and the cursor stays where it was.
    if (!place.item().is_shown()) return;
    MenuCursor& state = place.state();
    // The state is set up first, so that the cursor written next is not overwritten by it. The top
    // row comes last, since it depends on both the cursor and the page size.
    init_menu_state(state, place.menu());
    state.cursor = place.item_slot;
    state.top = top_showing(state.cursor, state.top, state.page_size);
}

void use_menu_item(Call&, MenuItemPlace place) {
    // Acts on the item named, wherever the menu's cursor is, and does not move the cursor there
    // first.
    activate_menu_item(place.item(), StartAs::Call);
}

constexpr Command commands[] = {
    {283, "add menu item", add_menu_item},
    {284, "delete menu item", with_item<delete_menu_item>},
    {299, "swap menu items", with_item<swap_menu_items>},
    {277, "read menu item int", with_item<read_field>},
    {278, "write menu item int", with_item<write_field>},
    {285, "get menu item caption", with_item<get_caption>},
    {286, "set menu item caption", with_item<set_caption>},

    {292, "menu item by slot", menu_item_by_slot},
    {293, "previous menu item", with_item<neighbouring_item<-1>>},
    {294, "next menu item", with_item<neighbouring_item<1>>},
    {300, "find menu item caption", find_menu_item_caption},
    {303, "menu item slot", with_item<menu_item_slot>},
    {297, "parent menu", with_item<parent_menu>},

    {295, "selected menu item", selected_menu_item},
    {296, "select menu item", with_item<select_menu_item>},
    {432, "use menu item", with_item<use_menu_item>},
};

}  // namespace

const CommandTable menu_item_commands = commands;

}  // namespace mirabolt
