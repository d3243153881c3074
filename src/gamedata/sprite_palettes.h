// The file of 16-colour palettes, and the files that give each picture its default one.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "gamedata/sprite_types.h"

namespace mirabolt {

// Past the cache. A palette that the game lacks is all colour 0.
SpritePalette read_pal16(int palette, SpriteType type, int picture);
bool write_pal16(const SpritePalette& colours, int palette);

// Nothing when the game names no defaults for that type.
std::optional<int> default_palette_of(SpriteType type, int picture);

// The most that a record can name.
constexpr int highest_picture_number = 32767;

// For pictures 0..last. They are guessed when the game names none.
std::vector<int> load_default_palettes(SpriteType type, int last);
bool save_default_palettes(SpriteType type, std::span<const int> palettes);

// From the heroes, enemies, NPCs, items and attacks that use each picture.
std::vector<int> guess_default_palettes(SpriteType type, int last);

}  // namespace mirabolt
