// Giving an actor its picture. One that the game lacks is logged, and the actor fights on unseen.
#pragma once

#include <string_view>

#include "battle/battle_state.h"

namespace mirabolt {

// Also gives the actor the size of that type. `complaint` is the line for a missing picture.
void load_actor_sprite(Battle& battle, int slot, SpriteType type, int picture, int palette,
                       std::string_view complaint);

}  // namespace mirabolt
