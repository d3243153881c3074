// A script that never waits holds up the tick, but must not hold the window open.
#pragma once

#include "engine/input/keyboard.h"

namespace mirabolt {

// Asking the window costs as much as hundreds of statements, so it is asked only after so much work.
class QuitWatch {
public:
    static constexpr int statement_cost = 1;
    static constexpr int command_cost = 32;

    void spend(int cost) {
        work_left_ -= cost;
        if (work_left_ > 0) [[likely]]
            return;
        work_left_ = work_between_looks;
        exit_if_quit_requested();
    }

private:
    static constexpr int work_between_looks = 32768;

    int work_left_ = work_between_looks;
};

inline QuitWatch script_quit_watch;

}  // namespace mirabolt
