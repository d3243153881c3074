// Turns a plan in text into a map: paints it, shores, shadows and all, and cuts the painting into tiles.
//
//     ~ water    : sand    . grass or cave floor    = cobbles    H pier    # rock    | waterfall
//
// Any other letter is the bottom left tile of one of the props listed in terrain.cpp.
#pragma once

#include <string_view>

#include "sample/parts.h"

namespace sample {

enum class Setting { Seaside, Cavern };

// Sets the map's size, tilesets, layers and walls. Water is `wall::vehicle_a`; sand and piers, where a
// boat may land, are `wall::vehicle_b`.
void lay_out(Game& game, Map& map, Setting setting, std::string_view plan);

}  // namespace sample
