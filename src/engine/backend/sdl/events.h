// SDL's events, taken on the main thread and kept as a snapshot that the input thread may read.
#pragma once

#include <stop_token>

namespace mirabolt {

// Empties the snapshot. From now on SIGINT and SIGTERM are requests to close, like the window's button.
void start_events();

// Takes the events that have come, and brings the window up to date.
void pump_events();

// Sleeps until the next event, or for this long at most. It may return early for no reason.
void await_event(int milliseconds);

// For the input thread: sleeps for as long as no key or button is touched. Waking forty times a second to
// find nothing would cost a third as much as playing the game.
void await_something_to_poll(const std::stop_token& stop);

// Whether SIGINT or SIGTERM came since this was last asked.
bool take_end_signal();

}  // namespace mirabolt
