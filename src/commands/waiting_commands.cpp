// The commands with which a script waits, and those that switch parts of the map engine off and on.

#include "commands/families.h"
#include "engine/backend/keys.h"
#include "gamedata/general.h"
#include "script/errors.h"
#include "world/hero_movement.h"
#include "world/npcs.h"

namespace mirabolt {
namespace {

// A script's call here either makes the script wait or switches a part of the map engine off or
// on. All waits pass through this function: if the condition holds, the script enters a wait state
// with argument 0 as what it waits for, and otherwise it carries on at once. The handlers use the
// condition to turn away arguments that could not be waited for. The wait is then ended by
// `test_wait`, which checks once a tick. Suspending and resuming only set a flag for the part and
// never wait.
void wait_if(Call& call, bool condition) {
    if (condition) call.enter_wait_state(call.arg(0));
}

void wait_always(Call& call) {
    wait_if(call, true);
}

// A number that is no walking hero causes no wait.
void wait_for_hero(Call& call) {
    wait_if(call, is_index_of(hero_walk_x, call.arg(0)));
}

// No key has scancode 0.
void wait_for_scancode(Call& call) {
    wait_if(call, call.arg_in(0, 1, scancode_count - 1, "scancode").has_value());
}

// One range covers both ways of naming an NPC: it runs from the reference of the last instance up
// to the last definition. Whether such an NPC is present isn't tested here; if none is found,
// `test_wait` counts it as still and the wait ends.
void wait_for_npc(Call& call) {
    wait_if(call, in_range(call.arg(0), npc_reference(npc_instance_count - 1), npc_definition_count - 1));
}

// The part is a template argument, so each table entry gets its own function and the script passes
// no argument for it.
template <Suspend part>
void suspend(Call&) {
    set_suspended(part, true);
}

template <Suspend part>
void resume(Call&) {
    set_suspended(part, false);
}

// Not just `resume<Suspend::Caterpillar>`, because the heroes' trail must also be spaced out
// again.
void resume_caterpillar(Call&) {
    set_suspended(Suspend::Caterpillar, false);
    respace_hero_trail();
}

// "wait" with 0 or less goes straight on. "waitfortextbox" does not wait while box advance is
// suspended, which matches the test that would end that wait. Some names stand under two numbers,
// such as 57 and 118, and both must keep the same function.
constexpr Command commands[] = {
    {0, "noop", [](Call&) { Scripterr("encountered clean noop"); }},

    {1, "wait", [](Call& call) { wait_if(call, call.arg(0) > 0); }},
    {2, "waitforall", wait_always},
    {3, "waitforhero", wait_for_hero},
    {4, "waitfornpc", wait_for_npc},
    {9, "waitforkey", wait_always},
    {42, "waitforcamera", wait_always},
    {59, "waitfortextbox", [](Call& call) { wait_if(call, !is_suspended(Suspend::TextBoxAdvance)); }},
    {244, "waitscancode", wait_for_scancode},

    {5, "suspend NPCs", suspend<Suspend::Npcs>},
    {7, "resume NPCs", resume<Suspend::Npcs>},
    {6, "suspend player", suspend<Suspend::Player>},
    {8, "resume player", resume<Suspend::Player>},
    {47, "suspend obstruction", suspend<Suspend::Obstruction>},
    {48, "resume obstruction", resume<Suspend::Obstruction>},
    {49, "suspend hero walls", suspend<Suspend::HeroWalls>},
    {51, "resume hero walls", resume<Suspend::HeroWalls>},
    {50, "suspend NPC walls", suspend<Suspend::NpcWalls>},
    {95, "resume NPC walls", resume<Suspend::NpcWalls>},
    {57, "suspend caterpillar", suspend<Suspend::Caterpillar>},
    {118, "suspend caterpillar", suspend<Suspend::Caterpillar>},
    {58, "resume caterpillar", resume_caterpillar},
    {119, "resume caterpillar", resume_caterpillar},
    {62, "suspend random enemies", suspend<Suspend::RandomBattles>},
    {168, "suspend random enemies", suspend<Suspend::RandomBattles>},
    {84, "suspend box advance", suspend<Suspend::TextBoxAdvance>},
    {85, "resume box advance", resume<Suspend::TextBoxAdvance>},
    {27, "suspend overlay", suspend<Suspend::Overlay>},
    {65, "resume overlay", resume<Suspend::Overlay>},
    {256, "suspend map music", suspend<Suspend::MapMusic>},
    {257, "resume map music", resume<Suspend::MapMusic>},
};

}  // namespace

const CommandTable waiting_commands = commands;

}  // namespace mirabolt
