// What each fuzz target defines.
#pragma once

#include <vector>

#include "engine/base/bytes.h"

namespace mirabolt::fuzz {

// Returns only if nothing went wrong.
void try_input(ByteView input);

// Inputs to start from. `fuzz_NAME --write-seeds FOLDER` writes them as files.
std::vector<Bytes> seeds();

}  // namespace mirabolt::fuzz
