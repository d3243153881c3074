// The families of commands. Each is defined in the file of its name, and listed in dispatch.cpp.
#pragma once

#include "commands/call.h"

namespace mirabolt {

extern const CommandTable waiting_commands;

}  // namespace mirabolt
