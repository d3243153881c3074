// Games as earlier editors wrote them, for the upgrade to work on.
#pragma once

#include "gamebuilder/game.h"

namespace gamebuilder {

// Takes from the game what was added to the format since that version. Its master palette turns dark grey.
// Do this last: later changes to the text boxes, maps and shops are not written.
void make_old(Game& game, int version);

// Each record of the lump cut down to its old size.
Bytes shrunk(const Bytes& lump, int size, int old_size);

}  // namespace gamebuilder
