// From a command's id to its handler.
#pragma once

#include <span>
#include <vector>

#include "commands/call.h"

namespace mirabolt {

constexpr int last_command_id = 432;

// Runs any command. An id that no family has does nothing.
CommandOutcome script_commands_main(int id, std::span<const int> arguments);

// Each runs the commands of its own families only, and passes over all others.
CommandOutcome npc_commands(int id, std::span<const int> arguments);
CommandOutcome builtin_commands(int id, std::span<const int> arguments);
CommandOutcome world_commands(int id, std::span<const int> arguments);
CommandOutcome hero_commands(int id, std::span<const int> arguments);

// The rows of all the families.
std::vector<Command> all_commands();

}  // namespace mirabolt
