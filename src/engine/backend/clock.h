// Time, as the back end tells it. Nothing else in the program reads a clock.
#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace mirabolt {

// Seconds since some fixed moment; never goes back.
double clock_seconds();

DateTime local_time();

// A seed for the random generator that differs from run to run.
std::uint32_t clock_seed();

// Main thread only. The window stays alive meanwhile.
void sleep_ms(int milliseconds);

// Runs `poll` every `period_ms` on a thread of its own, until stopped. There is one such thread. It may skip
// the polls that would find the keys and mouse buttons all up, as the one before did.
void start_polling_thread(void (*poll)(), int period_ms);
void stop_polling_thread();

}  // namespace mirabolt
