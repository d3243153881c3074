/*
 * Turns the raw numbers of a script call into indexes that are in range, or into nothing. The
 * functions named check_ pass on a word for the argument, with which a bad value is logged; the
 * others use the silent form of arg_in or clamp. Handles are first looked up in the open menus,
 * and the slot found then goes through the same range check as any other number.
 */
#include "commands/arguments.h"

#include "gamedata/formations.h"
#include "gamedata/text_utilities.h"
#include "world/party.h"
#include "world/saved_games.h"

namespace mirabolt {
namespace {

// Lies below every slot, so a failed lookup is bound to fail the range check after it and is
// logged there.
constexpr int not_found = -1;

bool check_menu_slot(const Call& call, int slot) {
    return check_arg_range(slot, 0, top_menu(), call.name(), "menu handle");
}

}  // namespace

std::optional<int> check_item_arg(const Call& call, int n) {
    return check_record_arg(call, n, Gen::LastItem, "item ID");
}

std::optional<int> check_party_slot_arg(const Call& call, int n, int lowest) {
    return call.arg_in(n, lowest, last_party_slot, "hero party slot");
}

ScriptString* check_string_arg(const Call& call, int n) {
    // Points at the register itself, so what a command writes through it changes the script's
    // string.
    return check_string_arg(call.arg(n), call.name()) ? &string_registers[call.arg(n)] : nullptr;
}

std::optional<int> check_menu_handle_arg(const Call& call, int n) {
    const std::optional<int> slot = find_menu_by_handle(call.arg(n));
    return check_menu_slot(call, slot.value_or(not_found)) ? slot : std::nullopt;
}

std::optional<MenuItemPlace> check_menu_item_handle_arg(const Call& call, int n) {
    const std::optional<MenuItemPlace> place = find_item_by_handle(call.arg(n));
    return check_menu_item_place(call, place.value_or(MenuItemPlace{not_found, not_found})) ? place
                                                                                            : std::nullopt;
}

bool check_menu_item_place(const Call& call, MenuItemPlace place) {
    // The menu is tested first. A place of -1, -1 fails there and is logged once, without a second
    // entry for the item.
    return check_menu_slot(call, place.menu_slot) &&
           check_arg_range(place.item_slot, 0, menu_item_slot_count - 1, call.name(), "menu item handle");
}

std::optional<int> check_formation_arg(const Call& call, int n) {
    return check_record_arg(call, n, Gen::LastFormation, "formation ID");
}

std::optional<FormationSlotArgs> check_formation_slot_args(const Call& call, int n) {
    const std::optional<int> formation = check_formation_arg(call, n);
    if (!formation) return std::nullopt;
    const std::optional<int> slot = call.arg_in(n + 1, 0, formation_slot_count - 1, "formation slot");
    // Stops at the first bad argument, so a bad formation hides a bad slot from the log.
    if (!slot) return std::nullopt;
    return FormationSlotArgs{*formation, *slot};
}

std::optional<int> check_record_arg(const Call& call, int n, Gen last, std::string_view what) {
    // Records count from 0: ten of them allow 0 to 9.
    return call.arg_in(n, 0, record_count(last) - 1, what);
}

std::optional<int> record_arg(const Call& call, int n, Gen last) {
    return call.arg_in(n, 0, record_count(last) - 1);
}

std::optional<int> party_slot_arg(const Call& call, int n) {
    return call.arg_in(n, 0, last_party_slot);
}

int clamped_party_slot_arg(const Call& call, int n) {
    return clamp_int(call.arg(n), 0, last_party_slot);
}

std::optional<int> save_slot_arg(const Call& call, int n) {
    // A missing or bad argument becomes 0, which from_plus_one turns into nothing, while a
    // script's slot 1 becomes 0.
    return from_plus_one(call.arg_in(n, 1, script_save_slot_count).value_or(0));
}

}  // namespace mirabolt
