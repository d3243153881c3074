// A joystick as games know it: two axes and two buttons.
#pragma once

namespace mirabolt {

struct JoystickState {
    int x = 0;  // -100..100
    int y = 0;
    bool button1 = false;  // true while pressed
    bool button2 = false;
};

// False, with the state untouched, when the joystick does not answer.
bool gfx_joystick_read(JoystickState& state, int joystick);

}  // namespace mirabolt
