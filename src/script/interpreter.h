// Runs the scripts. It knows flow and arithmetic; commands and their waits are reached through hooks.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/hook.h"
#include "script/statements.h"

namespace mirabolt {

// Once a tick: runs the top script, and those it uncovers, until one waits or none is left.
void run_scripts();

// The evaluated arguments of the command or math statement being executed.
constexpr int max_command_args = 33;
inline std::array<int, max_command_args> command_args{};

struct CommandOutcome {
    int result = 0;
    bool waits = false;
    int waitarg = 0;
};

// A command may start scripts, or stop them all. The outcome still goes to the script that ran it.
inline Hook<CommandOutcome(int id, std::span<const int> arguments)> run_command_hook;

// Asked once a tick about a waiting script: the command's result when the wait is over.
inline Hook<std::optional<int>(WaitCommand command, int& waitarg)> test_wait_hook;

}  // namespace mirabolt
