// The argument checks that the families of commands share. Each takes the number of an argument, and gives
// what it names or logs why it names nothing:
//
//     if (const auto item = check_item_arg(call, 0)) ...
#pragma once

#include <optional>

#include "commands/call.h"
#include "gamedata/general.h"
#include "menus/menu_stack.h"
#include "script/strings.h"

namespace mirabolt {

std::optional<int> check_item_arg(const Call& call, int n);

// What some commands take in place of a party slot, and in place of the number of one of several finds.
constexpr int whole_party = -1;
constexpr int count_them = -1;

std::optional<int> check_party_slot_arg(const Call& call, int n, int lowest = 0);

ScriptString* check_string_arg(const Call& call, int n);

// Gives the menu's slot of the stack. What is logged is the slot found, -1, rather than the handle.
std::optional<int> check_menu_handle_arg(const Call& call, int n);

// An item that no open menu has is logged as a menu that was not found.
std::optional<MenuItemPlace> check_menu_item_handle_arg(const Call& call, int n);
bool check_menu_item_place(const Call& call, MenuItemPlace place);

std::optional<int> check_formation_arg(const Call& call, int n);

struct FormationSlotArgs {
    int formation;
    int slot;
};

// The slot is the argument after the formation.
std::optional<FormationSlotArgs> check_formation_slot_args(const Call& call, int n);

// For any other kind of record, given the word of `gen` that holds the last one.
std::optional<int> check_record_arg(const Call& call, int n, Gen last, std::string_view what);

// The commands that use these log nothing.

std::optional<int> record_arg(const Call& call, int n, Gen last);
std::optional<int> party_slot_arg(const Call& call, int n);
int clamped_party_slot_arg(const Call& call, int n);

// Scripts count save slots from 1.
std::optional<int> save_slot_arg(const Call& call, int n);

}  // namespace mirabolt
