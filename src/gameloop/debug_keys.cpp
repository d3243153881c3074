/*
 * Acts on the debug keys of one tick. serve_debug_keys first deals with the function keys that it
 * reads itself, then hands the rest to one of two helpers, depending on Ctrl. Some keys call a
 * screen or an editor; others only change shared state, such as tag_debug_overlay or tick_ms,
 * which code elsewhere reads. slice_test can also be called from outside and keeps its rectangle
 * between calls.
 */
#include "gameloop/debug_keys.h"

#include <utility>

#include "engine/base/text.h"
#include "engine/graphics/ui_colors.h"
#include "engine/input/frame_timer.h"
#include "engine/input/keyboard.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/widgets.h"
#include "gameloop/teleport_tool.h"
#include "menus/screens.h"
#include "script/debugger.h"
#include "slices/slice_tree.h"
#include "slices/slice_types.h"
#include "world/camera.h"
#include "world/hero_movement.h"
#include "world/map_entry.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/text_box.h"

namespace mirabolt {
namespace {

constexpr int shortest_tick_ms = 10;
constexpr int longest_tick_ms = 160;

constexpr std::pair<Key, Direction> arrows[] = {{Key::Up, Direction::Up},
                                                {Key::Right, Direction::Right},
                                                {Key::Down, Direction::Down},
                                                {Key::Left, Direction::Left}};

// Gone with the slice tree that it was made in.
SliceRef test_rectangle;

void flip(bool& setting) {
    setting = !setting;
}

void serve_quick_save_keys() {
    if (textbox_state.showing) return;
    if (key_pressed(Key::F2)) store_saved_game(quick_save_slot);
    // Saving is done at once, but loading is only requested by noting the slot.
    if (key_pressed(Key::F3)) pending_load_slot = quick_save_slot;
}

// A camera that was doing anything else goes back to the leader.
void follow_next_hero() {
    int& entry = gen[Gen::CameraTrailEntry];
    // The mode has to be read before it is set below. While the camera follows heroes, each press
    // adds trail_spacing until the entry reaches that of the last walking hero; the next press
    // returns to 0.
    const bool has_next =
        camera_mode() == CameraMode::FollowHero && entry < trail_entry_of(walking_hero_count - 1);
    entry = has_next ? entry + trail_spacing : 0;
    set_camera_mode(CameraMode::FollowHero);
}

void snap_leader_to_tile() {
    leader_walker().place(corner_of(leader_tile()));
    leader_walker().stop();
}

void pan_by_arrows() {
    if (camera_mode() == CameraMode::Pan) return;
    for (const auto& [key, direction] : arrows) {
        // Tests for held keys, so panning goes on every tick, and two arrows together pan both
        // ways.
        if (key_down(key)) debug_pan_step(direction);
    }
}

void set_tick_length(int milliseconds) {
    // At 10 ms a further step down changes nothing, and likewise at 160 ms going up.
    tick_ms = clamp_int(milliseconds, shortest_tick_ms, longest_tick_ms);
    // Kept in step with tick_ms, because display_all prints this text in each frame.
    speed_text = int_text_spaced(tick_ms);
}

void serve_keys_with_ctrl() {
    // The order matters: teleport_tool runs only when the key is pressed and no text box shows,
    // and the map is entered only if it returns true.
    if (key_pressed(Key::F1) && !textbox_state.showing && teleport_tool()) enter_map();
    // While the tag overlay is up, Ctrl with plus and minus sets tags there, so the tick length
    // must leave these keys alone.
    if (!tag_debug_overlay) {
        // Plus shortens the tick, which makes the game run faster.
        if (plus_key_pressed()) set_tick_length(tick_ms - 1);
        if (minus_key_pressed()) set_tick_length(tick_ms + 1);
    }
    if (key_pressed(Key::F8)) slice_test();
    if (key_pressed(Key::F11)) flip(npc_debug_overlay);
}

void serve_keys_without_ctrl() {
    if (key_pressed(Key::F1) && !textbox_state.showing) minimap_screen();
    if (key_pressed(Key::F8)) debug_array_editor(gen.values, "gen");
    if (key_pressed(Key::F9)) debug_array_editor(gmap.values, "gmap");
    if (key_pressed(Key::F11)) flip(walk_through_walls);
}

Slice* make_test_rectangle() {
    Slice* const box =
        NewRectangleSlice(BackLayerSlice, {.fg = ui_colors[Ui::Disabled], .bg = ui_colors[Ui::Entry]});
    box->x = 110;
    box->y = 25;
    box->width = 100;
    box->height = 150;
    box->top_padding = box->left_padding = box->right_padding = box->bottom_padding = 4;

    Slice* const menu = NewMenuSlice(box);
    menu->fill = true;
    for (const char* caption : {"Test", "Test 2", "Test 3"}) {
        // Read before the new item joins the menu, so the three items get y 0, 10 and 20.
        const int row = menu->child_count;
        NewMenuItemSlice(menu, {.caption = caption})->y = 10 * row;
    }
    return box;
}

}  // namespace

void serve_debug_keys() {
    if (has_option(GameOption::NoDebugKeys)) return;
    const bool ctrl = key_down(Key::Ctrl);

    serve_quick_save_keys();
    if (key_pressed(Key::F4)) {
        // F4 closes the debugger and F10 clears the tag overlay, so that neither key leaves both
        // displays on.
        flip(tag_debug_overlay);
        close_debugger();
    }
    if (key_pressed(Key::F5) && !ctrl) follow_next_hero();
    if (key_pressed(Key::F5) && ctrl) snap_leader_to_tile();
    if (key_down(Key::F6)) pan_by_arrows();
    if (key_pressed(Key::F7)) {
        // The option is reached through set_option and has_option, so flip, which needs a bool to
        // refer to, can't serve here.
        set_option(GameOption::LevelUpAddsEquipmentBonus, !has_option(GameOption::LevelUpAddsEquipmentBonus));
    }
    if (key_pressed(Key::F10)) {
        cycle_debugger_mode();
        tag_debug_overlay = false;
    }

    if (ctrl) {
        serve_keys_with_ctrl();
    } else {
        serve_keys_without_ctrl();
    }
}

void slice_test() {
    constexpr int nudge = 2;
    // An existing rectangle is used again, so the nudges of several calls add up. It is built anew
    // once the reference has become null.
    if (test_rectangle == nullptr) test_rectangle = make_test_rectangle();

    MapPoint place{test_rectangle->x, test_rectangle->y};
    for (const auto& [key, direction] : arrows) {
        // Each pressed arrow moves the result of the one before, so Up and Right in one call both
        // count.
        if (key_pressed(key)) place = move_in_direction(place, direction, nudge);
    }
    test_rectangle->x = place.x;
    test_rectangle->y = place.y;
}

}  // namespace mirabolt
