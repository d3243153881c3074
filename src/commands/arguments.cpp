#include "commands/arguments.h"

#include "gamedata/formations.h"
#include "gamedata/general.h"
#include "world/party.h"

namespace mirabolt {

std::optional<int> check_item_arg(const Call& call, int n) {
    return call.arg_in(n, 0, record_count(Gen::LastItem) - 1, "item ID");
}

std::optional<int> check_party_slot_arg(const Call& call, int n, int lowest) {
    return call.arg_in(n, lowest, last_party_slot, "hero party slot");
}

ScriptString* check_string_arg(const Call& call, int n) {
    return check_string_arg(call.arg(n), call.name()) ? &string_registers[call.arg(n)] : nullptr;
}

std::optional<int> check_formation_arg(const Call& call, int n) {
    return call.arg_in(n, 0, record_count(Gen::LastFormation) - 1, "formation ID");
}

std::optional<FormationSlotArgs> check_formation_slot_args(const Call& call, int n) {
    const std::optional<int> formation = check_formation_arg(call, n);
    if (!formation) return std::nullopt;
    const std::optional<int> slot = call.arg_in(n + 1, 0, formation_slot_count - 1, "formation slot");
    if (!slot) return std::nullopt;
    return FormationSlotArgs{*formation, *slot};
}

}  // namespace mirabolt
