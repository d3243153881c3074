/*
 * Reads a joystick through the back end and turns its two lowest button bits into flags for games.
 */
#include "engine/backend/joystick.h"

#include "engine/backend/gfx.h"

namespace mirabolt {

bool gfx_joystick_read(JoystickState& state, int joystick) {
    const std::optional<JoystickReading> reading = gfx_joystick_raw(joystick);
    if (!reading) return false;
    state = {reading->x, reading->y, (reading->buttons & 1) != 0, (reading->buttons & 2) != 0};
    return true;
}

}  // namespace mirabolt
