/*
 * Runs the game one tick at a time: input, menus, the world, the picture, and then the wait. The
 * world moves on only if the top menu allows it. Scripts leave their requests in pending
 * variables, which are emptied as they are served at set points of the tick. `game_over` and
 * `quit_flag` may be set along the way, and end the game once the world has had its turn.
 */
#include "gameloop/tick.h"

#include <utility>

#include "engine/graphics/display.h"
#include "engine/input/frame_timer.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/widgets.h"
#include "gameloop/debug_keys.h"
#include "gameloop/frame.h"
#include "gameloop/game_start.h"
#include "gameloop/map_battles.h"
#include "gameloop/text_box_effects.h"
#include "menus/menu_input.h"
#include "menus/menu_stack.h"
#include "menus/screen_loop.h"
#include "script/debugger.h"
#include "script/instances.h"
#include "script/interpreter.h"
#include "world/controls.h"
#include "world/encounters.h"
#include "world/hero_movement.h"
#include "world/map_entry.h"
#include "world/npcs.h"
#include "world/play_state.h"
#include "world/text_box.h"
#include "world/timers.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

constexpr Rgb defeat_colour{.red = 255};

// Takes what was queued, and leaves nothing.
template <class Request>
Request take(Request& pending) {
    // The request is cleared before the caller acts on it, so one queued meanwhile is not lost.
    return std::exchange(pending, {});
}

void read_input() {
    latch_keys();
    mouse_read(mouse);
    tick_playtime();
    read_controls();
}

// Scripts.

bool any_key_down() {
    for (const Control control :
         {Control::Up, Control::Down, Control::Left, Control::Right, Control::Use, Control::Menu}) {
        if (control_down(control)) return true;
    }
    for (int code = 1; code < scancode_count; ++code) {
        if (key_down(static_cast<Key>(code))) return true;
    }
    return false;
}

void serve_queued_actions() {
    // No request and a request for box 0 come to the same: nothing is shown.
    if (const int box = take(pending_textbox).value_or(0); box > 0) show_textbox(box);
    if (const auto door = take(pending_door)) send_party_through_door(*door);
    if (const auto formation = take(pending_battle)) {
        fight_on_map(*formation);
        fade_in_pending = 3;
        latch_keys();
    }
    if (take(pending_teleport)) {
        enter_map();
        restart_battle_countdown();
    }
    if (const auto npc = take(pending_npc_use)) use_npc(*npc, NpcUse::Script);
}

void serve_scripts() {
    if (const int script = gmap[Gmap::OnKeyScript]; script != 0) check_onkey_trigger(script);
    if (debugger_mode == DebuggerMode::Interactive) debugger_gate(DebugEvent::TickStart);
    run_scripts();
    // Directly after the scripts, so that what they queue takes effect before this tick's keys and
    // movement.
    serve_queued_actions();
}

// The player.

bool player_is_in_charge() {
    return !textbox_state.showing && fade_in_pending == 0 && !is_suspended(Suspend::Player);
}

void serve_menu_key() {
    if (!control_pressed(Control::Menu) || !player_is_in_charge()) return;
    // In a vehicle the menu is opened by `serve_vehicle` instead, when the vehicle's update asks
    // for it.
    if (!veh.riding && !leader_walker().is_walking() && no_blocking_menu()) open_main_menu();
}

void serve_walking_keys() {
    if (player_is_in_charge() && !veh.stages.any() && top_menu_allows_movement()) hero_input();
}

void serve_text_box_key() {
    if (control_pressed(Control::Use) && textbox_state.fully_shown &&
        !is_suspended(Suspend::TextBoxAdvance)) {
        advance_text_box();
    }
}

void serve_vehicle() {
    if (!veh.riding) return;
    const VehicleRequest request = update_vehicle();
    if (request.opens_menu) open_main_menu();
    run_vehicle_event(request.box_or_script, "vehicle");
}

// The end of the tick.

void serve_queued_load() {
    if (const auto slot = take(pending_load_slot)) switch_to_saved_game(*slot);
}

// A game-over script takes the place of the game's end.
void serve_defeat() {
    if (!game_over) return;
    textbox_state.showing = false;
    textbox_state.fully_shown = false;
    const int script = gen[Gen::GameOverScript];
    // Without a script `game_over` stays true, and `play_tick` ends the game. The same holds if
    // the script fails to start; only a started script clears the flag and lets play go on.
    if (script <= 0) {
        fade_out_screen(defeat_colour);
    } else if (start_event_script(script, "death")) {
        game_over = false;
        fade_in_pending = 2;
    }
}

}  // namespace

bool play_tick() {
    setwait(tick_ms);
    read_input();
    serve_menus();
    if (top_menu_allows_gameplay()) advance_world();
    display_all();
    // Leaves before the pages are flipped, so the last picture drawn is not shown over a screen
    // that has been faded out.
    if (game_over || quit_flag != QuitRequest::None) return false;

    flip_pages();
    // After the flip, so that the fade brings in the new picture and not the old one.
    serve_pending_fade_in();
    dowait();
    return true;
}

// Keys are served before `hero_movement`, so a step begun by a key starts in the same tick. The
// defeat comes last, so that a `game_over` set by anything above meets its script before
// `play_tick` tests the flag.
void advance_world() {
    serve_scripts();
    tick_timers();

    serve_menu_key();
    serve_walking_keys();
    serve_text_box_key();
    serve_vehicle();
    move_choice_cursor();

    hero_movement();
    npc_movement();

    serve_debug_keys();
    serve_queued_load();
    serve_random_battle();
    serve_defeat();
}

void check_onkey_trigger(int script) {
    // A key press that the top script is waiting for does not start the on-key script as well.
    if (any_key_down() && !top_script_waits_on(WaitCommand::Key)) start_event_script(script, "on-key");
}

}  // namespace mirabolt
