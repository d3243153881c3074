// The commands for the inventory and the party's money.

#include "commands/arguments.h"
#include "commands/families.h"
#include "world/inventory.h"

namespace mirabolt {
namespace {

void give_item(Call& call) {
    if (const auto item = check_item_arg(call, 0)) get_item(*item, call.arg(1));
}

void take_item(Call& call) {
    if (const auto item = check_item_arg(call, 0)) delete_item(*item, call.arg(1));
}

// Unlike a text box, a script can put the party in debt.
void get_money(Call& call) {
    gold = saturating_add(gold, call.arg(0));
}

constexpr Command commands[] = {
    {17, "get item", give_item},
    {18, "delete item", take_item},
    {82, "inventory", [](Call& call) { call.answer(count_item(call.arg(0))); }},

    {20, "get money", get_money},
    {21, "lose money", [](Call& call) { gold = max_int(saturating_sub(gold, call.arg(0)), 0); }},
    {22, "pay money", [](Call& call) { call.answer_negative_truth(try_pay(call.arg(0))); }},
    {249, "party money", [](Call& call) { call.answer(gold); }},
    {250, "set money", [](Call& call) { gold = call.arg_in(0, 0, int_max).value_or(gold); }},
};

}  // namespace

const CommandTable item_commands = commands;

}  // namespace mirabolt
