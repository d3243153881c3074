// Sprite sets and their 16-colour palettes, lent by two caches. Both are held through handles that are
// cheap to copy, give their reference back when destroyed, and may be empty.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/sprite_frame.h"

namespace mirabolt {

struct SpriteSetData {
    std::vector<SpriteFrame> frames;
    std::string key;
};
using SpriteSet = std::shared_ptr<const SpriteSetData>;

// Colour number to master-palette index.
using SpritePalette = std::array<std::uint8_t, 16>;
using SpritePaletteRef = std::shared_ptr<const SpritePalette>;

// Empty when the file is missing. What lies past its end is transparent.
SpriteSet frame_load_set(const std::string& path, int record, int count, int width, int height);
void frame_release(SpriteSet& set);

// Null for an empty set or a frame that it does not have.
const SpriteFrame* frame_of(const SpriteSet& set, int index);

// Empty when the file or the palette is missing. `default_of_sprite` only goes into the cache key.
SpritePaletteRef sprite_palette_load(const std::string& path, int number, int default_of_sprite = 0);
void sprite_palette_release(SpritePaletteRef& palette);

// Transparent drawing. A missing frame draws nothing; without a palette the colour numbers show as they are.
void draw_sprite(const SpriteFrame* frame, const SpritePaletteRef& palette, int x, int y, Page page,
                 int scale = 1);

// A set with the palette it is drawn in.
struct Sprite {
    SpriteSet set;
    SpritePaletteRef palette;
};

void draw_sprite(const Sprite& sprite, int frame, int x, int y, Page page, int scale = 1);

void engine_caches_create();
void engine_caches_destroy();

// Forget everything, so that the next game starts afresh. A set still held is logged as leaked.
void sprcache_clear();
void palcache_clear();
void sprcache_dump();

// How many different sets are held.
int sprite_sets_in_use();

}  // namespace mirabolt
