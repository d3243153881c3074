#include "engine/input/frame_timer.h"

#include <utility>

#include "engine/backend/clock.h"
#include "engine/base/debug_log.h"
#include "engine/base/numbers.h"
#include "engine/input/keyboard.h"

namespace mirabolt {
namespace {

constexpr double shortest_frame_seconds = 0.017;

// Seconds on the back end's clock.
double frame_deadline = 0;
double flag_deadline = 0;
bool wait_armed = false;

// Never more than about one and a half frames ahead of the clock.
double next_deadline(double deadline, int milliseconds, double now) {
    return clamp_real(deadline + milliseconds / 1000.0, now + shortest_frame_seconds,
                      now + milliseconds / 667.0);
}

}  // namespace

void reset_frame_timer() {
    frame_deadline = flag_deadline = 0;
    wait_armed = false;
}

void setwait(int milliseconds, int flag_milliseconds) {
    const double now = clock_seconds();
    frame_deadline = next_deadline(frame_deadline, milliseconds, now);
    if (now > flag_deadline) flag_deadline = next_deadline(flag_deadline, flag_milliseconds, now);
    wait_armed = true;
}

bool dowait() {
    exit_if_quit_requested();
    // Even a late frame sleeps, for no time at all: that is when the window is looked after.
    sleep_ms(max_int(round_int((frame_deadline - clock_seconds()) * 1000), 0));
    if (!std::exchange(wait_armed, false)) debug("dowait called without setwait");
    return clock_seconds() >= flag_deadline;
}

}  // namespace mirabolt
