/*
 * Finds pictures and their palettes by sprite type. `load_sprite` joins the two halves: the frames
 * come from the type's own lump, and the palette goes through `sprite_palette_load`, which swaps a
 * negative number for the picture's default. `free_sprite_pair` lets go of both.
 */
#include "gamedata/sprite_types.h"

#include <fmt/core.h>

#include "gamedata/general.h"
#include "gamedata/lumps.h"
#include "gamedata/sprite_palettes.h"

namespace mirabolt {

int last_sprite_number(SpriteType type) {
    // Looked up by enumerator, so the rows must keep the order of `SpriteType`.
    static constexpr EnumArray<SpriteType, Gen, sprite_type_count> last_words{{
        Gen::LastHeroPicture,
        Gen::LastSmallEnemyPicture,
        Gen::LastMediumEnemyPicture,
        Gen::LastLargeEnemyPicture,
        Gen::LastWalkaboutPicture,
        Gen::LastWeaponPicture,
        Gen::LastAttackPicture,
        Gen::LastBoxBorder,
        Gen::LastPortrait,
    }};
    return gen[last_words[type]];
}

std::string sprite_lump_path(SpriteType type) {
    return game_lump_path(fmt::format("pt{}", to_int(type)));
}

SpriteSet load_sprite_of_type(SpriteType type, int picture) {
    const SpriteTypeInfo& info = sprite_types[type];
    // Frame size and count come from the table, not the lump: a walkabout is read as 8 frames of
    // 20 by 20.
    return frame_load_set(sprite_lump_path(type), picture, info.frames, info.width, info.height);
}

SpritePaletteRef sprite_palette_load(const std::string& path, int palette, SpriteType type, int picture) {
    if (palette >= 0) return sprite_palette_load(path, palette);
    const std::optional<int> own = default_palette_of(type, picture);
    // Without a defaults file there is no palette, and the result is null.
    return own ? sprite_palette_load(path, *own, picture) : nullptr;
}

SpritePaletteRef load_pal16_of_type(int palette, SpriteType type, int picture) {
    return sprite_palette_load(game_lump_path("pal"), palette, type, picture);
}

Sprite load_sprite(SpriteType type, int picture, int palette) {
    return {load_sprite_of_type(type, picture), load_pal16_of_type(palette, type, picture)};
}

void load_sprite_pair(SpritePair& pair, SpriteType type, int picture, int palette) {
    // Loading before letting go keeps an unchanged picture in the cache.
    pair = load_sprite(type, picture, palette);
}

void free_sprite_pair(SpritePair& pair) {
    frame_release(pair.set);
    sprite_palette_release(pair.palette);
}

}  // namespace mirabolt
