// The drawing that fills a frame: tile layers, text and sprites.

#include <string>

#include "engine/base/random.h"
#include "engine/graphics/sprites.h"
#include "engine/graphics/text_drawing.h"
#include "engine/graphics/tile_map.h"
#include "page_copies.h"

namespace mirabolt {
namespace {

constexpr int map_side = 64;

// Both bounds can occur, hence the + 1: for 0 to 3, random_below is asked for one of 4 values, and
// for 0 to 0 for one of 1, which leaves all zeros.
Bytes random_bytes(int count, int low, int high) {
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes) byte = low + random_below(high - low + 1);
    return bytes;
}

// The worst case: no layer has a gap, and a quarter of the pixels, scattered at random, are transparent.
void three_tile_layers(benchmark::State& state) {
    const SpriteFrame tileset =
        masked_frame(tile_size, tiles_per_tileset * tile_size, random_bytes(page_size, 0, 3));
    TileMapArray tiles{map_side, map_side, random_bytes(map_side * map_side * map_layer_count, 1, 255)};
    TileMapArray pass{map_side, map_side, random_bytes(map_side * map_side, 0, 0)};
    map_set_data(tiles, pass);
    map_set_edge_tile(wrap_around);

    int scroll = 0;
    measure_in_page_copies(state, [&] {
        // The map wraps around, so the scroll can start again at its far edge without a jump.
        scroll = (scroll + 3) % (map_side * tile_size);
        for (int layer = 0; layer < map_layer_count; ++layer) {
            // Layer 0 has nothing beneath it and may overwrite the page; the others must let it
            // show through their transparent pixels.
            map_draw(scroll, scroll, layer, TileFilter::All, {&tileset}, drawing_page,
                     layer == 0 ? Transparency::Opaque : Transparency::Masked);
        }
    });
    // The map was given tiles and pass, which are locals, so it has to let go of them before they
    // are destroyed.
    map_detach();
}
BENCHMARK(three_tile_layers);

void page_of_outlined_text(benchmark::State& state) {
    FontData font{};
    copy_default_font(font);
    set_fonts(font);
    // The copy gives the text storage of its own, as the random bytes are a temporary that ends
    // with this statement.
    const std::string line(as_text(random_bytes(page_width / glyph_size, ' ', '~')));
    measure_in_page_copies(state, [&] {
        for (int y = 0; y < page_height; y += 10) print_text_outlined(line, 0, y, 15, drawing_page);
    });
}
BENCHMARK(page_of_outlined_text);

void page_of_walkabouts(benchmark::State& state) {
    // Colour 0 is the transparent one, so about one pixel in sixteen is a hole.
    const SpriteFrame frame = masked_frame(tile_size, tile_size, random_bytes(tile_size * tile_size, 0, 15));
    const SpritePaletteRef palette = std::make_shared<SpritePalette>();
    measure_in_page_copies(state, [&] {
        for (int y = 0; y < page_height; y += tile_size) {
            for (int x = 0; x < page_width; x += tile_size) draw_sprite(&frame, palette, x, y, drawing_page);
        }
    });
}
BENCHMARK(page_of_walkabouts);

}  // namespace
}  // namespace mirabolt
