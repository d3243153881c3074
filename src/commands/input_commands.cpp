// The commands that read the keyboard, the joysticks and the mouse directly.

#include "commands/families.h"
#include "engine/backend/gfx.h"
#include "engine/base/debug_log.h"
#include "world/controls.h"

namespace mirabolt {
namespace {

// Joysticks.

constexpr int last_joystick = 3;
constexpr int joystick_button_count = 16;
// The divisor that turns an axis reading into a fraction of a full push; half of it is the
// threshold at which a push counts as a key.
constexpr int full_tilt = 100;

// After the scancodes, `key is pressed` numbers the buttons and then the four ways to push the stick.
constexpr int first_button_code = scancode_count;
// The values must stay consecutive, right after the last button code, with Down at the end:
// key_is_pressed takes Down as the upper limit of all joystick codes.
enum class StickCode { Left = first_button_code + joystick_button_count, Right, Up, Down };

// One that does not answer is at rest.
JoystickReading joystick_arg(const Call& call, int n) {
    return gfx_joystick_raw(clamp_int(call.arg(n), 0, last_joystick)).value_or(JoystickReading{});
}

// Bit 0 is the first button, so a mask of 5 means that buttons 0 and 2 are held.
bool holds_button(const JoystickReading& joystick, int button) {
    return (joystick.buttons >> button & 1) != 0;
}

// Each direction is tested by itself from half tilt on, so a stick at x 60 and y -60 counts as
// both Right and Up.
bool holds_code(const JoystickReading& joystick, int code) {
    constexpr int pushed = full_tilt / 2;
    // A button code converts to a StickCode that matches no case, and so falls through to the
    // button test below the switch.
    switch (StickCode{code}) {
    case StickCode::Left: return joystick.x <= -pushed;
    case StickCode::Right: return joystick.x >= pushed;
    case StickCode::Up: return joystick.y <= -pushed;
    case StickCode::Down: return joystick.y >= pushed;
    }
    return holds_button(joystick, code - first_button_code);
}

void joystick_button(Call& call) {
    // Scripts count buttons from 1, while the mask counts from 0. Argument 0 is clamped to 1 and
    // reads bit 0; 20 is clamped to 16 and reads bit 15.
    call.answer_truth(
        holds_button(joystick_arg(call, 1), clamp_int(call.arg(0), 1, joystick_button_count) - 1));
}

void joystick_axis(Call& call) {
    // Argument 0 picks the axis, argument 1 is the scale that stands for a full push, and argument
    // 2 is the joystick.
    const JoystickReading joystick = joystick_arg(call, 2);
    const double tilt = call.arg(0) > 0 ? joystick.y : joystick.x;
    // The product is taken in double, so a large scale cannot overflow it. Rounding is downwards,
    // not towards zero: with a scale of 10, a tilt of 37 gives 3 but -37 gives -4.
    call.answer(floor_int(tilt * call.arg(1) / full_tilt));
}

// Keys.

void keyval(Call& call) {
    constexpr int last_keyval_scancode = 126;
    if (const auto scancode = call.arg_in(0, 0, last_keyval_scancode)) {
        // Only the held and pressed bits are passed on; any other bit of the key state is masked
        // out.
        call.answer(key_state(static_cast<Key>(*scancode)).bits &
                    (KeyState::held_bit | KeyState::pressed_bit));
    } else {
        debug("invalid scancode keyval({})", call.arg(0));
    }
}

// Codes from 1 to scancode_count - 1 are keys, and those from there up to Down belong to the
// joystick in argument 1. Any other code, 0 included, gets no answer.
void key_is_pressed(Call& call) {
    const int code = call.arg(0);
    if (in_range(code, 1, scancode_count - 1)) {
        call.answer_truth(key_down(static_cast<Key>(code)));
    } else if (in_range(code, first_button_code, to_int(StickCode::Down))) {
        call.answer_truth(holds_code(joystick_arg(call, 1), code));
    }
}

// The mouse. Whatever moves it also reads it again, so that the script sees the change at once.

int screen_x_arg(const Call& call, int n) {
    return clamp_int(call.arg(n), 0, page_width - 1);
}

int screen_y_arg(const Call& call, int n) {
    return clamp_int(call.arg(n), 0, page_height - 1);
}

void init_mouse(Call& call) {
    call.answer_truth(mouse_available());
    // Puts the whole page back as the mouse's region, undoing an earlier "mouse region", whether
    // or not a mouse was found.
    mouse_set_rect(0, page_width - 1, 0, page_height - 1);
    mouse_read(mouse);
}

void mouse_region(Call& call) {
    // The order is left, right, top, bottom, not two corner points: the first two arguments are
    // clamped to the width and the last two to the height.
    mouse_set_rect(screen_x_arg(call, 0), screen_x_arg(call, 1), screen_y_arg(call, 2),
                   screen_y_arg(call, 3));
    mouse_read(mouse);
}

void put_mouse(Call& call) {
    mouse_move(screen_x_arg(call, 0), screen_y_arg(call, 1));
    mouse_read(mouse);
}

// Left and right only.
void mouse_button(Call& call) {
    if (const auto button = call.arg_in(0, 0, 1)) call.answer(mouse.buttons >> *button & 1);
}

constexpr Command commands[] = {
    {30, "keyval", keyval},
    {235, "key is pressed", key_is_pressed},
    {242, "joystick button", joystick_button},
    {243, "joystick axis", joystick_axis},

    {159, "init mouse", init_mouse},
    {164, "mouse region", mouse_region},
    {163, "put mouse", put_mouse},
    {160, "mouse pixel x", [](Call& call) { call.answer(mouse.x); }},
    {161, "mouse pixel y", [](Call& call) { call.answer(mouse.y); }},
    {162, "mouse button", mouse_button},
};

}  // namespace

const CommandTable input_commands = commands;

}  // namespace mirabolt
