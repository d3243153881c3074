// The countdown timers that scripts run, and the play-time clock.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace mirabolt {

struct ScriptTimer {
    static constexpr int game_over_trigger = -2;
    static constexpr int ends_battle_flag = 1;

    int count = 0;    // the timer finishes when this drops below 0
    int speed = 0;    // ticks a count; 0 is stopped, and a finished timer holds -(speed + 1)
    int ticks = 0;    // since the last count
    int trigger = 0;  // a script, or `game_over_trigger`; other negative values do nothing
    int flags = 0;
    std::optional<int> string;  // the string register, a valid one, that shows the count
    bool paused = false;

    bool running() const { return speed > 0 && !paused; }
    bool finished() const { return speed < 0; }
    bool ends_battle() const { return (flags & ends_battle_flag) != 0; }

    void finish() { speed = -1 - speed; }
    // Gives a finished timer back the speed it ran with.
    void revive() { speed = -1 - speed; }

    bool operator==(const ScriptTimer&) const = default;
};

constexpr int script_timer_count = 16;

inline std::array<ScriptTimer, script_timer_count> timers;

// Triggers fire only on the map.
enum class TimerMode { Map, Battle, Menu };

void tick_timers(TimerMode mode = TimerMode::Map);

// Both tick the timers, and tell whether a finished one asks for the battle to end.
bool tick_timers_in_battle();
bool tick_timers_mode2();

// After a random battle: finished timers finish again on the next tick, when their triggers can fire.
void rearm_finished_timers();

// Writes the count into the timer's string, if it has one, as minutes and seconds.
void show_timer_count(const ScriptTimer& timer);

// When the play time last counted, by `clock_seconds`.
inline double playtime_last_second = 0;

// Once a frame in every loop. It counts one second at most, so time without frames is not play time.
void tick_playtime();

// "2 days 1 hour 5 minutes ", without the parts that are 0.
std::string playtime_text(int days, int hours, int minutes);

}  // namespace mirabolt
