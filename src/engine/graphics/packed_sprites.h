// Pictures held in word arrays: a width, a height, then the pixels from the high bits of each word down.
// 4-bit pictures run column by column. Whatever lies outside an array or the page reads as 0 and is not
// written.
#pragma once

#include "engine/base/records.h"
#include "engine/graphics/pages.h"

namespace mirabolt {

// Sixteen colour bytes within an array that holds two to a word, the even one in the low byte.
struct PackedPalette {
    WordView words;
    int byte_offset = 0;
};

// A sprite that the array does not wholly hold draws nothing.
void sprite4_draw(WordView array, int index, PackedPalette palette, int x, int y, Page page, int scale,
                  bool transparent);
void sprite4_draw_x1(WordView array, int index, PackedPalette palette, int x, int y, Page page,
                     bool transparent);
void sprite4_draw_x2(WordView array, PackedPalette palette, int x, int y, Page page, bool transparent);
void sprite4_draw_x4(WordView array, PackedPalette palette, int x, int y, Page page, bool transparent);
void sprite4_draw_mirrored(WordView array, int index, PackedPalette palette, int x, int y, Page page,
                           bool transparent);

void page_to_sprite4(WordSpan array, int index, int x, int y, int width, int height, Page page);

// The bytes are one run from (x, y) that follows the page's rows, not the picture's.
void page_to_packed8(WordSpan array, int index, int x, int y, int width, int height, Page page);
void packed8_to_page(WordView array, int index, int x, int y, Page page);

// Turns a frame as a sprite file stores it, read into the start of the array, into a 4-bit picture.
void sprite4_reorder_nibbles(WordSpan array, int width, int height);

}  // namespace mirabolt
