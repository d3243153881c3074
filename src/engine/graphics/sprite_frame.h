// One picture with its transparency mask, and the ways to draw and transform it.
#pragma once

#include "engine/base/bytes.h"
#include "engine/graphics/pages.h"

namespace mirabolt {

// A plain value: copies are independent. Shared, cached frames are held through `SpriteSet`.
struct SpriteFrame {
    int width = 0;
    int height = 0;
    Bytes image;  // row by row
    Bytes mask;   // 0 transparent, 255 opaque; may be empty
};

// A frame of these pixels in which colour 0 is transparent.
SpriteFrame masked_frame(int width, int height, Bytes image);

// Whether the image, and the mask if there is one, have the frame's size. No other frame is drawn.
bool frame_is_valid(const SpriteFrame& frame);

enum class Transparency {
    Opaque,
    Masked,      // by the mask, or by colour 0 when the frame has none
    ColourZero,  // by colour 0 even when it has one
};

// Each pixel is drawn as remap[pixel], or as it is when `remap` is empty. Any position is safe.
void draw_sprite_frame(const SpriteFrame& frame, ByteView remap, int x, int y, int scale,
                       Transparency transparency, Page page);
// Once enlarged, only a frame with a mask can be transparent.
void frame_draw_scaled(const SpriteFrame* frame, ByteView remap, int x, int y, int scale,
                       Transparency transparency, Page page);

SpriteFrame frame_copy(const SpriteFrame& frame, bool blank);
void frame_clear(SpriteFrame& frame);

// Gives up the pixels ahead of the frame's own end.
void frame_free(SpriteFrame& frame);

// To transform a frame in place, move it in and assign the result back.
[[nodiscard]] SpriteFrame frame_flip_horizontal(SpriteFrame frame);
[[nodiscard]] SpriteFrame frame_flip_vertical(SpriteFrame frame);

// Any other value leaves the frame whole. A dissolve of no ticks is at its end.
enum class DissolveStyle { Random = 0, Checkerboard = 1, DiagonalWipe = 2, Sink = 3 };
[[nodiscard]] SpriteFrame frame_dissolve(SpriteFrame frame, int tick, int ticks, DissolveStyle style);

// Here the mask is 255 where the pixel is 0. It may be empty.
void page_region_to_arrays(Page page, int x, int y, int width, int height, ByteSpan image, ByteSpan mask);

}  // namespace mirabolt
