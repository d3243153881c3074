// The variables of scripts: globals, which all share and saved games keep, and each script's own locals.
#pragma once

#include <array>

namespace mirabolt {

constexpr int global_count = 4096;
inline std::array<int, global_count> globals{};

// The locals of all running scripts, back to back. A script's arguments are its first locals.
constexpr int script_heap_size = 2048;
inline std::array<int, script_heap_size + 1> script_heap{};

// A variable id names a global when it is 0 or more; -1 is local 0 of the running script, and so on.
constexpr int local_of_variable(int id) {
    return -(id + 1);
}

// A global that does not exist is a script error, a local that does not exist is passed over. Both read 0.
int readglobal(int id);
void writeglobal(int id, int value);

}  // namespace mirabolt
