// The steps from each old format version to the next.
#pragma once

#include "engine/graphics/text_drawing.h"

namespace mirabolt {

// Takes the opened game through all the steps it lacks. False when a lump could not be written; the game
// then stays at the last version that it fully reached.
bool upgrade_format_version(FontData& font);

}  // namespace mirabolt
