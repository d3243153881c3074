// SDL's events, taken on the main thread and kept as a snapshot that the input thread may read.
#pragma once

namespace mirabolt {

// Empties the snapshot. From now on SIGINT and SIGTERM are requests to close, like the window's button.
void start_events();

// Takes the events that have come, and brings the window up to date.
void pump_events();

// Sleeps until the next event, or for this long at most. It may return early for no reason.
void await_event(int milliseconds);

// Whether SIGINT or SIGTERM came since this was last asked.
bool take_end_signal();

}  // namespace mirabolt
