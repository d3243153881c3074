/*
 * Counts script timers down tick by tick and adds up the play time. On the map, a timer that runs
 * out fires its trigger at once; in battles and menus it is just marked as finished, and the
 * caller learns whether such a timer wants the battle to end. The mark stays until
 * `rearm_finished_timers` makes the timer run out once more on the next tick, which is how a
 * trigger held back in battle gets to fire on the map.
 */
#include "world/timers.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/backend/clock.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/text_utilities.h"
#include "script/instances.h"
#include "script/strings.h"
#include "world/play_state.h"

namespace mirabolt {
namespace {

constexpr int most_play_days = 32767;

// A clock that went back further than this was set, and counting goes on from its new time.
constexpr double longest_clock_setback = 3600;

// True when the timer has run out.
bool count_down(ScriptTimer& timer) {
    if (timer.string && string_registers[*timer.string].text.empty()) show_timer_count(timer);

    timer.ticks = saturating_add(timer.ticks, 1);
    if (timer.ticks >= timer.speed) {
        timer.ticks = 0;
        timer.count = saturating_sub(timer.count, 1);
        // The last text shown is that of 0: the step to -1 finishes the timer unseen.
        if (timer.count >= 0) show_timer_count(timer);
    }
    return timer.count < 0;
}

bool tick_timers_away_from_map(TimerMode mode) {
    tick_timers(mode);
    return std::ranges::any_of(
        timers, [](const ScriptTimer& timer) { return timer.finished() && timer.ends_battle(); });
}

// Adds to one unit of the play time, and gives what is carried into the next.
int add_play_time(Gen unit, int amount, int units_per_next) {
    const int sum = saturating_add(gen[unit], amount);
    // A sum of 60 seconds carries 1 minute and leaves 0, while a negative sum carries nothing and
    // stays as it is.
    const int carry = std::max(sum, 0) / units_per_next;
    gen[unit] = sum - carry * units_per_next;
    return carry;
}

std::string amount_text(int amount, const GlobalText& singular, const GlobalText& plural) {
    return amount < 1 ? "" : fmt::format("{} {} ", amount, global_text(amount == 1 ? singular : plural));
}

}  // namespace

void tick_timers(TimerMode mode) {
    for (int index = 0; index < script_timer_count; ++index) {
        ScriptTimer& timer = timers[index];
        // Finishing makes the speed negative, so `running` passes over the timer until it is
        // revived, and its trigger does not fire again.
        if (!timer.running() || !count_down(timer)) continue;

        timer.finish();
        if (mode != TimerMode::Map) continue;
        if (timer.trigger == ScriptTimer::game_over_trigger) {
            game_over = true;
            quit_flag = QuitRequest::Quit;
            return;
        }
        if (timer.trigger >= 0) start_event_script(timer.trigger, "timer", {index});
    }
}

bool tick_timers_in_battle() {
    return tick_timers_away_from_map(TimerMode::Battle);
}

bool tick_timers_mode2() {
    return tick_timers_away_from_map(TimerMode::Menu);
}

void rearm_finished_timers() {
    for (ScriptTimer& timer : timers) {
        if (!timer.finished()) continue;
        timer.revive();
        // With the ticks at full speed, the next tick already counts, takes 0 to -1 and finishes
        // the timer again.
        timer.count = 0;
        timer.ticks = timer.speed;
    }
}

void show_timer_count(const ScriptTimer& timer) {
    if (timer.string) string_registers[*timer.string].text = format_seconds(timer.count, " %m: %S");
}

void tick_playtime() {
    const double now = clock_seconds();
    if (now < playtime_last_second + 1 && playtime_last_second - now <= longest_clock_setback) return;
    // Dropping the fraction keeps late frames from adding up: after a count at 10.9 the next is
    // due at 11, not at 11.9.
    playtime_last_second = std::floor(now);

    const int minutes = add_play_time(Gen::PlaySeconds, 1, 60);
    const int hours = add_play_time(Gen::PlayMinutes, minutes, 60);
    const int days = add_play_time(Gen::PlayHours, hours, 24);
    gen[Gen::PlayDays] = std::min(saturating_add(gen[Gen::PlayDays], days), most_play_days);
}

std::string playtime_text(int days, int hours, int minutes) {
    return amount_text(days, texts::day, texts::days) + amount_text(hours, texts::hour, texts::hours) +
           amount_text(minutes, texts::minute, texts::minutes);
}

}  // namespace mirabolt
