/*
 * Turns a seeded random stream into key presses and mouse readings, one call for each frame. While
 * a key is being held, a frame changes nothing; otherwise all keys are let go and a new choice is
 * drawn from a range that widens with the style.
 */
#include "support/random_keys.h"

#include <array>

#include "engine/base/numbers.h"
#include "support/scripted_backend.h"

namespace mirabolt {
namespace {

constexpr std::array arrows{Key::Up, Key::Right, Key::Down, Key::Down, Key::Left};
// Esc is the rarer menu key because it is also the way out of the program.
constexpr std::array menu_keys{Key::Alt,  Key::Alt, Key::Alt,    Key::Alt,      Key::Alt, Key::Esc,
                               Key::Home, Key::End, Key::PageUp, Key::PageDown, Key::Tab, Key::Backspace};
constexpr std::array debug_keys{Key::F1, Key::F2, Key::F3,  Key::F4,  Key::F5,    Key::F6,    Key::F7,
                                Key::F8, Key::F9, Key::F10, Key::F11, Key::Minus, Key::Equals};
constexpr std::array modifiers{Key::Ctrl, Key::Ctrl, Key::Ctrl, Key::LeftShift, Key::ScrollLock, Key::F6};

}  // namespace

void RandomKeys::play_frame() {
    if (--frames_to_hold_ > 0) return;
    backend.keys.reset();
    backend.poll();  // so that the same key again is a new press
    press_next();
    backend.mouse = {.x = below(page_width), .y = below(page_height), .buttons = below(4)};
}

void RandomKeys::press_next() {
    // Eager draws from 0 to 11, half arrows and half Enter; Curious adds 12 to 14 for the menu
    // keys, and Reckless 15 to 17 for the rest.
    constexpr std::array<int, style_count> choices{12, 15, 18};
    const auto any_of = [&](const auto& keys) { return keys[below(size_of(keys))]; };

    const int choice = below(choices[to_int(style_)]);
    // Choice 0 is an arrow that may be held: a count of 3 presses it now and skips the next two
    // frames.
    frames_to_hold_ = choice == 0 ? 1 + below(12) : 1;
    if (choice < 6) {
        backend.press(any_of(arrows));
    } else if (choice < 12) {
        backend.press(Key::Enter);
    } else if (choice < 15) {
        backend.press(any_of(menu_keys));
    } else {
        backend.press(choice == 15 ? any_of(debug_keys) : static_cast<Key>(1 + below(to_int(Key::F12))));
        if (below(3) == 0) backend.press(any_of(modifiers));
    }
}

}  // namespace mirabolt
