// The commands that make things happen on the map: text boxes, doors, battles, NPCs and the end of the game.
// Most only queue their event, which the tick serves once the scripts have had their turn.

#include "commands/arguments.h"
#include "commands/families.h"
#include "engine/base/text.h"
#include "gameloop/text_box_effects.h"
#include "world/current_map.h"
#include "world/encounters.h"
#include "world/hero_movement.h"
#include "world/npcs.h"
#include "world/play_state.h"
#include "world/text_box.h"
#include "world/vehicles.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

// Entering the map gathers the rest of the trail.
constexpr int teleported_trail_entries = 4;

void current_textbox(Call& call) {
    call.answer_found(textbox_state.showing ? textbox_state.id : std::nullopt);
}

void queue_door(Call& call) {
    if (const auto door = call.arg_in(0, 0, doors_per_map - 1, "door")) {
        pending_door = door;
        call.enter_wait_state();
    }
}

// Box 0 is no box, and shows nothing.
void queue_text_box(Call& call) {
    if (const auto box = call.arg_in(0, 0, gen[Gen::LastTextBox], "text box")) pending_textbox = *box;
}

void teleport_to_map(Call& call) {
    const std::optional<int> map = record_arg(call, 0, Gen::LastMap);
    if (!map) return;
    current_map.map = *map;
    const MapPoint pixel = corner_of({call.arg(1), call.arg(2)});
    for (int entry = 0; entry < teleported_trail_entries; ++entry) set_trail_position(entry, pixel);
    pending_teleport = true;
    call.enter_wait_state();
}

void fight_formation(Call& call) {
    if (const auto formation = record_arg(call, 0, Gen::LastFormation)) {
        pending_battle = formation;
        call.enter_wait_state();
    } else {
        call.answer(-1);
    }
}

void resume_random_enemies(Call&) {
    set_suspended(Suspend::RandomBattles, false);
    restart_battle_countdown();
}

void end_game(Call& call) {
    quit_flag = QuitRequest::Quit;
    call.enter_wait_state();
}

// NPCs.

void queue_npc_use(Call& call) {
    if (const auto instance = resolve_npc_ref(call.arg(0))) {
        pending_npc_use = instance;
        call.enter_wait_state();
    }
}

void alter_npc(Call& call) {
    const std::optional<int> definition = npc_definition_named_by(call.arg(0));
    const std::optional<int> field = call.arg_in(1, 0, npc_field_count - 1);
    if (!definition || !field) return;
    if (*field == npc_picture_field && !record_arg(call, 2, Gen::LastWalkaboutPicture)) return;

    set_npc_def_field(npc_defs[*definition], *field, call.arg(2));
    // A default palette follows the picture, so a change of either reloads both.
    if (*field == npc_picture_field || *field == npc_palette_field) reload_npc_sprite(*definition);
}

// What is shown in place of the map, or in its corner.

void set_script_backdrop(int stored) {
    gen[Gen::ScriptBackdrop] = stored;
    load_backdrop_page();
}

void show_backdrop(Call& call) {
    set_script_backdrop(clamp_int(saturating_add(call.arg(0), 1), 0, gen[Gen::BackdropCount]));
}

void show_string(Call& call) {
    if (is_index_of(string_registers, call.arg(0))) speed_text = string_registers[call.arg(0)].text;
}

constexpr Command commands[] = {
    {11, "show text box", queue_text_box},
    {86, "advance text box", [](Call&) { advance_text_box(); }},
    {320, "current textbox", current_textbox},

    {15, "use door", queue_door},
    {61, "teleport to map", teleport_to_map},
    {80, "current map", [](Call& call) { call.answer(current_map.map); }},
    {34, "dismount vehicle", [](Call&) { dismount_vehicle(); }},

    {16, "fight formation", fight_formation},
    {63, "resume random enemies", resume_random_enemies},
    {169, "resume random enemies", resume_random_enemies},
    {73, "game over", end_game},

    {35, "use NPC", queue_npc_use},
    {78, "alter NPC", alter_npc},

    {32, "show backdrop", show_backdrop},
    {33, "show map", [](Call&) { set_script_backdrop(0); }},
    {77, "show value", [](Call& call) { speed_text = int_text_plain(call.arg(0)); }},
    {210, "show string", show_string},
    {79, "show no value", [](Call&) { speed_text.clear(); }},
};

}  // namespace

const CommandTable event_commands = commands;

}  // namespace mirabolt
