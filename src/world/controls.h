// The game's controls: keyboard and joystick, read once a frame into one state for each control.
#pragma once

#include <array>

#include "engine/base/enum_array.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointing.h"

namespace mirabolt {

// Scripts know the controls by these numbers.
enum class Control {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Use = 4,
    Menu = 5,  // also cancels
    Run = 6,   // from a battle
    Comma = 8,
};

constexpr int control_count = 9;

inline EnumArray<Control, KeyState, control_count> control_states;

// Read once a tick, on the map.
inline MouseState mouse;

struct KeyMap {
    Key up = Key::Up;
    Key down = Key::Down;
    Key left = Key::Left;
    Key right = Key::Right;
    std::array<Key, 3> use = {Key::Space, Key::Enter, Key::Ctrl};
    std::array<Key, 2> menu = {Key::Esc, Key::Alt};
    std::array<Key, 2> run = {Key::Esc, Key::Tab};
    Key calibrate = Key::J;  // with Ctrl
    Key comma = Key::Comma;
};

inline KeyMap key_map;

// Resets the key map and the joystick's thresholds.
void default_controls();

// Once a frame, after `latch_keys`. Also serves the keys that work everywhere: quitting, Alt+Enter, F12,
// Pause, and Ctrl+J while the joystick is off.
void read_controls();

inline bool control_down(Control control) {
    return control_states[control].down();
}

// Newly pressed, or repeating.
inline bool control_pressed(Control control) {
    return control_states[control].pressed();
}

// These swallow a press, so that nothing else acts on it in this frame.
inline void clear_control(Control control) {
    control_states[control] = {};
}

inline void clear_controls() {
    control_states = {};
}

// Writes the visible page beside the game, under the first free number.
void screenshot();

}  // namespace mirabolt
