/*
 * Builds the state of the controls from the keyboard and then the joystick, and serves the keys
 * that act outside the game's own controls. read_controls starts from cleared states, so an early
 * return leaves nothing pressed. Key choices come from key_map, which default_controls puts back
 * to its initial values.
 */
#include "world/controls.h"

#include <span>

#include <fmt/core.h>

#include "engine/backend/gfx.h"
#include "engine/base/ending.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/graphics/bmp.h"
#include "gamedata/general.h"
#include "gamedata/lumps.h"
#include "gamedata/palettes.h"
#include "world/joystick.h"

namespace mirabolt {
namespace {

constexpr int last_screenshot_number = 9999;

KeyState state_of_any(std::span<const Key> keys) {
    KeyState state;
    for (Key key : keys) state = state | key_state(key);
    return state;
}

// Only the key that completes the pair counts, so holding both does not flip the window to and fro.
bool full_screen_keys_pressed() {
    const KeyState alt = key_state(Key::Alt);
    const KeyState enter = key_state(Key::Enter);
    return alt.down() && enter.down() && (alt | enter).first_press();
}

// One key may feed two controls: by default Esc sets both Menu and Run. Clearing one of them
// leaves the other set.
void read_keyboard_controls() {
    control_states[Control::Up] = key_state(key_map.up);
    control_states[Control::Down] = key_state(key_map.down);
    control_states[Control::Left] = key_state(key_map.left);
    control_states[Control::Right] = key_state(key_map.right);
    control_states[Control::Use] = state_of_any(key_map.use);
    control_states[Control::Menu] = state_of_any(key_map.menu);
    control_states[Control::Run] = state_of_any(key_map.run);
    control_states[Control::Comma] = key_state(key_map.comma);
}

std::string first_free_screenshot_path() {
    const std::string base = strip_extension(game_source_path);
    for (int number = 0;; ++number) {
        std::string path = fmt::format("{}{:04}.bmp", base, number);
        // Number 9999 is returned without a look at the disk, which ends the search; a file of
        // that name is then the one written to. For a game at "quest.rpg" the first path is
        // "quest0000.bmp".
        if (number == last_screenshot_number || !file_exists(path)) return path;
    }
}

}  // namespace

void default_controls() {
    key_map = {};
    joystick_settings.thresholds = {};
}

void read_controls() {
    if (key_down(Key::Quit)) exit_program(false);
    if (full_screen_keys_pressed()) gfx_toggle_windowed();
    // Has to come before the Pause test, or controls held in the last frame would stay held while
    // Pause is down. F12 is served between the two, so screenshots work during a pause.
    clear_controls();
    if (key_down(Key::F12)) screenshot();
    if (key_down(Key::Pause)) return;

    read_keyboard_controls();
    if (gen[Gen::JoystickInUse] == 0 && key_down(Key::Ctrl) && key_pressed(key_map.calibrate)) {
        calibrate_joystick();
        probe_joysticks();
    }
    read_joystick_controls();
}

void screenshot() {
    write_page_bmp(first_free_screenshot_path(), visible_page, master_palette);
}

}  // namespace mirabolt
