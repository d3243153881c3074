/*
 * Turns back-end mouse readings into positions and clicks. The input thread and `mouse_read`
 * sample through one function, which gathers new presses until `mouse_read` hands them over and
 * empties the store.
 */
#include "engine/input/pointing.h"

#include <utility>

#include "engine/backend/gfx.h"
#include "engine/base/numbers.h"
#include "engine/input/input_thread.h"

namespace mirabolt {
namespace {

struct MouseRect {
    int xmin = 0;
    int xmax = page_width - 1;
    int ymin = 0;
    int ymax = page_height - 1;
} mouse_rect;

// Shared with the input thread, under `input_mutex`.
int previous_buttons = 0;
int unread_clicks = 0;

// The caller holds `input_mutex`.
MouseReading sample_mouse() {
    const MouseReading reading = gfx_mouse_state();
    // Only a button that was up at the last sample counts: previous 1 and current 3 add 2. It
    // stays here after the release, until it is read.
    unread_clicks |= reading.buttons & ~previous_buttons;
    previous_buttons = reading.buttons;
    return reading;
}

}  // namespace

void reset_mouse() {
    previous_buttons = unread_clicks = 0;
}

void sample_mouse_buttons() {
    sample_mouse();
}

bool mouse_available() {
    return gfx_has_mouse() == 0;
}

int mouse_read(MouseState& state) {
    const std::scoped_lock lock(input_mutex);
    const MouseReading reading = sample_mouse();
    state.x = max_int(min_int(reading.x, mouse_rect.xmax), mouse_rect.xmin);
    state.y = max_int(min_int(reading.y, mouse_rect.ymax), mouse_rect.ymin);
    state.clicks = std::exchange(unread_clicks, 0);
    // A button pressed and let go between two reads still shows as down in this one.
    state.buttons = state.clicks | reading.buttons;
    return state.clicks;
}

void mouse_move(int x, int y) {
    gfx_mouse_move(x, y);
}

void mouse_set_rect(int xmin, int xmax, int ymin, int ymax) {
    mouse_rect = {xmin, xmax, ymin, ymax};
    gfx_mouse_clip(xmin, xmax, ymin, ymax);
}

bool joystick_read(JoystickState& state, int joystick) {
    return gfx_joystick_read(state, joystick);
}

}  // namespace mirabolt
