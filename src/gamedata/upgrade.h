// Brings a game made by an older editor to the current format, in place, before it is played.
#pragma once

#include "engine/graphics/text_drawing.h"

namespace mirabolt {

// Call once per opened game, with `gen` and the font loaded. Ends by saving `gen`; a game whose folder
// cannot be written is left as it is. The oldest games have their font replaced, in `font` too.
void rpgfix(FontData& font);

}  // namespace mirabolt
