// The window, keyboard, mouse and joysticks. Two back ends implement this: SDL for the player, and a
// scripted one for the tests.
#pragma once

#include <bitset>
#include <mutex>
#include <optional>
#include <string>

#include "engine/backend/display_types.h"
#include "engine/backend/keys.h"
#include "engine/base/bytes.h"

namespace mirabolt {

// Guards what the main thread and the input thread share. Never held across a sleep.
inline std::mutex input_mutex;

// Opens the window as the window options ask. With no display it says so on standard error and gives
// false.
bool gfx_open();
void gfx_close();

void gfx_set_windowed(bool windowed);
void gfx_toggle_windowed();
void gfx_set_title(const std::string& title);

// The page last shown takes on the new colours too.
void gfx_set_palette(const Palette& palette);
void gfx_showpage(const PagePixels& pixels);

// True if the back end wrote the screenshot itself.
bool gfx_screenshot_hook(const std::string& path, const PagePixels& pixels);

// Shows the text in a window of its own, in the given 8x8 font (8 column bytes a character), until a key
// is pressed. For when there is no console to print to.
void gfx_show_text_window(const std::string& text, ByteView font);

// For loops that wait without sleeping.
void gfx_idle();

// Whether the window was closed, or the process told to end, since this was last asked. Main thread only.
bool gfx_close_requested();

// The keys that are down, or were at any time since the last poll. Safe on the input thread.
using KeysDown = std::bitset<scancode_count>;
KeysDown gfx_poll_keys();

struct MouseReading {
    int x = 0;  // page pixels
    int y = 0;
    int wheel = 0;
    int buttons = 0;  // 1 left, 2 right, 4 middle
};

// 0 when there is a mouse.
int gfx_has_mouse();
// Safe on the input thread.
MouseReading gfx_mouse_state();
void gfx_mouse_move(int x, int y);
void gfx_hide_mouse();
void gfx_mouse_clip(int xmin, int xmax, int ymin, int ymax);

struct JoystickReading {
    int x = 0;  // -100..100
    int y = 0;
    unsigned buttons = 0;  // bit 0 is button 1
};

// Nothing when the joystick does not answer.
std::optional<JoystickReading> gfx_joystick_raw(int joystick);

}  // namespace mirabolt
