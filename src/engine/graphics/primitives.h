// Pixels, rectangles and lines. Any coordinates are safe; a colour is the low 8 bits of its int.
#pragma once

#include "engine/graphics/pages.h"

namespace mirabolt {

// All four edges are included.
struct ClipRect {
    int left = 0;
    int top = 0;
    int right = page_width - 1;
    int bottom = page_height - 1;
};

// Obeyed by the rectangles, sprites and text. Set it through `set_clip_rect`, which keeps it on the page.
inline ClipRect clip_rect;
void set_clip_rect(int left, int top, int right, int bottom);
void reset_clip_rect();

// What `clip_rect` leaves of a rectangle; its sizes are 0 when that is nothing.
struct VisibleArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
VisibleArea clip_area(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

// An x past the right edge carries into the following rows.
void put_pixel(int x, int y, int colour, Page page);
int readpixel(int x, int y, Page page);

void fill_rect(int x, int y, int width, int height, int colour, Page page);
// Every other pixel: how boxes are made translucent.
void fill_rect_dithered(int x, int y, int width, int height, int colour, Page page);
void draw_rect_outline(int x, int y, int width, int height, int colour, Page page);

// These two reach the whole page, whatever `clip_rect` is.
void draw_line(int x1, int y1, int x2, int y2, int colour, Page page);
void flood_fill(int x, int y, int colour, Page page);

}  // namespace mirabolt
