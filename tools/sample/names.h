// The numbers of the sample game's records, and the places that matter in it.
#pragma once

#include "gamebuilder/basics.h"

namespace sample {

// clang-format off
namespace hero { enum : int { wren, odo }; }
namespace item { enum : int { wick_knife, staff, cutlass, oilskin, chowder, kelp_tea, moon_ring, flame }; }
namespace attack {
enum : int { slash, bonk, flare, spark, mend, chowder, kelp_tea, bump, nip, spores, pinch, bubbles };
}
namespace element { enum : int { fire, storm }; }
namespace enemy { enum : int { jelly, bat, puffcap, crab }; }
namespace formation { enum : int { jellies, bats, puffcap, medley, crab }; }
namespace shop { enum : int { stall, inn, wizard }; }
namespace map { enum : int { village, grotto }; }
namespace tag {
enum : int { promised = 2, has_odo, afloat,   chest_opened, has_flame, lamp_lit };
}

namespace song { enum : int { title, village, grotto, battle, crab, victory }; }
namespace sound {
enum : int { cursor, accept, cancel, coins, slash, thud, fire, thunder, chime, bubbles, vanish, mew, rumble };
}

namespace walkabout {
enum : int {
    wren, odo, maud, skipper, pedlar, innkeeper, child, cat, boat, chest, open_chest, torch, nothing,
};
}
namespace portrait { enum : int { wren, odo, maud, skipper, crab }; }
namespace weapon { enum : int { knife, staff, cutlass }; }
namespace effect { enum : int { slash, star, flame, bolt, sparkles, bubbles, spores }; }
namespace small_monster { enum : int { jelly, bat }; }
namespace backdrop { enum : int { title, grotto, lair, ending }; }
// clang-format on

// The box style that has a border picture.
constexpr int speech_style = 5;

// Where hand and weapon meet in the two frames of a blow, in pixels of their pictures.
constexpr gamebuilder::Point raised_hand = {25, 19};
constexpr gamebuilder::Point striking_hand = {6, 28};
constexpr gamebuilder::Point raised_grip = {12, 20};
constexpr gamebuilder::Point striking_grip = {20, 11};

// In tiles.
namespace place {
using gamebuilder::Point;

constexpr Point start = {15, 7};
constexpr Point maud = {18, 7};
constexpr Point lamp = {18, 2};
constexpr Point odo = {13, 10};
constexpr Point pedlar = {6, 12};
constexpr Point innkeeper = {5, 7};
constexpr Point pier_end = {22, 10};
constexpr Point boat = {23, 10};
constexpr Point mooring = {30, 21};
constexpr Point cave_mouth = {33, 19};

constexpr Point grotto_exit = {4, 19};
constexpr Point chest = {3, 4};
constexpr Point lair_gate = {21, 9};
constexpr Point crab = {21, 5};
}  // namespace place

}  // namespace sample
