// A script that never waits, or a vast tree of slices, holds up the tick but must not hold the window open.
#pragma once

#include "engine/backend/clock.h"
#include "engine/input/keyboard.h"

namespace mirabolt {

// Asking the window costs as much as hundreds of statements, so it is asked only after so much work.
class QuitWatch {
public:
    void count_statement() { spend(1); }

    // A command can take any time, to save a game or to fade, so every few of them the clock is read too.
    void count_command() {
        spend(command_cost);
        if (++commands_ % commands_between_glances == 0 && clock_seconds() > next_look_) look();
    }

    // So can drawing a slice.
    void count_slice() { count_command(); }

private:
    static constexpr int work_between_looks = 32768;
    static constexpr int command_cost = 32;
    static constexpr unsigned commands_between_glances = 8;
    static constexpr double seconds_between_looks = 0.1;

    void spend(int cost) {
        work_left_ -= cost;
        if (work_left_ <= 0) [[unlikely]]
            look();
    }

    void look() {
        work_left_ = work_between_looks;
        next_look_ = clock_seconds() + seconds_between_looks;
        exit_if_quit_requested();
    }

    int work_left_ = work_between_looks;
    unsigned commands_ = 0;
    double next_look_ = 0;
};

inline QuitWatch quit_watch;

}  // namespace mirabolt
