// The game's 256 colours: sixteen hues of sixteen shades, from 0, the darkest, to 15.
#pragma once

#include <algorithm>
#include <map>

namespace sample {

// clang-format off
enum Hue { Grey, Stone, Sand, Wood, Skin, Red, Gold, Grass, Pine, Sea, Blue, Violet, Glow, Dusk, Rose, Cave };
// clang-format on

// Never colour 0, which is clear in sprites and upper layers.
constexpr int shade(Hue hue, int level) {
    return 16 * hue + std::clamp(level, hue == Grey ? 1 : 0, 15);
}

constexpr int lighter(int colour, int steps) {
    return colour == 0 ? 0 : shade(static_cast<Hue>(colour / 16), colour % 16 + steps);
}

constexpr int darker(int colour, int steps) {
    return lighter(colour, -steps);
}

constexpr int ink = shade(Grey, 1);
constexpr int white = shade(Grey, 15);

// What the letters of all the text art stand for.
const std::map<char, int>& paint_box();

// How unlike two colours look.
int colour_distance(int a, int b);

}  // namespace sample
