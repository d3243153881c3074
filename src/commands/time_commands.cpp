// The commands for the script timers, the clock and the play time.

#include <cmath>

#include "commands/arguments.h"
#include "commands/families.h"
#include "engine/backend/clock.h"
#include "engine/base/random.h"
#include "world/timers.h"

namespace mirabolt {
namespace {

// As any argument of "set timer" but the first.
constexpr int unchanged = -1;

// In ticks: about a second.
constexpr int default_timer_speed = 18;

// Null for a number that is no timer. The commands that use it then do nothing, and `read_timer`
// gives no answer.
ScriptTimer* timer_arg(const Call& call) {
    return is_index_of(timers, call.arg(0)) ? &timers[call.arg(0)] : nullptr;
}

// Each argument after the first may be left at -1 to keep what the timer has, so a script can
// change one setting alone.
void set_timer(Call& call) {
    ScriptTimer* timer = timer_arg(call);
    if (timer == nullptr) return;

    if (const int count = call.arg(1, unchanged); count >= 0) {
        timer->count = count;
        // The ticks start again with the count, so none gathered under the old count carry over.
        timer->ticks = 0;
    }
    if (const int speed = call.arg(2, unchanged); speed >= 0) {
        // A speed of 0 is accepted and stops the timer, as `stop_timer` does. The default below
        // applies only if no speed was given and the timer stands at 0, so giving just a count
        // sets a stopped timer going without changing the speed of a running one.
        timer->speed = speed;
    } else if (speed == unchanged && timer->speed == 0) {
        timer->speed = default_timer_speed;
    }
    if (const int trigger = call.arg(3, unchanged); trigger != unchanged) timer->trigger = trigger;
    // The string is checked only if one was given. The count was stored above, so the text shown
    // at once is the new one.
    if (const int string = call.arg(4, unchanged); string != unchanged && check_string_arg(call, 4)) {
        timer->string = string;
        show_timer_count(*timer);
    }
    if (const int flags = call.arg(5, unchanged); flags != unchanged) timer->flags = flags;
    // Comes last, so that `finished` judges the timer with its new settings.
    if (timer->finished()) timer->revive();
}

void stop_timer(Call& call) {
    if (ScriptTimer* timer = timer_arg(call)) timer->speed = 0;
}

void read_timer(Call& call) {
    if (const ScriptTimer* timer = timer_arg(call)) call.answer(timer->count);
}

// Pausing has its own field and leaves `speed` alone, so each timer resumes at the speed it had.
void set_timers_paused(bool paused) {
    for (ScriptTimer& timer : timers) timer.paused = paused;
}

// A seed other than 0 gives the same random numbers each time; 0 takes the seed from the clock.
void seed(Call& call) {
    seed_random(call.flag(0) ? static_cast<std::uint32_t>(call.arg(0)) : clock_seed());
}

// Each clock command reads the time afresh, so an hour and a minute asked for one after the other
// may fall on two sides of a change.
constexpr Command commands[] = {
    {260, "set timer", set_timer},
    {261, "stop timer", stop_timer},
    {262, "read timer", read_timer},
    {415, "pause timers", [](Call&) { set_timers_paused(true); }},
    {416, "resume timers", [](Call&) { set_timers_paused(false); }},

    {200, "current hour", [](Call& call) { call.answer(local_time().hour); }},
    {201, "current minute", [](Call& call) { call.answer(local_time().minute); }},
    {202, "current second", [](Call& call) { call.answer(local_time().second); }},
    {226, "current day", [](Call& call) { call.answer(local_time().day); }},
    {227, "current month", [](Call& call) { call.answer(local_time().month); }},
    {228, "current year", [](Call& call) { call.answer(local_time().year); }},
    {273, "milliseconds", [](Call& call) { call.answer(wrap32(std::llrint(clock_seconds() * 1000))); }},
    {108, "seed random", seed},

    {92, "days of play", [](Call& call) { call.answer(gen[Gen::PlayDays]); }},
    {93, "hours of play", [](Call& call) { call.answer(gen[Gen::PlayHours]); }},
    {94, "minutes of play", [](Call& call) { call.answer(gen[Gen::PlayMinutes]); }},
};

}  // namespace

const CommandTable time_commands = commands;

}  // namespace mirabolt
