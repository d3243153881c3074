// The joystick as a game control: its settings, their file "joyset.ini", and the calibration screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/pointing.h"

namespace mirabolt {

enum class JoystickButton { First, Second };

// A reading beyond its threshold is a push in that direction.
struct JoystickThresholds {
    int up = -50;
    int down = 50;
    int left = -50;
    int right = 50;

    bool operator==(const JoystickThresholds&) const = default;
};

struct JoystickSettings {
    JoystickState reading;
    JoystickThresholds thresholds;
    JoystickButton use_button = JoystickButton::First;
    JoystickButton menu_button = JoystickButton::Second;

    bool pressed(JoystickButton button) const {
        return button == JoystickButton::First ? reading.button1 : reading.button2;
    }
};

inline JoystickSettings joystick_settings;

// Whether each joystick answered when it was last read. Only the first that did is used.
inline std::array<bool, 2> joystick_present{};

// Forgets the settings, the joysticks and any press under way.
void reset_joystick();

void probe_joysticks();

// For the title screen: true when a button is pressed, which also loads the settings. A joystick with no
// button pressed is marked absent, so only the one that started the game plays it.
bool joystick_starts_game();

// The joystick's share of `read_controls`: overwrites the controls that it works.
void read_joystick_controls();

// Reading the file switches the joystick on. Without one nothing changes.
void load_joystick_settings();
void save_joystick_settings();

// Blocks. Finishing saves the settings and switches the joystick on; Esc does neither.
void calibrate_joystick();

// The value of a "KEY=value" line, in upper case like `key`; nothing when the line has another key.
std::optional<std::string> ini_key_value(std::string_view line, std::string_view key);

}  // namespace mirabolt
