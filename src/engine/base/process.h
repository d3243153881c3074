// Running another program.
#pragma once

#include <string>
#include <vector>

namespace mirabolt {

// Waits for it to end; true when it reports success. No shell is involved, so each argument arrives as it is.
bool run_outside_program(const std::string& path, std::vector<std::string> arguments);

}  // namespace mirabolt
