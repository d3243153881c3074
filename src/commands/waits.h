// What a waiting script is waiting for.
#pragma once

#include <optional>

#include "script/statements.h"

namespace mirabolt {

// Once a tick. When the wait is over, gives the answer of the command that began it.
std::optional<int> test_wait(WaitCommand command, int& waitarg);

}  // namespace mirabolt
