// The keyboard. A thread gathers presses between frames; each frame latches them once, then asks.
#pragma once

#include "engine/backend/keys.h"

namespace mirabolt {

// What a key did in this frame. Scripts see the bits.
struct KeyState {
    static constexpr int held_bit = 1;
    static constexpr int pressed_bit = 2;
    static constexpr int first_press_bit = 4;

    int bits = 0;

    // Also true of a tap that was over before the frame began.
    constexpr bool down() const { return bits > 0; }
    // Newly pressed, or repeating.
    constexpr bool pressed() const { return bits > held_bit; }
    constexpr bool first_press() const { return (bits & first_press_bit) != 0; }

    constexpr KeyState operator|(KeyState other) const { return {bits | other.bits}; }
    bool operator==(const KeyState&) const = default;
};

// Once a frame, before any key is read.
void latch_keys();

// `wait` and `rate` are the auto-repeat delay and period in frames; 0 means the default. A number that is
// no scancode reads as up.
KeyState key_state(Key key, int wait = 0, int rate = 0);

inline bool key_down(Key key) {
    return key_state(key).down();
}

inline bool key_pressed(Key key) {
    return key_state(key).pressed();
}

// Swallows the press: the key must be let go before it counts again.
void clear_key(Key key);
void set_key_repeat(int wait, int rate);

// Ends the program, without a fade, if the player asked for that. Needs no latch. `dowait` and the waits
// below call it, so only a loop that never waits has to.
void exit_if_quit_requested();

enum class ModifierKeys { Ignore, Accept };
Key wait_for_scancode(ModifierKeys modifiers = ModifierKeys::Ignore);

// A scancode, or 127 + the number of a joystick button.
int wait_for_any_input();

}  // namespace mirabolt
