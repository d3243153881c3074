/*
 * Copies a block of palette pixels onto a page, plain, recoloured or enlarged, with an optional
 * mask that leaves some page pixels alone. Both drawing functions first clip the block, then go
 * row by row and end in `draw_row`, which merges whole chunks of pixels. Recoloured and stretched
 * rows pass through buffers one page row long, so the clipped width must not exceed that.
 */
#include "engine/graphics/blit.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/graphics/primitives.h"
#include "engine/graphics/tile_map.h"

namespace mirabolt {
namespace {

using Row = std::array<std::uint8_t, page_width>;

constexpr ColourMap unchanged_colours = [] {
    ColourMap colours{};
    std::iota(colours.begin(), colours.end(), 0);
    return colours;
}();

using SixteenPixels = std::int8_t __attribute__((vector_size(16)));

// Every byte that is not 0 becomes 0xff.
[[gnu::always_inline]] inline SixteenPixels fill_set_bytes(SixteenPixels bytes) {
    return bytes != 0;
}

// Adding 0x7f to the low seven bits of a byte sets its top bit unless they are all 0. The sum is
// at most 0xfe, so nothing carries into the next byte. Or-ing in `bytes` catches 0x80, whose low
// bits are 0. Each top bit is then moved down to 1 and multiplied to 0xff.
template <class Integer>
[[gnu::always_inline]] inline Integer fill_set_bytes(Integer bytes) {
    constexpr auto low_bits = static_cast<Integer>(0x7f7f7f7f7f7f7f7f);
    const Integer top_bits = (((bytes & low_bits) + low_bits) | bytes) & ~low_bits;
    return (top_bits >> 7) * 0xff;
}

// Draws as many pixels as fit in a `Chunk` at once. A test for each pixel would be mispredicted at every
// edge in the picture, which costs many times more than the drawing.
template <class Chunk>
[[gnu::always_inline]] inline void merge_chunk(std::uint8_t* target, const std::uint8_t* image,
                                               const std::uint8_t* mask) {
    Chunk below;
    Chunk above;
    Chunk opaque;
    std::memcpy(&below, target, sizeof(Chunk));
    std::memcpy(&above, image, sizeof(Chunk));
    std::memcpy(&opaque, mask, sizeof(Chunk));
    // Xor with the difference of the two turns `below` into `above` where the filled mask is 0xff,
    // and changes nothing where it is 0.
    below ^= (below ^ above) & fill_set_bytes(opaque);
    std::memcpy(target, &below, sizeof(Chunk));
}

// Null `mask` draws every pixel.
[[gnu::always_inline]] inline void draw_row(std::uint8_t* target, const std::uint8_t* image,
                                            const std::uint8_t* mask, std::size_t width) {
    if (mask == nullptr) {
        std::memcpy(target, image, width);
        return;
    }
    std::size_t x = 0;
    // Chunks get smaller so that none reaches past the row: a width of 31 takes 16, 8, 4 and three
    // single pixels.
    for (; x + 16 <= width; x += 16) merge_chunk<SixteenPixels>(target + x, image + x, mask + x);
    for (; x + 8 <= width; x += 8) merge_chunk<std::uint64_t>(target + x, image + x, mask + x);
    for (; x + 4 <= width; x += 4) merge_chunk<std::uint32_t>(target + x, image + x, mask + x);
    for (; x < width; ++x) merge_chunk<std::uint8_t>(target + x, image + x, mask + x);
}

// With the width known to the compiler, a row is a handful of instructions and no loop.
template <std::size_t Width>
void draw_whole_rows(std::uint8_t* target, const BlitSource& source, std::int64_t offset, int rows) {
    const auto [image, mask, width, height] = source;
    for (; rows > 0; --rows, target += page_width, offset += Width) {
        draw_row(target, image + offset, mask != nullptr ? mask + offset : nullptr, Width);
    }
}

}  // namespace

ColourMap complete_remap(ByteView remap) {
    ColourMap colours = unchanged_colours;
    std::copy_n(remap.begin(), std::min(remap.size(), colours.size()), colours.begin());
    return colours;
}

void blit(const BlitSource& source, const ColourMap* colours, std::int64_t x, std::int64_t y,
          PagePixels& page) {
    const VisibleArea area = clip_area(x, y, source.width, source.height);
    if (area.width == 0) return;
    const auto [image, mask, width, height] = source;
    const std::uint8_t* const remap = colours != nullptr ? colours->data() : nullptr;
    std::uint8_t* const corner = &page[area.y * page_width + area.x];
    Row recoloured_row;
    std::uint8_t* const recoloured = recoloured_row.data();

    // Skips what was clipped off at the top and left: a block 16 wide at (-3, -2), visible from
    // (0, 0), starts at 2 * 16 + 3 = 35.
    std::int64_t offset = (area.y - y) * width + (area.x - x);
    // `draw_whole_rows` steps through the source by the width it draws, so the block and its
    // visible part must both be a tile wide. The height may be clipped.
    if (remap == nullptr && width == tile_size && area.width == tile_size) {
        draw_whole_rows<tile_size>(corner, source, offset, area.height);
        return;
    }
    for (std::ptrdiff_t row = 0; row < area.height; ++row, offset += width) {
        const std::uint8_t* pixels = image + offset;
        if (remap != nullptr) {
            for (int column = 0; column < area.width; ++column) recoloured[column] = remap[pixels[column]];
            pixels = recoloured;
        }
        // The mask comes from the source, not from the recoloured pixels: when the image is its
        // own mask, a pixel remapped to 0 is still drawn.
        draw_row(corner + row * page_width, pixels, mask != nullptr ? mask + offset : nullptr, area.width);
    }
}

void blit_scaled(const BlitSource& source, const ColourMap* colours, int x, int y, int scale,
                 PagePixels& page) {
    const VisibleArea area =
        clip_area(x, y, std::int64_t{source.width} * scale, std::int64_t{source.height} * scale);
    const ColourMap& remap = colours != nullptr ? *colours : unchanged_colours;
    const auto source_step = [scale](std::int64_t position, int origin) {
        // At scale 3 and origin 10, positions 10 to 12 give source position 0, and 13 gives 1.
        return (position - origin) / scale;
    };

    std::array<std::int64_t, page_width> source_columns;
    for (int column = 0; column < area.width; ++column) {
        source_columns[column] = source_step(area.x + column, x);
    }

    // Each source row is stretched once, then drawn as often as it repeats.
    Row image;
    Row mask;
    // Matches no source row, so the first row drawn is stretched even when clipping starts in the
    // middle of a repeat.
    std::int64_t stretched_row = -1;
    for (int row = area.y; row < area.y + area.height; ++row) {
        if (const std::int64_t source_row = source_step(row, y); source_row != stretched_row) {
            stretched_row = source_row;
            for (int column = 0; column < area.width; ++column) {
                const std::int64_t offset = source_row * source.width + source_columns[column];
                image[column] = remap[source.image[offset]];
                mask[column] = source.mask != nullptr ? source.mask[offset] : 1;
            }
        }
        draw_row(&page[row * page_width + area.x], image.data(), mask.data(), area.width);
    }
}

}  // namespace mirabolt
