/*
 * Keeps the tilesets of a map's layers, moves their tile animations on and draws the minimap.
 * Layers with the same tileset number hold one common entry, animation state included, so a tick
 * must step that entry once and not once per layer. An animation leaves the tile image alone: each
 * pattern only shifts an offset, which map drawing (through the view) and the minimap add to the
 * pattern's start tile. Patterns are read with the tileset and then run one tick at a time against
 * a tag test that the caller supplies.
 */
#include "gamedata/tilesets.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "engine/base/random.h"
#include "engine/graphics/screen_records.h"
#include "gamedata/lumps.h"
#include "gamedata/maps.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

// Tiles are numbered row by row across the tileset page, so one step up or down changes the tile
// number by this much.
constexpr int tiles_per_row = page_width / tile_size;

constexpr int steps_per_pattern = std::tuple_size_v<decltype(TileAnimPattern::steps)>;
constexpr int tile_anim_record_size = 80;

// A pattern takes 20 words: start tile, halt condition, nine operations, then nine arguments. The
// second one therefore starts at word 20, and both fill the 80 bytes of the record.
void describe(RecordIo& io, TileAnimPatterns& patterns) {
    int word = 0;
    for (TileAnimPattern& pattern : patterns) {
        io.word(word++, pattern.start_tile);
        io.word(word++, pattern.halt_condition);
        for (TileAnimPattern::Step& step : pattern.steps) io.word(word++, step.operation);
        for (TileAnimPattern::Step& step : pattern.steps) io.word(word++, step.argument);
    }
}

// With condition 0 a halt condition never halts, while an IfTag step always fails and restarts the
// pattern.
bool condition_holds(TagCondition condition, TagConditionTest holds) {
    return condition != 0 && holds(condition);
}

// Runs one step and advances to the next. End and a failed IfTag instead zero the whole state,
// offset included, and return early so that the pattern resumes at step 0. Distances are widened
// to 64 bits, so that negating or multiplying a large argument cannot overflow before the sum is
// wrapped.
void run_step(const TileAnimPattern& pattern, TileAnimState& state, TagConditionTest holds) {
    const auto [operation, argument] = pattern.steps[state.step];
    const auto move = [&](std::int64_t tiles) { state.offset = wrap32(state.offset + tiles); };
    const std::int64_t distance = argument;

    switch (operation) {
    case TileAnimOperation::End:
        // An empty pattern keeps the offset that a script gave it.
        if (state.step != 0) state = {};
        return;
    case TileAnimOperation::IfTag:
        if (condition_holds(argument, holds)) break;
        state = {};
        return;
    case TileAnimOperation::Up: move(-distance * tiles_per_row); break;
    case TileAnimOperation::Down: move(distance * tiles_per_row); break;
    case TileAnimOperation::Right: move(distance); break;
    case TileAnimOperation::Left: move(-distance); break;
    // Wait 3 lets the next step run three ticks later, as the count falls 3, 2, 1, 0. A negative
    // argument also ends this tick's loop, and is raised to 0 on the next tick.
    case TileAnimOperation::Wait: state.wait = argument; break;
    }
    // After the ninth step the pattern goes round without End, so its offset is kept and goes on
    // adding up.
    state.step = (state.step + 1) % steps_per_pattern;
}

void step_pattern(const TileAnimPattern& pattern, TileAnimState& state, TagConditionTest holds) {
    // The limit ends a pattern that never waits.
    constexpr int most_steps_per_tick = 10;
    // A halted pattern does not count down its wait either; it resumes exactly where it stood.
    if (condition_holds(pattern.halt_condition, holds)) return;
    state.wait = max_int(state.wait - 1, 0);
    for (int i = 0; i < most_steps_per_tick && state.wait == 0; ++i) run_step(pattern, state, holds);
}

// What the first tile of the pattern's range shows now.
int first_animated_tile(const TilesetEntry& tileset, int pattern) {
    // The offset can be any 32-bit value. Cutting it down first keeps the sum small, and the
    // floored remainder turns a sum of -1 into the last tile.
    const int offset = tileset.animations[pattern].offset % tiles_per_tileset;
    return floor_mod(tileset.patterns[pattern].start_tile + offset, tiles_per_tileset);
}

// Tile numbers from tiles_per_tileset up are animated: the first animated_range_size of them
// follow pattern 0, the next ones pattern 1. The image holds the tiles one below the other, each
// tile_size pixels wide, and the remainder wraps a range that runs past the last tile.
int tile_pixel(const TilesetEntry& tileset, int tile, int x, int y) {
    if (const int animated = tile - tiles_per_tileset; animated >= 0) {
        tile = first_animated_tile(tileset, animated / animated_range_size) + animated % animated_range_size;
    }
    return byte_at(tileset.tiles.image, (tile % tiles_per_tileset * tile_size + y) * tile_size + x);
}

// A random pixel of the stretch of tile that a minimap pixel covers: texture shows without patterns.
int sample_within_tile(int minimap_pixel, int zoom) {
    // At zoom 4, minimap pixel 6 is the third quarter of its tile (6 % 4 = 2), so the sample falls
    // between 2/4 and 3/4 of tile_size.
    const int sample = floor_int((random_fraction() + minimap_pixel % zoom) * tile_size / zoom);
    return min_int(sample, tile_size - 1);
}

// Looks down from the top layer and takes the first pixel that is not 0, as colour 0 is
// see-through.
int minimap_colour(const TileMapArray& map, const LayerTilesets& tilesets, int x, int y, int zoom) {
    const int sample_x = sample_within_tile(x, zoom);
    const int sample_y = sample_within_tile(y, zoom);
    for (int layer = map_layer_count - 1; layer >= 0; --layer) {
        // The layers lie one after another in the tile array, each map.height rows long.
        const std::int64_t row = std::int64_t{layer} * map.height + y / zoom;
        const int tile = byte_at(map.tiles, row * map.width + x / zoom);
        // Tile 0 is empty on the upper layers, but an ordinary tile on the bottom one.
        if (!tilesets[layer] || (tile == 0 && layer > 0)) continue;
        if (const int colour = tile_pixel(*tilesets[layer], tile, sample_x, sample_y)) return colour;
    }
    return 0;
}

int minimap_zoom(const TileMapArray& map, int zoom) {
    constexpr std::int64_t most_pixels = std::int64_t{16} << 20;
    // The caller has already turned away maps without width or height, which would divide by zero
    // here.
    if (zoom == automatic_zoom) zoom = min_int(page_width / map.width, page_height / map.height);
    // A map with more tiles than the page has pixels comes out as 0 and is raised to 1. The limit
    // on pixels then lowers the zoom further: 1000 by 1000 tiles at zoom 5 would be 25,000,000
    // pixels, over the 16,777,216 allowed, so zoom 4 is used.
    zoom = clamp_int(zoom, 1, tile_size);
    while (zoom > 1 && std::int64_t{map.width} * map.height * zoom * zoom > most_pixels) --zoom;
    return zoom;
}

}  // namespace

TileAnimPatterns load_tile_anim(int tileset) {
    return unpack_record(read_record(game_lump_path("tap"), tileset, tile_anim_record_size), describe);
}

Bytes tile_anim_record(const TileAnimPatterns& patterns) {
    return pack_record(patterns, describe, {}, tile_anim_record_size);
}

bool save_tile_anim(int tileset, const TileAnimPatterns& patterns) {
    return write_record(game_lump_path("tap"), tileset, tile_anim_record(patterns));
}

// The view points into the entry, so it must not be used after the last reference to that entry is
// gone.
TilesetView tileset_view(const TilesetRef& tileset) {
    if (!tileset) return {};
    return {&tileset->tiles, first_animated_tile(*tileset, 0), first_animated_tile(*tileset, 1)};
}

void load_tileset(TilesetRef& tileset, int number) {
    if (tileset && tileset->number == number) return;
    const TempPage page;
    loadpage(game_lump_path("til"), number, page);
    // A new entry replaces the reference and the old one is not overwritten, since other layers
    // may still hold it.
    tileset = std::make_shared<TilesetEntry>(
        TilesetEntry{.number = number, .tiles = tileset_from_page(page), .patterns = load_tile_anim(number)});
}

void share_tileset(LayerTilesets& tilesets, int layer, int number) {
    for (const TilesetRef& other : tilesets) {
        // Once a match is taken over, the call below finds the right number in place and loads
        // nothing.
        if (other && other->number == number) tilesets[layer] = other;
    }
    load_tileset(tilesets[layer], number);
}

void load_map_tilesets(LayerTilesets& tilesets, const MapGeneralData& map, TileAnimations animations) {
    for (int layer = 0; layer < map_layer_count; ++layer) {
        // Layers not yet reached still hold the tilesets of the former map, so one that is needed
        // again can be taken from there with its animation state.
        share_tileset(tilesets, layer, map.layer_tileset(layer));
        if (animations == TileAnimations::Restart) tilesets[layer]->animations = {};
    }
}

void release_tileset(TilesetRef& tileset) {
    tileset.reset();
}

void release_all_tilesets(LayerTilesets& tilesets) {
    for (TilesetRef& tileset : tilesets) release_tileset(tileset);
}

void dump_tilesets(const LayerTilesets& tilesets) {
    for (int layer = 0; layer < map_layer_count; ++layer) {
        if (const TilesetRef& tileset = tilesets[layer]) {
            debug("{}: {}  ref: {}", layer, tileset->number, tileset.use_count());
        } else {
            debug("{}: NULL", layer);
        }
    }
}

void step_tile_anims(LayerTilesets& tilesets, TagConditionTest holds) {
    for (const TilesetRef& tileset : tilesets) {
        // Finds the first layer that holds the same entry. If layers 0 and 2 share one, the search
        // from layer 2 stops at layer 0, and layer 2 is passed over.
        const bool first_layer_with_it = &*std::ranges::find(tilesets, tileset) == &tileset;
        if (tileset && first_layer_with_it) step_tileset_anim(*tileset, holds);
    }
}

void step_tileset_anim(TilesetEntry& tileset, TagConditionTest holds) {
    for (int i = 0; i < tile_anim_pattern_count; ++i) {
        step_pattern(tileset.patterns[i], tileset.animations[i], holds);
    }
}

Minimap build_minimap(const TileMapArray& map, const LayerTilesets& tilesets, int zoom) {
    if (map.width <= 0 || map.height <= 0) return {};
    zoom = minimap_zoom(map, zoom);

    SpriteFrame picture{.width = map.width * zoom, .height = map.height * zoom};
    picture.image.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Pixels are appended row by row, which is the order the image needs.
            picture.image.push_back(minimap_colour(map, tilesets, x, y, zoom));
        }
    }
    return {std::move(picture), zoom};
}

}  // namespace mirabolt
