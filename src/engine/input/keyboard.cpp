#include "engine/input/keyboard.h"

#include <array>
#include <bit>
#include <optional>

#include "engine/backend/clock.h"
#include "engine/backend/gfx.h"
#include "engine/base/ending.h"
#include "engine/base/numbers.h"
#include "engine/graphics/display.h"
#include "engine/input/frame_timer.h"
#include "engine/input/input_thread.h"
#include "engine/input/page_viewer.h"

namespace mirabolt {
namespace {

using PerKey = std::array<int, scancode_count>;

constexpr int default_repeat_wait = 8;
constexpr int default_repeat_rate = 1;

// Shared with the input thread, under `input_mutex`.
PerKey key_bits_pending{};
PerKey key_held_ticks{};  // latches since the key went down; 0 while it is up

// The main thread's own: this frame's copy of the two above, and what follows from it.
PerKey key_bits{};
PerKey latched_held_ticks{};
bool quit_requested = false;
std::optional<int> arrow_repeat_state;
int key_repeat_wait = default_repeat_wait;
int key_repeat_rate = default_repeat_rate;

bool is_arrow(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

bool is_modifier(Key key) {
    return key == Key::Ctrl || key == Key::Alt || key == Key::LeftShift || key == Key::RightShift;
}

bool quit_keys_pressed() {
    const auto latched = [](Key key) { return KeyState{key_bits[to_int(key)]}; };
    return latched(Key::PageUp).down() && latched(Key::PageDown).down() && latched(Key::Esc).pressed();
}

void take_pending_keys() {
    const std::scoped_lock lock(input_mutex);
    key_bits = key_bits_pending;
    for (int code = 0; code < scancode_count; ++code) {
        key_bits_pending[code] &= KeyState::held_bit;
        if (key_bits_pending[code] != 0) key_held_ticks[code] = saturating_add(key_held_ticks[code], 1);
    }
    latched_held_ticks = key_held_ticks;
    if (gfx_close_requested() || quit_keys_pressed()) quit_requested = true;
}

void view_page_on(Key key, Page page) {
    if (!key_pressed(key)) return;
    clear_key(key);
    debug_page_viewer(page);
}

void serve_engine_keys() {
    if (key_down(Key::Ctrl) && key_state(Key::Backquote).first_press()) fps_display = !fps_display;
    if (key_down(Key::ScrollLock)) {
        clear_key(Key::ScrollLock);
        view_page_on(Key::Digit2, Page::Scratch);
        view_page_on(Key::Digit3, Page::Backdrop);
    }
}

std::optional<Key> lowest_pressed_key(ModifierKeys modifiers) {
    for (int code = 1; code < scancode_count; ++code) {
        const auto key = static_cast<Key>(code);
        if (key_pressed(key) && (modifiers == ModifierKeys::Accept || !is_modifier(key))) return key;
    }
    return std::nullopt;
}

// Counted from 1.
std::optional<int> lowest_joystick_button() {
    const auto buttons = static_cast<std::uint16_t>(gfx_joystick_raw(0).value_or(JoystickReading()).buttons);
    if (buttons == 0) return std::nullopt;
    return std::countr_zero(buttons) + 1;
}

}  // namespace

void reset_keyboard() {
    key_bits_pending = key_held_ticks = key_bits = latched_held_ticks = {};
    quit_requested = false;
    set_key_repeat(default_repeat_wait, default_repeat_rate);
}

void sample_keys() {
    constexpr int new_press = KeyState::pressed_bit | KeyState::first_press_bit;
    const KeysDown down = gfx_poll_keys();
    for (int code = 0; code < scancode_count; ++code) {
        if (down[code]) {
            key_bits_pending[code] |= KeyState::held_bit | (key_held_ticks[code] == 0 ? new_press : 0);
        } else {
            // A press outlives the release, until a frame has seen it.
            key_bits_pending[code] &= new_press;
            key_held_ticks[code] = 0;
        }
    }
}

void latch_keys() {
    take_pending_keys();
    arrow_repeat_state.reset();
    serve_engine_keys();
}

KeyState key_state(Key key, int wait, int rate) {
    if (key == Key::Quit) return {quit_requested ? KeyState::held_bit : 0};
    const int code = to_int(key);
    if (!is_index_of(key_bits, code)) return {};
    int bits = key_bits[code];

    // The arrows repeat together, so that a diagonal stays one: the first asked decides for the frame.
    if (is_arrow(key) && arrow_repeat_state) {
        return {(bits & ~KeyState::pressed_bit) | (bits != 0 ? *arrow_repeat_state : 0)};
    }

    if (wait == 0) wait = key_repeat_wait;
    if (rate == 0) rate = key_repeat_rate;
    const std::int64_t overdue = std::int64_t{latched_held_ticks[code]} - wait;
    if (overdue >= 0 && rate != 0 && (overdue - 1) % rate == 0) bits |= KeyState::pressed_bit;

    if (is_arrow(key)) arrow_repeat_state = bits & KeyState::pressed_bit;
    return {bits};
}

void clear_key(Key key) {
    if (key == Key::Quit) quit_requested = false;
    const int code = to_int(key);
    if (!is_index_of(key_bits, code)) return;
    const std::scoped_lock lock(input_mutex);
    key_bits[code] = 0;
    // A key still held gives no new press until it is let go. One already up is marked up at once, since
    // the input thread rests until something changes and would only see it at the next stroke, too late.
    const bool held = (key_bits_pending[code] & KeyState::held_bit) != 0;
    key_held_ticks[code] = latched_held_ticks[code] = held ? 1 : 0;
}

void set_key_repeat(int wait, int rate) {
    key_repeat_wait = wait;
    key_repeat_rate = rate;
}

void exit_if_quit_requested() {
    if (quit_requested || gfx_close_requested()) exit_program(false);
}

Key wait_for_scancode(ModifierKeys modifiers) {
    constexpr int frame_ms = 100;
    latch_keys();
    for (;;) {
        setwait(frame_ms);
        latch_keys();
        if (const std::optional<Key> key = lowest_pressed_key(modifiers)) return *key;
        dowait();
    }
}

int wait_for_any_input() {
    constexpr int pass_ms = 50;
    // Time to let go of the button that led here.
    int passes_without_joystick = 3;
    latch_keys();
    for (;;) {
        gfx_idle();
        latch_keys();
        exit_if_quit_requested();
        if (const std::optional<Key> key = lowest_pressed_key(ModifierKeys::Accept)) return to_int(*key);
        if (passes_without_joystick > 0) {
            --passes_without_joystick;
        } else if (const std::optional<int> button = lowest_joystick_button()) {
            return scancode_count - 1 + *button;
        }
        sleep_ms(pass_ms);
    }
}

}  // namespace mirabolt
