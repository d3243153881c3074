// The commands for what heroes wear and wield. Scripts count the equipment slots from 1, the weapon's.

#include "commands/arguments.h"
#include "commands/families.h"
#include "world/equipment.h"
#include "world/tags.h"

namespace mirabolt {
namespace {

int equipment_slot_arg(const Call& call) {
    // A missing argument counts as 0 and is raised to 1, so it means the weapon's slot, 0. One
    // that is too high means the last slot.
    return clamp_int(call.arg(1), 1, equipment_slot_count) - 1;
}

void unequip(Call& call) {
    if (const auto slot = party_slot_arg(call, 0)) {
        unequip_item(*slot, equipment_slot_arg(call));
        // Has to follow the change, so that the tags are worked out from the new equipment.
        refresh_item_tags();
    }
}

void force_equip(Call& call) {
    // The arguments are hero, equipment slot, item. Both checks come before any change, which is
    // why the raw arguments can be used below.
    if (!check_party_slot_arg(call, 0) || !check_item_arg(call, 2)) return;
    change_equipment(call.arg(2), call.arg(0), equipment_slot_arg(call));
    refresh_item_tags();
}

void get_default_weapon(Call& call) {
    if (const auto slot = party_slot_arg(call, 0)) call.answer_found(heroes[*slot].stats.default_weapon);
}

void change_default_weapon(Call& call) {
    if (check_party_slot_arg(call, 0) && check_item_arg(call, 1))
        set_default_weapon(call.arg(0), call.arg(1));
}

constexpr Command changes[] = {
    {23, "unequip", unequip},
    {24, "force equip", force_equip},
    {55, "get default weapon", get_default_weapon},
    {56, "set default weapon", change_default_weapon},
};

void equip_where(Call& call) {
    if (!check_item_arg(call, 1) || !check_party_slot_arg(call, 0)) return;
    const ItemDef item = loaditemdata(call.arg(1));
    const std::optional<int> hero = heroes[call.arg(0)].id;
    // Slots are answered from 1, the weapon's. That leaves 0, the answer when none is given, for
    // an empty party slot or a hero who cannot wear the item.
    if (hero && item.can_be_equipped_by(*hero)) call.answer(to_plus_one(item.equipment_slot));
}

void check_equipment(Call& call) {
    if (const auto slot = party_slot_arg(call, 0)) {
        // A party slot out of range leaves the answer at 0, rather than the -1 that answer_found
        // gives for nothing.
        call.answer_found(heroes[*slot].eqstuff[equipment_slot_arg(call)]);
    }
}

constexpr Command queries[] = {
    {60, "equip where", equip_where},
    {91, "check equipment", check_equipment},
};

}  // namespace

const CommandTable equipment_commands = changes;
const CommandTable equipment_query_commands = queries;

}  // namespace mirabolt
