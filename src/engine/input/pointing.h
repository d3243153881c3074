// The mouse and the joysticks.
#pragma once

#include "engine/backend/joystick.h"

namespace mirabolt {

struct MouseState {
    int x = 0;  // page pixels
    int y = 0;
    int buttons = 0;  // held, or pressed since the last read: 1 left, 2 right, 4 middle
    int clicks = 0;   // pressed since the last read
};

bool mouse_available();
// Gives the clicks.
int mouse_read(MouseState& state);
void mouse_move(int x, int y);
void mouse_set_rect(int xmin, int xmax, int ymin, int ymax);

// False, with the state untouched, when the joystick does not answer.
bool joystick_read(JoystickState& state, int joystick);

}  // namespace mirabolt
