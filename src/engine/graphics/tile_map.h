// Tile maps: reading and writing the attached one, and drawing its layers.
#pragma once

#include "engine/base/bytes.h"
#include "engine/graphics/sprite_frame.h"

namespace mirabolt {

constexpr int tile_size = 20;
constexpr int tiles_per_tileset = 160;
constexpr int map_layer_count = 3;

// One byte a tile, row by row and layer after layer. A pass map has a single layer.
struct TileMapArray {
    int width = 0;
    int height = 0;
    Bytes tiles;

    bool operator==(const TileMapArray&) const = default;
};

// The bit of a pass byte that lifts its tile above the walkabouts.
constexpr int overhead_pass_bit = 128;

// Both maps stay attached, through any change of their contents or size, until others are. They must
// live that long. The margins are page rows that `map_draw` leaves alone.
void map_set_data(TileMapArray& tiles, TileMapArray& pass, int top_margin = 0, int bottom_margin = 0);
void map_detach();

// Outside the map, or with none attached, these read 0 and write nothing.
int map_read_block(int x, int y, int layer);
void map_write_block(int x, int y, int layer, int value);
int pass_read_block(int x, int y);
void pass_write_block(int x, int y, int value);

// The same on any array of the attached size.
int map_byte_read(int x, int y, int layer, const TileMapArray& array);
void map_byte_write(int x, int y, int value, int layer, TileMapArray& array);

// The tile shown outside the map, or `wrap_around`.
constexpr int wrap_around = -1;
void map_set_edge_tile(int tile);

// Tiles 160..207 and 208..255 are the two animated ranges: each shows the plain tile its offset leads to.
constexpr int animated_range_size = 48;
void map_set_anim_offsets(int first, int second);
int map_animated_tile(int tile);

enum class TileFilter { All = 0, GroundOnly = 1, OverheadOnly = 2 };

// The tile to draw there, or `no_tile`.
constexpr int no_tile = -1;
int map_read_block_edge(int x, int y, int layer, TileFilter filter);

// A column of 160 tiles, cut from a page that holds them in rows of 16.
SpriteFrame tileset_from_page(Page page);

// A tileset as it looks at this moment.
struct TilesetView {
    const SpriteFrame* tiles = nullptr;  // null draws nothing
    int anim_offset_1 = 0;
    int anim_offset_2 = 0;
};

void map_draw(int scroll_x, int scroll_y, int layer, TileFilter filter, const TilesetView& tileset, Page page,
              Transparency transparency);

}  // namespace mirabolt
