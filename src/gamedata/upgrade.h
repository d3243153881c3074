// Brings a game made by an older editor to the current format, in place, before it is played.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/text_drawing.h"
#include "gamedata/lumps.h"

namespace mirabolt {

// Call once per opened game, with `gen` and the font loaded. Ends by saving `gen`. A game whose folder
// cannot be written is left as it is, and a write that fails ends the upgrade there, to be taken up again
// the next time. The oldest games have their font replaced, in `font` too.
void rpgfix(FontData& font);

// Pads each record of the lump with zeros to the current size. All or nothing, "binsize.bin" included.
bool grow_record_size(const std::string& file, BinsizeId id);

// In the current folder, else in the program's; empty when in neither.
std::string locate_beside_program(std::string_view name);

}  // namespace mirabolt
