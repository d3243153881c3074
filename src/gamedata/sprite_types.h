// The nine kinds of picture that a game has, and loading one with its 16-colour palette.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum_array.h"
#include "engine/graphics/sprites.h"
#include "gamedata/game_types.h"

namespace mirabolt {

enum class SpriteType {
    Hero = 0,
    SmallEnemy = 1,
    MediumEnemy = 2,
    LargeEnemy = 3,
    Walkabout = 4,
    Weapon = 5,
    Attack = 6,
    BoxBorder = 7,
    Portrait = 8,
};

constexpr int sprite_type_count = 9;

constexpr std::optional<SpriteType> sprite_type_from(int number) {
    if (!in_range(number, 0, sprite_type_count - 1)) return std::nullopt;
    return static_cast<SpriteType>(number);
}

struct SpriteTypeInfo {
    std::string_view name;
    int width = 0;
    int height = 0;
    int frames = 0;
};

constexpr EnumArray<SpriteType, SpriteTypeInfo, sprite_type_count> init_sprite_types() {
    return {{{
        {"Hero", 32, 40, 8},
        {"Small Enemy", 34, 34, 1},
        {"Medium Enemy", 50, 50, 1},
        {"Large Enemy", 80, 80, 1},
        {"Walkabout", 20, 20, 8},
        {"Weapon", 24, 24, 2},
        {"Attack", 50, 50, 3},
        {"Box Border", 16, 16, 16},
        {"Portrait", 50, 50, 1},
    }}};
}

inline constexpr auto sprite_types = init_sprite_types();

// The highest picture number of that type in the open game.
int last_sprite_number(SpriteType type);

std::string sprite_lump_path(SpriteType type);

// Whatever the game lacks comes back empty, which is safe to draw. Any negative palette number means the
// picture's default one.
SpriteSet load_sprite_of_type(SpriteType type, int picture);
SpritePaletteRef sprite_palette_load(const std::string& path, int palette, SpriteType type, int picture);
SpritePaletteRef load_pal16_of_type(int palette, SpriteType type, int picture);
Sprite load_sprite(SpriteType type, int picture, int palette = default_palette);

using SpritePair = Sprite;
void load_sprite_pair(SpritePair& pair, SpriteType type, int picture, int palette);
void free_sprite_pair(SpritePair& pair);

}  // namespace mirabolt
