/*
 * Tells the time, sleeps without neglecting the window, and runs one background thread that calls
 * a poll function at a steady period. That thread pauses while the input snapshot is at rest, and
 * stopping it waits until it has ended.
 */
#include "engine/backend/clock.h"

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

#include "engine/backend/sdl/events.h"

namespace mirabolt {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

Lasting<std::jthread> input_thread_handle;

// Nobody notifies the alarm: a wait ends when the period is over or a stop is requested. A stop
// also ends the wait for input, after which poll runs one last time.
void poll_until_stopped(const std::stop_token& stop, void (*poll)(), Milliseconds period) {
    std::mutex mutex;
    std::condition_variable_any alarm;
    std::unique_lock lock(mutex);
    do {
        await_something_to_poll(stop);
        poll();
    } while (!alarm.wait_for(lock, stop, period, [&] { return stop.stop_requested(); }));
}

}  // namespace

double clock_seconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

DateTime local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::localtime_r(&now, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::uint32_t clock_seed() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Folds the high half into the low one, so that both affect the seed.
    return static_cast<std::uint32_t>(ticks ^ ticks >> 32);
}

void sleep_ms(int milliseconds) {
    const Clock::time_point end = Clock::now() + Milliseconds(milliseconds);
    while (true) {
        pump_events();
        // Rounded up, since 0.4 ms rounded down would end the sleep too early. An early return
        // from await_event only leads to another round.
        const Milliseconds left = std::chrono::ceil<Milliseconds>(end - Clock::now());
        if (left.count() <= 0) return;
        await_event(static_cast<int>(left.count()));
    }
}

void start_polling_thread(void (*poll)(), int period_ms) {
    stop_polling_thread();
    input_thread_handle.value = std::jthread(poll_until_stopped, poll, Milliseconds(period_ms));
}

void stop_polling_thread() {
    // Assigning an empty thread requests a stop and joins the old one, so the poll function must
    // not call this itself.
    input_thread_handle.value = {};
}

}  // namespace mirabolt
