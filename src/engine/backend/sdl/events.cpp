/*
 * Moves SDL's events into one snapshot of keys and mouse, which the polling functions read under a
 * mutex. Pumping drains the queue, and each event updates the snapshot and wakes the waiting input
 * thread if there is something to report. Strokes and clicks are remembered apart from what is
 * held, so that one shorter than the time between two polls is still seen. Requests to close come
 * from a window event or from a signal, and are cleared once reported.
 */
#include "engine/backend/sdl/events.h"

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <utility>

#include "engine/backend/gfx.h"
#include "engine/backend/sdl/library.h"
#include "engine/backend/sdl/scancodes.h"
#include "engine/backend/sdl/window.h"
#include "engine/base/numbers.h"

namespace mirabolt {
namespace {

struct Snapshot {
    // Two keys can share a PC scancode, which is down while either is.
    std::bitset<SDL_NUM_SCANCODES> physical_keys;
    // For each PC scancode, how many of the physical keys that map to it are down.
    std::array<int, scancode_count> keys_holding{};
    KeysDown struck;    // since the last poll
    KeysDown reported;  // by the last poll

    MouseReading mouse;
    int buttons_struck = 0;    // since the last reading
    int buttons_reported = 0;  // by the last reading

    // Nothing is down, and the last poll has said so.
    bool at_rest() const {
        // What was last reported counts too: a released key keeps the input thread awake until one
        // more poll has shown it as up. The mouse's place and wheel do not count, so moving it
        // wakes nobody.
        return physical_keys.none() && struck.none() && reported.none() &&
               (mouse.buttons | buttons_struck | buttons_reported) == 0;
    }
};

// Not `input_mutex`: some callers of `pump_events` hold that and some do not.
std::mutex snapshot_mutex;
Snapshot snapshot;
Lasting<std::condition_variable_any> snapshot_stirred;

bool close_requested = false;
// Set inside a signal handler, which may interrupt any thread at any point and so must not take a
// lock.
std::atomic<bool> end_signalled = false;

void on_end_signal(int /*signal*/) {
    end_signalled = true;
}

void take_key(const SDL_KeyboardEvent& event) {
    const SDL_Scancode physical = event.keysym.scancode;
    const Key key = pc_scancode_of(physical);
    const bool down = event.state == SDL_PRESSED;
    // Drops the repeats that SDL sends while a key is held, and a release whose press was
    // forgotten when the window lost focus.
    if (key == Key::None || snapshot.physical_keys[physical] == down) return;
    snapshot.physical_keys[physical] = down;
    int& holding = snapshot.keys_holding[to_int(key)];
    // Only the first key down is a stroke. Pressing both Alt keys and letting them go takes the
    // count through 1, 2, 1 and 0, with one stroke in all.
    if (down && holding == 0) snapshot.struck.set(to_int(key));
    holding += down ? 1 : -1;
}

void take_button(const SDL_MouseButtonEvent& event) {
    // Other buttons get no bit, so the updates below change nothing for them.
    const int bit = event.button == SDL_BUTTON_LEFT     ? 1
                    : event.button == SDL_BUTTON_RIGHT  ? 2
                    : event.button == SDL_BUTTON_MIDDLE ? 4
                                                        : 0;
    if (event.state == SDL_PRESSED) {
        snapshot.mouse.buttons |= bit;
        snapshot.buttons_struck |= bit;
    } else {
        // The struck bit stays set, or a click that ends before the next reading would be lost.
        snapshot.mouse.buttons &= ~bit;
    }
}

void place_mouse(SDL_Point on_page) {
    snapshot.mouse.x = on_page.x;
    snapshot.mouse.y = on_page.y;
}

void take_window_event(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        invalidate_window();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Their release will go to another window.
        snapshot.physical_keys.reset();
        // Bits and counts are cleared together because take_key keeps them in step. A late release
        // then finds its bit clear and cannot take a count below zero.
        snapshot.keys_holding = {};
    }
}

void take_event(const SDL_Event& event) {
    const std::scoped_lock lock(snapshot_mutex);
    switch (event.type) {
    case SDL_QUIT: close_requested = true; break;
    case SDL_WINDOWEVENT: take_window_event(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: take_key(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: take_button(event.button); break;
    case SDL_MOUSEMOTION: place_mouse(window_to_page({event.motion.x, event.motion.y})); break;
    // A running total: a reading does not set it back to zero.
    case SDL_MOUSEWHEEL: snapshot.mouse.wheel = saturating_add(snapshot.mouse.wheel, event.wheel.y); break;
    default: break;
    }
    if (!snapshot.at_rest()) snapshot_stirred.value.notify_one();
}

}  // namespace

void start_events() {
    struct sigaction action {};
    action.sa_handler = on_end_signal;
    // System calls that the signal interrupts are resumed where possible, instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);

    close_requested = false;
    const std::scoped_lock lock(snapshot_mutex);
    snapshot = {};
}

void pump_events() {
    if (game_window() == nullptr) return;
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        take_event(event);
    }
    refresh_window();
}

void await_event(int milliseconds) {
    // With any other driver SDL would wait by looking a thousand times a second.
    constexpr int looking_period_ms = 20;
    if (video_driver_is("x11") || video_driver_is("wayland")) {
        // The wait removes the event from the queue, so it must be taken here or it would be lost.
        if (SDL_Event event; SDL_WaitEventTimeout(&event, milliseconds) != 0) take_event(event);
    } else {
        SDL_Delay(min_int(milliseconds, looking_period_ms));
    }
}

void await_something_to_poll(const std::stop_token& stop) {
    std::unique_lock lock(snapshot_mutex);
    // The condition is tested under the lock that take_event holds while it changes the snapshot,
    // so no wake-up is missed. A requested stop ends the wait as well.
    snapshot_stirred.value.wait(lock, stop, [] { return !snapshot.at_rest(); });
}

bool take_end_signal() {
    return end_signalled.exchange(false);
}

void gfx_idle() {
    pump_events();
}

bool gfx_close_requested() {
    pump_events();
    // Taken before the test below, whose short circuit could otherwise leave the signal to be
    // reported a second time.
    const bool signalled = take_end_signal();
    return std::exchange(close_requested, false) || signalled;
}

KeysDown gfx_poll_keys() {
    const std::scoped_lock lock(snapshot_mutex);
    // A tap that began and ended since the last poll is in struck alone, so it reads as down now
    // and as up at the next poll.
    KeysDown down = snapshot.struck;
    for (int key = 0; key < scancode_count; ++key) {
        if (snapshot.keys_holding[key] > 0) down.set(key);
    }
    // A key let go and struck again between two polls shows as up once, or the second stroke would be lost.
    snapshot.struck &= snapshot.reported;
    // Say a key was reported down, then released and pressed again: struck keeps its bit and this
    // poll reports it up. At the next poll reported is clear, so struck is emptied and the key
    // reads as down.
    snapshot.reported = down & ~snapshot.struck;
    return snapshot.reported;
}

int gfx_has_mouse() {
    return 0;
}

MouseReading gfx_mouse_state() {
    const std::scoped_lock lock(snapshot_mutex);
    MouseReading reading = snapshot.mouse;
    // A click already over still appears in one reading: with nothing held and struck at 1, this
    // reading gives 1 and the next gives 0.
    reading.buttons |= std::exchange(snapshot.buttons_struck, 0);
    snapshot.buttons_reported = reading.buttons;
    return reading;
}

void gfx_mouse_move(int x, int y) {
    if (game_window() == nullptr) return;
    pump_events();  // or an older movement would undo this one
    const SDL_Point on_page{clamp_int(x, 0, page_width - 1), clamp_int(y, 0, page_height - 1)};
    const SDL_Point in_window = page_to_window(on_page);
    SDL_WarpMouseInWindow(game_window(), in_window.x, in_window.y);
    // Locked only now, since pump_events takes the same mutex, which is not recursive. The
    // snapshot then has the new place at once, without waiting for SDL to report the movement.
    const std::scoped_lock lock(snapshot_mutex);
    place_mouse(on_page);
}

void gfx_hide_mouse() {
    gfx_mouse_move(0, 0);
    SDL_ShowCursor(SDL_DISABLE);
}

void gfx_mouse_clip(int /*xmin*/, int /*xmax*/, int /*ymin*/, int /*ymax*/) {}

}  // namespace mirabolt
