// The commands for who is in the party, and where.

#include "commands/arguments.h"
#include "commands/families.h"
#include "gamedata/global_texts.h"
#include "menus/screens.h"
#include "world/party.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

// The last slots of the reserve stay free for heroes who are swapped out.
constexpr SlotRange joining_slots{0, 37};

// Script numbers are pulled to the nearer end of 0..59 instead of being refused: 75 reaches
// remove_party_hero as 59, and -3 as 0.
constexpr int last_deletable_hero = 59;

// Both lookups are made before anything changes, so an unknown hero or a lack of room within
// joining_slots leaves the party as it was, and no answer is given.
void add_hero(Call& call) {
    const std::optional<int> hero = record_arg(call, 0, Gen::LastHero);
    const std::optional<int> slot = find_empty_slot(joining_slots);
    if (!hero || !slot) return;
    add_party_hero(*hero, *slot);
    // Must follow the adding, since the walkabouts are reloaded for the party as it now stands.
    reload_party_walkabouts();
}

// Positions out of range are clamped, so a wrong number still names a slot. Two numbers below the
// range both end on the lowest slot, and it is swapped with itself.
void swap_by_position(Call& call) {
    swap_party_slots(clamped_party_slot_arg(call, 0), clamped_party_slot_arg(call, 1));
}

constexpr Command changes[] = {
    {66, "add hero", add_hero},
    {67, "delete hero",
     [](Call& call) { remove_party_hero(clamp_int(call.arg(0), 0, last_deletable_hero)); }},
    {68, "swap out hero", [](Call& call) { swap_out_hero(call.arg(0)); }},
    {69, "swap in hero", [](Call& call) { swap_in_hero(call.arg(0)); }},
    {89, "swap by position", swap_by_position},
};

void room_in_active_party(Call& call) {
    call.answer(active_slot_count - count_party_heroes(active_slots));
}

// A bad slot and an empty one look the same to the script: both reach answer_found without a hero.
// The slot is tested first so that heroes is never indexed by a bad number.
void hero_by_slot(Call& call) {
    const std::optional<int> slot = party_slot_arg(call, 0);
    call.answer_found(slot ? heroes[*slot].id : std::nullopt);
}

void pick_hero(Call& call) {
    call.answer_found(pick_hero_menu(global_text(texts::which_hero), LoneHero::AskAnyway));
}

// The order of the test matters: the slot has to be known before the hero in it can be looked at.
// An empty slot opens no prompt.
void rename_hero_by_slot(Call& call) {
    const std::optional<int> slot = check_party_slot_arg(call, 0);
    if (slot && heroes[*slot].occupied()) rename_hero_prompt(*slot);
}

// "leader" falls back to 0 when no hero has rank 0, whereas "hero by rank" hands the missing hero
// to answer_found.
constexpr Command queries[] = {
    {19, "leader", [](Call& call) { call.answer(hero_id_by_rank(0).value_or(0)); }},
    {31, "rank in caterpillar", [](Call& call) { call.answer_found(rank_in_caterpillar(call.arg(0))); }},
    {70, "room in active party", room_in_active_party},
    {90, "find hero", [](Call& call) { call.answer_found(find_party_hero(call.arg(0))); }},
    {133, "hero by slot", hero_by_slot},
    {134, "hero by rank", [](Call& call) { call.answer_found(hero_id_by_rank(call.arg(0))); }},

    {71, "lock hero", [](Call& call) { set_hero_locked(call.arg(0), true); }},
    {72, "unlock hero", [](Call& call) { set_hero_locked(call.arg(0), false); }},
    {145, "pick hero", pick_hero},
    {146, "rename hero by slot", rename_hero_by_slot},
};

}  // namespace

// A const at namespace scope has internal linkage unless declared extern earlier, so other files
// can reach this table only through such a declaration in an included header.
const CommandTable party_commands = changes;
const CommandTable party_query_commands = queries;

}  // namespace mirabolt
