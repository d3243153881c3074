// The commands that open, close, find and change whole menus. Scripts hold a menu by its handle.

#include "commands/arguments.h"
#include "commands/families.h"

namespace mirabolt {
namespace {

// Gives the handler the stack slot of the menu that the first argument names.
template <void (*handler)(Call&, int slot)>
void with_menu(Call& call) {
    if (const auto slot = check_menu_handle_arg(call, 0)) handler(call, *slot);
}

std::optional<int> check_menu_record_arg(const Call& call) {
    return check_record_arg(call, 0, Gen::LastMenu, "menu ID");
}

int handle_at(int slot) {
    return is_index_of(open_menus, slot) ? open_menus[slot].handle : 0;
}

// A main menu that is open already stays where it is in the stack.
void main_menu(Call&) {
    if (!find_menu_by_record(main_menu_record)) add_menu(main_menu_record);
}

void open_menu(Call& call) {
    const MenuDuplicates duplicates = call.flag(1) ? MenuDuplicates::Allow : MenuDuplicates::Refuse;
    if (const auto record = check_menu_record_arg(call)) call.answer(add_menu(*record, duplicates));
}

// It lets the game go on, or the script could never fill it.
void create_menu(Call& call) {
    const int handle = add_menu(blank_menu_record);
    if (handle != 0) open_menus.back().allows_gameplay = true;
    call.answer(handle);
}

void close_menu(Call&, int slot) {
    remove_menu(slot);
}

void bring_forward(Call&, int slot) {
    bring_menu_forward(slot);
}

template <int step>
void neighbouring_menu(Call& call, int slot) {
    call.answer(handle_at(slot + step));
}

void find_menu_id(Call& call) {
    const std::optional<int> record = check_menu_record_arg(call);
    if (!record) return;
    if (const auto slot = find_menu_by_record(*record)) call.answer(handle_at(*slot));
}

void get_menu_id(Call& call, int slot) {
    call.answer(open_menus[slot].record);
}

void read_field(Call& call, int slot) {
    call.answer(read_menu_int(open_menus[slot], call.arg(1)));
}

void write_field(Call& call, int slot) {
    write_menu_int(open_menus[slot], call.arg(1), call.arg(2));
    open_menu_states[slot].changed = true;  // the number of rows may have
}

constexpr Command commands[] = {
    {267, "main menu", main_menu},
    {274, "open menu", open_menu},
    {279, "create menu", create_menu},
    {280, "close menu", with_menu<close_menu>},
    {282, "bring menu forward", with_menu<bring_forward>},

    {281, "top menu", [](Call& call) { call.answer(handle_at(top_menu())); }},
    {289, "bottom menu", [](Call& call) { call.answer(handle_at(0)); }},
    {290, "previous menu", with_menu<neighbouring_menu<-1>>},
    {291, "next menu", with_menu<neighbouring_menu<1>>},
    {301, "find menu ID", find_menu_id},
    {298, "get menu ID", with_menu<get_menu_id>},
    {302, "menu is open",
     [](Call& call) { call.answer_truth(find_menu_by_handle(call.arg(0)).has_value()); }},

    {275, "read menu int", with_menu<read_field>},
    {276, "write menu int", with_menu<write_field>},
};

}  // namespace

const CommandTable menu_commands = commands;

}  // namespace mirabolt
