// The inner loops under sprites, glyphs and tiles: a block of pixels onto a page, within `clip_rect`.
#pragma once

#include "engine/backend/display_types.h"
#include "engine/base/bytes.h"

namespace mirabolt {

// Borrowed pixels, row by row. Both runs hold width x height bytes.
struct BlitSource {
    const std::uint8_t* image = nullptr;
    const std::uint8_t* mask = nullptr;  // 0 is transparent; null draws every pixel; may be the image
    int width = 0;
    int height = 0;
};

// A remap filled out to every possible pixel, so that no lookup needs a check.
using ColourMap = std::array<std::uint8_t, palette_size>;

// Pixels that the remap does not reach stay as they are.
ColourMap complete_remap(ByteView remap);

// Null `colours` draws the pixels as they are. `scale` is 1 or more.
void blit(const BlitSource& source, const ColourMap* colours, std::int64_t x, std::int64_t y,
          PagePixels& page);
void blit_scaled(const BlitSource& source, const ColourMap* colours, int x, int y, int scale,
                 PagePixels& page);

}  // namespace mirabolt
