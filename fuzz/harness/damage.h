// What a step does to a file.
#pragma once

#include "harness/steps.h"

namespace mirabolt::fuzz {

// Reads bytes 2..7 of the step; the first two are the caller's, to choose the file with.
void damage(Bytes& file, const Step& step);

}  // namespace mirabolt::fuzz
