/*
 * Turns joystick readings into the same control states that the keyboard fills, and keeps the
 * settings file. Each reading lands in joystick_settings.reading, where the thresholds make
 * directions of it and two small state machines play out the button presses. Those machines and
 * the direction repeat advance by one frame per call of read_joystick_controls, so it belongs in
 * the frame loop once. Loading and saving share one list of keys, so the two cannot drift apart.
 */
#include "world/joystick.h"

#include <fmt/core.h>

#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/paths.h"
#include "engine/base/run_folders.h"
#include "engine/base/text.h"
#include "engine/input/frame_timer.h"
#include "gamedata/general.h"
#include "gamedata/text_utilities.h"
#include "world/controls.h"

namespace mirabolt {
namespace {

constexpr int most_settings_lines = 100;
constexpr int longest_setting = 32;

// What the joystick makes of a control.
constexpr KeyState newly_pushed{KeyState::pressed_bit | KeyState::held_bit};
constexpr KeyState repeated{KeyState::pressed_bit};
constexpr KeyState held{KeyState::held_bit};

// A button's press takes three frames to play out.
enum class ButtonState { Idle, AwaitingRelease, Firing, Fired };

// Each button has its own state, so presses of both can overlap.
ButtonState joy_use_state = ButtonState::Idle;
ButtonState joy_menu_state = ButtonState::Idle;

// The four directions as they were last frame, whether from the keyboard or the joystick.
EnumArray<Control, KeyState, 4> previous_directions;

// A held direction repeats every other frame; up starts repeating a frame sooner than the others.
KeyState pushed_direction_state(Control direction) {
    // A stick held up gives newly pushed, repeated, held, repeated and so on; the other directions
    // give newly pushed, held, repeated, held. The previous state may stem from the keyboard, in
    // which case the stick carries on its rhythm.
    const KeyState previous = previous_directions[direction];
    if (previous == newly_pushed) return direction == Control::Up ? repeated : held;
    if (previous == repeated) return held;
    if (previous == held) return repeated;
    return newly_pushed;
}

void read_direction(Control direction, bool pushed) {
    if (pushed) control_states[direction] = pushed_direction_state(direction);
    // Recorded even when the stick is not pushed, so that letting go ends the repeat and the next
    // push counts as new.
    previous_directions[direction] = control_states[direction];
}

void play_out_press(ButtonState& state, Control control) {
    // Firing sends the pressed bit for one frame, and Fired sends the held bit in the next and
    // returns to Idle.
    const bool firing = state == ButtonState::Firing;
    control_states[control] = firing ? repeated : held;
    state = firing ? ButtonState::Fired : ButtonState::Idle;
}

void read_use_button(bool pressed) {
    if (joy_use_state != ButtonState::Idle) {
        play_out_press(joy_use_state, Control::Use);
    } else if (pressed) {
        // The frame of the press only arms the button; the control follows in the next two frames.
        // A button kept down is armed again after that, so it fires once in three frames.
        joy_use_state = ButtonState::Firing;
    }
}

// Held, it runs from a battle; it opens the menu once let go.
void read_menu_button(bool pressed) {
    if (joy_menu_state == ButtonState::Idle) {
        if (pressed) joy_menu_state = ButtonState::AwaitingRelease;
    } else if (joy_menu_state == ButtonState::AwaitingRelease) {
        // Run is also sent in the frame in which the button is let go. Menu follows in the next
        // frame.
        control_states[Control::Run] = repeated;
        if (!pressed) joy_menu_state = ButtonState::Firing;
    } else {
        play_out_press(joy_menu_state, Control::Menu);
    }
}

bool read_joystick(int joystick) {
    joystick_present[joystick] = joystick_read(joystick_settings.reading, joystick);
    return joystick_present[joystick];
}

bool read_first_present_joystick() {
    for (int joystick = 0; joystick < size_of(joystick_present); ++joystick) {
        // A joystick that fails to answer here is marked absent by the read, so the next call
        // moves on to the other one.
        if (joystick_present[joystick]) return read_joystick(joystick);
    }
    return false;
}

std::string settings_path() {
    return path_join(program_folder, "joyset.ini");
}

// Calls `visit(key, value)` for each setting, in the order of the file.
template <class Visit>
void for_each_setting(Visit visit) {
    // The settings have two types, so visitors must accept both an int and a JoystickButton;
    // assign_setting has an overload for each.
    visit("UPTHRESH", joystick_settings.thresholds.up);
    visit("DOWNTHRESH", joystick_settings.thresholds.down);
    visit("LEFTTHRESH", joystick_settings.thresholds.left);
    visit("RIGHTTHRESH", joystick_settings.thresholds.right);
    visit("USEBUTTON", joystick_settings.use_button);
    visit("MENUBUTTON", joystick_settings.menu_button);
}

void assign_setting(int& threshold, int number) {
    threshold = number;
}

void assign_setting(JoystickButton& button, int number) {
    // Saving writes 0 for the first button and 1 for the second, and any number above 0 reads back
    // as the second.
    button = number <= 0 ? JoystickButton::First : JoystickButton::Second;
}

}  // namespace

void reset_joystick() {
    joystick_settings = {};
    joystick_present = {};
    joy_use_state = joy_menu_state = ButtonState::Idle;
    previous_directions = {};
}

void probe_joysticks() {
    for (int joystick = 0; joystick < size_of(joystick_present); ++joystick) read_joystick(joystick);
}

bool joystick_starts_game() {
    JoystickState& reading = joystick_settings.reading;
    for (int joystick = 0; joystick < size_of(joystick_present); ++joystick) {
        if (read_joystick(joystick) && (reading.button1 || reading.button2)) {
            reading.button1 = reading.button2 = false;
            load_joystick_settings();
            return true;
        }
        // Makes read_first_present_joystick pass over this one, so that a game started from the
        // second joystick is played with the second.
        joystick_present[joystick] = false;
    }
    return false;
}

void read_joystick_controls() {
    // The joystick is read before the switch is tested, so the reading and the presence flags stay
    // current even while it is switched off.
    if (!read_first_present_joystick() || gen[Gen::JoystickInUse] == 0) return;

    const auto& [reading, thresholds, use_button, menu_button] = joystick_settings;
    // The comparisons are strict: with the default threshold of -50, a reading of -51 is a push
    // and -50 is not.
    read_direction(Control::Up, reading.y < thresholds.up);
    read_direction(Control::Down, reading.y > thresholds.down);
    read_direction(Control::Left, reading.x < thresholds.left);
    read_direction(Control::Right, reading.x > thresholds.right);
    read_use_button(joystick_settings.pressed(use_button));
    read_menu_button(joystick_settings.pressed(menu_button));
}

void load_joystick_settings() {
    File file(settings_path(), File::Mode::Read);
    if (!file) return;

    for (int lines = 0; lines < most_settings_lines; ++lines) {
        const std::optional<std::string> line = file.read_line();
        if (!line) break;
        // Each line is tried against all the keys, so the lines may stand in any order, and the
        // last one wins when a key is repeated.
        for_each_setting([&](std::string_view key, auto& setting) {
            if (const auto value = ini_key_value(*line, key)) assign_setting(setting, text_to_int(*value, 0));
        });
    }
    setwait(tick_ms);
    dowait();
    gen[Gen::JoystickInUse] = 1;
}

void save_joystick_settings() {
    std::string text = "#Joystick/gamepad configuration\r\n";
    for_each_setting([&](std::string_view key, auto setting) {
        text += fmt::format("{}={}\r\n", key, static_cast<int>(setting));
    });
    // A failed write is only logged; the settings stay in force in memory.
    if (!replace_file(settings_path(), as_bytes(text))) {
        debug("save_joystick_settings: cannot write {}", settings_path());
    }
}

std::optional<std::string> ini_key_value(std::string_view line, std::string_view key) {
    const std::string start = std::string(key) + "=";
    // Only the line is put in upper case, so the key must be given that way. A match also proves
    // the line is at least as long as the start, which keeps the substr below within range.
    if (to_upper(line.substr(0, start.size())) != start) return std::nullopt;
    return to_upper(trim_blanks(line.substr(start.size(), longest_setting)));
}

}  // namespace mirabolt
