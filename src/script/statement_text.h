// Where a script is, in words: for the debugger and the debug log.
#pragma once

#include <string>
#include <string_view>

#include "script/instances.h"

namespace mirabolt {

// `args` is the script's argument count.
std::string local_var_name(int local, int args);
std::string variable_name(int id, int args);

// The open statements of that instance from the outermost in, as in "main:2/3 if() then: cmd1 (5)". For the
// top script, which is also -1, those of the scripts below come first.
std::string describe_statement(int instance = -1);

// Moves a copy of an instance out to the statement around its own, whose place lies just below `cursor`.
void restore_frame_from_stack(ScriptInstance& frame, const IntStack& stack, int& cursor);

// Writes the running script's state to the debug log.
void dump_script_state(std::string_view label);

}  // namespace mirabolt
