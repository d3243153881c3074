// SDL's events, taken on the main thread and kept as a snapshot that the input thread may read.
#pragma once

#include <stop_token>

namespace mirabolt {

// A static that is never destroyed. What the input thread waits on must be one: Xlib ends the program with
// exit() when the window is destroyed under it, and a condition variable destroyed with its waiter still
// inside blocks that exit for ever. Threads are still stopped and joined on every ordinary way out.
template <class Value>
union Lasting {
    Lasting() : value() {}
    ~Lasting() {}  // NOLINT(modernize-use-equals-default): the default would destroy the value
    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;

    Value value;
};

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
