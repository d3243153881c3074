// Palettes, sprites, tilesets, backdrops and the font. What is left unset is plain, solid and visible.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gamebuilder/basics.h"
#include "gamebuilder/grid.h"

namespace gamebuilder {

// Colours as 0xRRGGBB: sixteen basic ones, then fifteen ramps from dark to light.
std::array<int, 256> plain_colours();

// Colours 0..17 all differ, so that a test can tell them apart in a frame. No box has a border picture.
std::array<int, 63> plain_ui_colours();

struct MasterPalette {
    std::array<int, 256> colours = plain_colours();
    std::array<int, 63> ui_colours = plain_ui_colours();
};

struct SpritePalette {
    std::array<int, 16> colours = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
};

// clang-format off
enum class SpriteType {
    Hero, SmallEnemy, MediumEnemy, LargeEnemy, Walkabout, Weapon, Attack, BoxBorder, Portrait,
};
// clang-format on
constexpr int sprite_type_count = 9;

constexpr int plain_sprite_colour(SpriteType type) {
    constexpr std::array colours = {9, 2, 4, 5, 12, 7, 14, 6, 13};
    return colours[static_cast<int>(type)];
}

struct SpriteSet {
    std::vector<Grid> frames;  // of colours 0..15; the last one stands for those that are missing
    int palette = 0;
};

// The colour that fills a tile of an unpainted tileset.
constexpr int plain_tile_colour(int tile) {
    return 70 + tile;
}

enum class TileMove { End, Up, Down, Right, Left, Wait, IfTag };

struct TileStep {
    TileMove move = TileMove::End;
    int amount = 0;
};

struct TileAnimation {
    int first_tile = 0;
    int stopped_if = 0;
    std::vector<TileStep> steps;
};

struct Tileset {
    std::map<int, Grid> tiles;  // 0..159, each 20 x 20
    std::array<TileAnimation, 2> animations;
};

constexpr int plain_backdrop_colour = 3;

struct Backdrop {
    Grid picture = Grid::solid(plain_backdrop_colour);  // 320 x 200
};

// Eight bytes for each of 256 characters: its columns from the left, bit 0 at the top.
using Font = std::array<std::uint8_t, 2048>;

// Blocky capitals, digits and common signs.
Font plain_font();

Bytes encode(const MasterPalette& palette);
Bytes encode(const SpritePalette& palette);
Bytes encode(const SpriteSet& set, SpriteType type);
Bytes encode(const Tileset& tileset);
Bytes encode(const TileAnimation& animation);
Bytes encode(const Backdrop& backdrop);

}  // namespace gamebuilder
