/*
 * Samples keys and mouse buttons together on a polling thread, holding `input_mutex` for the whole
 * pass.
 */
#include "engine/input/input_thread.h"

#include "engine/backend/clock.h"
#include "engine/backend/gfx.h"

namespace mirabolt {
namespace {

constexpr int poll_period_ms = 25;

void input_thread() {
    const std::scoped_lock lock(input_mutex);
    sample_keys();
    sample_mouse_buttons();
}

}  // namespace

void start_input_thread() {
    // The resets take no lock, so they come before the thread starts.
    reset_keyboard();
    reset_mouse();
    start_polling_thread(input_thread, poll_period_ms);
}

void stop_input_thread() {
    stop_polling_thread();
}

}  // namespace mirabolt
