// The player from start to end: start-up, one game after another, and the clean-up.
#pragma once

#include <string>
#include <vector>

namespace mirabolt {

// `arguments` start with the program's own path. Gives the exit code. The hooks must be wired.
int run_player(const std::vector<std::string>& arguments);

}  // namespace mirabolt
