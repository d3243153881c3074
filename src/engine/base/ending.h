// The two ways out of ordinary play: a fatal error, and the end of the program.
#pragma once

#include <string_view>

#include "engine/base/hook.h"

namespace mirabolt {

// Thrown by `exit_program` and caught once, at the top of the program, which then cleans up. It is the
// only exception the player throws; on its way up every handle gives back what it holds. So a
// destructor never waits for a frame or a key.
struct ProgramExit {
    bool fade = false;
    int exit_code = 0;
};

[[noreturn]] void exit_program(bool fade, int exit_code = 0);

// Logs the problem and shows it to the player. Returns only if they choose to play on; the caller then
// falls back to a safe value.
void show_fatal_error(std::string_view text);

inline Hook<void(std::string_view text)> fatal_error_screen_hook;

}  // namespace mirabolt
