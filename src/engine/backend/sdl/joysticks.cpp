#include <SDL.h>

#include "engine/backend/gfx.h"
#include "engine/backend/window_options.h"
#include "engine/base/numbers.h"

namespace mirabolt {
namespace {

constexpr int most_buttons = 32;

bool start_joysticks() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) return true;
    // They are read when asked for. Were SDL to watch them, it could never sleep until the next event.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    SDL_JoystickEventState(SDL_IGNORE);
    return true;
}

// A joystick stays open until the window closes. Its number changes when an earlier one is unplugged.
SDL_Joystick* open_joystick(int number) {
    if (!in_range(number, 0, SDL_NumJoysticks() - 1)) return nullptr;
    SDL_Joystick* const open = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(number));
    return open != nullptr ? open : SDL_JoystickOpen(number);
}

// An axis that the joystick lacks reads 0.
int axis_percent(SDL_Joystick* joystick, int axis) {
    return max_int(floor_div(100 * SDL_JoystickGetAxis(joystick, axis), SDL_JOYSTICK_AXIS_MAX), -100);
}

}  // namespace

std::optional<JoystickReading> gfx_joystick_raw(int joystick) {
    if (!window_open || !start_joysticks()) return std::nullopt;
    SDL_JoystickUpdate();
    SDL_Joystick* const device = open_joystick(joystick);
    if (device == nullptr) return std::nullopt;

    JoystickReading reading{axis_percent(device, 0), axis_percent(device, 1)};
    const int buttons = min_int(SDL_JoystickNumButtons(device), most_buttons);
    for (int button = 0; button < buttons; ++button) {
        if (SDL_JoystickGetButton(device, button) != 0) reading.buttons |= 1U << button;
    }
    return reading;
}

}  // namespace mirabolt
