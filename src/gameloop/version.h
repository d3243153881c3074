// What the program calls itself, in the log and on the console.
#pragma once

#include <string>

namespace mirabolt {

// The version, the compiler and the platform, for the log.
std::string version_line();

// The answer to "-version", each line ended with CR LF.
std::string version_text();

}  // namespace mirabolt
