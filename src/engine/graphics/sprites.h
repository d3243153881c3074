// Sprite sets and their 16-colour palettes, lent by two caches. Both are held through handles that are
// cheap to copy, give their reference back when destroyed, and may be empty.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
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
SpriteSet frame_add_ref(const SpriteSet& set);
void frame_release(SpriteSet& set);

// Also takes the set out of the cache, so that the next load reads the file. Other holders keep theirs.
void frame_delete(SpriteSet& set);

bool frame_is_valid(const SpriteSet& set);
// Logs a set that is not valid.
void frame_check(const SpriteSet& set);

// Null for an empty set or a frame that it does not have.
const SpriteFrame* frame_of(const SpriteSet& set, int index);

// The first word of a palette file. One that lacks it is an array dump, with no count of its palettes.
constexpr int sprite_palette_file_mark = 4444;

// Empty when the file or the palette is missing. `default_of_sprite` only goes into the cache key.
SpritePaletteRef sprite_palette_load(const std::string& path, int number, int default_of_sprite = 0);

// A released palette stays in the cache until its slot is needed; a freed one leaves it at once.
void sprite_palette_release(SpritePaletteRef& palette);
void sprite_palette_free(SpritePaletteRef& palette);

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

SpriteSet sprcache_fetch(std::string_view key);
void sprcache_add(const std::string& key, const SpriteSet& set, int first_slot = 0);
void sprcache_remove(std::string_view key);
SpritePaletteRef palcache_fetch(std::string_view key);
void palcache_add(const std::string& key, const SpritePaletteRef& palette, int first_slot = 0);

// Forget everything, so that the next game starts afresh. A set still held is logged as leaked.
void sprcache_clear();
void palcache_clear();
void sprcache_dump();

// How many different sets are held.
int sprite_sets_in_use();

}  // namespace mirabolt
