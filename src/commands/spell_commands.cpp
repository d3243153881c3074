// The commands for the spells that heroes know, and for casting them. Scripts name a spell as the files do:
// the attack + 1, with 0 for none. The level at which one is learnt is given the same way.

#include <algorithm>

#include "commands/arguments.h"
#include "commands/families.h"
#include "engine/base/debug_log.h"
#include "menus/menu_attacks.h"
#include "world/spell_lists.h"

namespace mirabolt {
namespace {

// Negative numbers stay negative, so that they match nothing.
int attack_arg(const Call& call) {
    // The script's 5 is attack 4, and its 0 becomes -1. Saturating matters for the lowest int,
    // which can't be lowered further without overflow.
    return saturating_sub(call.arg(1), 1);
}

// An argument of 0 means that no level was given, and the result is empty. A 3 stands for level 2.
std::optional<int> learn_level_arg(const Call& call) {
    return call.flag(2) ? std::optional(saturating_sub(call.arg(2), 1)) : std::nullopt;
}

void teach_spell(Call& call) {
    call.answer_truth(trylearn(clamped_party_slot_arg(call, 0), attack_arg(call), learn_level_arg(call)));
}

// The slot is clamped and so always valid, but it may be empty. Then the failure is logged and the
// script gets no answer, neither true nor false.
void can_learn(Call& call) {
    const int slot = clamped_party_slot_arg(call, 0);
    if (heroes[slot].occupied()) {
        call.answer_truth(can_learn_spell(heroes[slot], attack_arg(call), learn_level_arg(call)));
    } else {
        debug("can learn spell: fail on empty party slot {}", slot);
    }
}

// The search goes on after a match, so every copy in every list of the hero is removed. True is
// answered only if something matched. Entries are compared in the script's form: an entry holding
// attack 4 matches an argument of 5.
void forget_spell(Call& call) {
    for (KnownSpells& list : heroes[clamped_party_slot_arg(call, 0)].spell) {
        for (std::optional<int>& spell : list) {
            if (to_plus_one(spell) != call.arg(1)) continue;
            spell.reset();
            call.answer_truth(true);
        }
    }
}

// The attack is wrapped in an optional that always holds a value, so empty entries never match it.
// An argument of 0 looks for -1 and not for an empty place.
void knows_spell(Call& call) {
    const auto holds_it = [&](const KnownSpells& list) {
        return std::ranges::count(list, std::optional(attack_arg(call))) > 0;
    };
    call.answer_truth(std::ranges::any_of(heroes[clamped_party_slot_arg(call, 0)].spell, holds_it));
}

// By party slot, list and place; null when there is no such entry.
std::optional<int>* spell_entry_args(const Call& call) {
    // The result points into the hero's own lists, which lets write_spell change the entry in
    // place. All three numbers must be in range before anything is indexed.
    const std::optional<int> slot = party_slot_arg(call, 0);
    const std::optional<int> list = call.arg_in(1, 0, spell_list_count - 1);
    const std::optional<int> place = call.arg_in(2, 0, spells_per_list - 1);
    return slot && list && place ? &heroes[*slot].spell[*list][*place] : nullptr;
}

// An empty entry is answered as 0, while a place that doesn't exist gives no answer.
void read_spell(Call& call) {
    if (const auto* spell = spell_entry_args(call)) call.answer(to_plus_one(*spell));
}

void write_spell(Call& call) {
    auto* spell = spell_entry_args(call);
    // 0 empties the entry and 5 stores attack 4; negative numbers are ignored. The entry is
    // written directly, without the learning step that teach_spell goes through.
    if (spell && call.arg(3) >= 0) *spell = from_plus_one(call.arg(3));
}

constexpr Command knowing[] = {
    {127, "teach spell", teach_spell},   {132, "can learn spell", can_learn},
    {128, "forget spell", forget_spell}, {131, "knows spell", knows_spell},

    {129, "read spell", read_spell},     {130, "write spell", write_spell},
};

// The level is looked at only once the slot has passed. Both level MP commands go through the
// pointer, one to read and the other to write.
int* check_level_mp_args(const Call& call) {
    const std::optional<int> slot = check_party_slot_arg(call, 0);
    if (!slot) return nullptr;
    const std::optional<int> level = call.arg_in(1, 0, spell_level_count - 1, "mp level");
    return level ? &heroes[*slot].lmp[*level] : nullptr;
}

void get_level_mp(Call& call) {
    if (const int* points = check_level_mp_args(call)) call.answer(*points);
}

void set_level_mp(Call& call) {
    if (int* points = check_level_mp_args(call)) *points = call.arg(2);
}

// This one takes the attack's plain number.
void outside_battle_cure(Call& call) {
    const std::optional<int> attack = check_record_arg(call, 0, Gen::LastAttack, "attack ID");
    // The checks stop at the first that fails. Argument 1 must be a party slot, while argument 2
    // may also be whole_party.
    if (!attack || !check_party_slot_arg(call, 1) || !check_party_slot_arg(call, 2, whole_party)) return;

    const int target = call.arg(2);
    // For the whole party the aim carries the number of targets that this attack has in the menu;
    // otherwise it carries the one slot.
    MenuAim aim = target == whole_party ? MenuAim{.spread = count_menu_targets(attack)} : MenuAim{target};
    call.answer_truth(use_attack_in_menu(*attack, aim, call.arg(1)));
}

constexpr Command casting[] = {
    {287, "get level mp", get_level_mp},
    {288, "set level mp", set_level_mp},
    {304, "outside battle cure", outside_battle_cure},
};

}  // namespace

const CommandTable spell_commands = knowing;
const CommandTable casting_commands = casting;

}  // namespace mirabolt
