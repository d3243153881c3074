/*
 * Reads, writes and draws tile maps that belong to the caller; only pointers to the attached pair
 * are kept. For each square in view, `map_draw` asks `map_read_block_edge` which tile belongs
 * there, sends it through `map_animated_tile` and blits the result from the tileset. The edge tile
 * and the animation offsets are shared state, so they affect later reads until they are set again.
 */
#include "engine/graphics/tile_map.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/blit.h"
#include "engine/graphics/primitives.h"

namespace mirabolt {
namespace {

constexpr int tiles_per_page_row = page_width / tile_size;
constexpr int tile_area = tile_size * tile_size;
constexpr int second_animated_range = tiles_per_tileset + animated_range_size;

struct AttachedMap {
    TileMapArray* tiles = nullptr;
    TileMapArray* pass = nullptr;
    int top_margin = 0;
    int bottom_margin = 0;

    // Sizes are read through the pointer at each call, so a resized map is followed without
    // attaching it again. With no map they are 0, and `contains` refuses every position.
    int width() const { return tiles != nullptr ? tiles->width : 0; }
    int height() const { return tiles != nullptr ? tiles->height : 0; }
    bool contains(int x, int y) const { return x >= 0 && x < width() && y >= 0 && y < height(); }
} attached;

int edge_tile = 0;
int anim_offset_1 = 0;
int anim_offset_2 = 0;

// -1, which `byte_at` and `put_byte` refuse, for a tile that the attached map does not have.
std::int64_t tile_offset(int x, int y, int layer) {
    if (!attached.contains(x, y) || !in_range(layer, 0, map_layer_count - 1)) return -1;
    // Layers are stacked like extra rows. On a map 30 wide and 20 high, layer 2 at (4, 5) is row
    // 45, offset 1354.
    const int row = saturate(std::int64_t{layer} * attached.height() + y);
    return std::int64_t{row} * attached.width() + x;
}

// Guarantees that tiles 0 to 159 lie inside the image, which `tile_picture` relies on without
// checking.
bool is_tileset(const SpriteFrame* frame) {
    return frame != nullptr && frame_is_valid(*frame) && frame->width == tile_size &&
           frame->height >= tiles_per_tileset * tile_size;
}

BlitSource tile_picture(const SpriteFrame& tileset, int tile, Transparency transparency) {
    // Tiles follow one another in a single column, so each is one unbroken run of bytes: tile 3
    // starts at 1200.
    const int offset = tile * tile_area;
    BlitSource picture{&tileset.image[offset], nullptr, tile_size, tile_size};
    if (transparency == Transparency::Opaque) return picture;
    const bool by_mask = transparency == Transparency::Masked && !tileset.mask.empty();
    // Without a mask, or when colour 0 is asked for, the picture is its own mask.
    picture.mask = by_mask ? &tileset.mask[offset] : picture.image;
    return picture;
}

}  // namespace

void map_set_data(TileMapArray& tiles, TileMapArray& pass, int top_margin, int bottom_margin) {
    attached = {&tiles, &pass, top_margin, bottom_margin};
}

void map_detach() {
    attached = {};
}

int map_byte_read(int x, int y, int layer, const TileMapArray& array) {
    return byte_at(array.tiles, tile_offset(x, y, layer));
}

void map_byte_write(int x, int y, int value, int layer, TileMapArray& array) {
    put_byte(array.tiles, tile_offset(x, y, layer), value);
}

int map_read_block(int x, int y, int layer) {
    return attached.tiles != nullptr ? map_byte_read(x, y, layer, *attached.tiles) : 0;
}

void map_write_block(int x, int y, int layer, int value) {
    if (attached.tiles != nullptr) map_byte_write(x, y, value, layer, *attached.tiles);
}

int pass_read_block(int x, int y) {
    // A pass map has one layer, hence layer 0. The bounds come from the attached tile map, not
    // from the pass map.
    return attached.pass != nullptr ? map_byte_read(x, y, 0, *attached.pass) : 0;
}

void pass_write_block(int x, int y, int value) {
    if (attached.pass != nullptr) map_byte_write(x, y, value, 0, *attached.pass);
}

void map_set_edge_tile(int tile) {
    edge_tile = tile;
}

void map_set_anim_offsets(int first, int second) {
    // Brings negative offsets into 0..159 too, so that the sums in `map_animated_tile` cannot be
    // negative.
    anim_offset_1 = floor_mod(first, tiles_per_tileset);
    anim_offset_2 = floor_mod(second, tiles_per_tileset);
}

int map_animated_tile(int tile) {
    // Negative values pass through here unchanged, which lets `no_tile` survive until `map_draw`
    // tests for it.
    if (tile < tiles_per_tileset) return tile;
    // With a first offset of 5, tile 170 gives 175 % 160 = 15, five tiles after plain tile 10.
    if (tile < second_animated_range) return (anim_offset_1 + tile) % tiles_per_tileset;
    // Taking off the 48 tiles of the first range makes 208 act as 160: with a second offset of 7,
    // tile 210 becomes 2 and then 9.
    return (anim_offset_2 + (tile - animated_range_size) % tiles_per_tileset) % tiles_per_tileset;
}

int map_read_block_edge(int x, int y, int layer, TileFilter filter) {
    if (!attached.contains(x, y)) {
        if (edge_tile != wrap_around) {
            // The edge tile counts as ground on the lowest layer, so it is not repeated on upper
            // layers or in an overhead pass.
            return layer == 0 && filter != TileFilter::OverheadOnly ? edge_tile : no_tile;
        }
        // An empty map has nothing to wrap to, and the modulo below needs a size above 0.
        if (attached.width() <= 0 || attached.height() <= 0) return no_tile;
        x = floor_mod(x, attached.width());
        y = floor_mod(y, attached.height());
    }
    const int tile = map_read_block(x, y, layer);
    // On upper layers 0 means an empty square; on layer 0 it is an ordinary tile.
    if (layer > 0 && tile == 0) return no_tile;
    if (filter == TileFilter::All) return tile;
    const bool overhead = (pass_read_block(x, y) & overhead_pass_bit) != 0;
    // A tile is kept when its pass bit agrees with the filter, so ground and overhead drawing
    // split the map between them with no tile in both.
    return overhead == (filter == TileFilter::OverheadOnly) ? tile : no_tile;
}

SpriteFrame tileset_from_page(Page page) {
    const PagePixels& pixels = page_pixels(page);
    Bytes image(page_size);
    auto next = image.begin();
    for (int tile = 0; tile < tiles_per_tileset; ++tile) {
        // Tile 17 is cut from column 1 of the second row of tiles, at (20, 20).
        const int left = tile % tiles_per_page_row * tile_size;
        const int top = tile / tiles_per_page_row * tile_size;
        for (int y = top; y < top + tile_size; ++y) {
            next = std::copy_n(&pixels[y * page_width + left], tile_size, next);
        }
    }
    return masked_frame(tile_size, tiles_per_tileset * tile_size, std::move(image));
}

void map_draw(int scroll_x, int scroll_y, int layer, TileFilter filter, const TilesetView& tileset, Page page,
              Transparency transparency) {
    PagePixels& pixels = target_page(page);
    if (!is_tileset(tileset.tiles)) return;
    // Replaces the shared offsets, which stay in force after the drawing.
    map_set_anim_offsets(tileset.anim_offset_1, tileset.anim_offset_2);
    // Keeps the blits below out of the margins; the loops themselves run over the full page
    // height.
    set_clip_rect(0, attached.top_margin, page_width - 1,
                  saturating_sub(last_page_row, attached.bottom_margin));

    int row = floor_div(scroll_y, tile_size);
    // Starts on the tile that the top edge cuts through. A scroll of 30 begins with row 1 at y =
    // -10, and one of -5 with row -1 at y = -15.
    for (int y = -floor_mod(scroll_y, tile_size); y < page_height; y += tile_size, ++row) {
        int column = floor_div(scroll_x, tile_size);
        for (int x = -floor_mod(scroll_x, tile_size); x < page_width; x += tile_size, ++column) {
            const int tile = map_animated_tile(map_read_block_edge(column, row, layer, filter));
            // The mapping has brought byte-sized tile numbers below 160, and the test drops
            // `no_tile`.
            if (tile >= 0) blit(tile_picture(*tileset.tiles, tile, transparency), nullptr, x, y, pixels);
        }
    }
    // A caller that had its own clip rectangle must set it again after drawing.
    reset_clip_rect();
}

}  // namespace mirabolt
