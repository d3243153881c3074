/*
 * Draws and transforms single pictures held as bytes with an optional mask. `draw_sprite_frame`
 * checks the frame, picks the mask, prepares the colour map and passes all three to the plain or
 * the scaled blitter; `frame_draw_scaled` puts a null check in front of it. The flips work on a
 * frame of their own and return it, while clearing and freeing change the caller's.
 */
#include "engine/graphics/sprite_frame.h"

#include <algorithm>
#include <utility>

#include "engine/base/debug_log.h"
#include "engine/graphics/blit.h"

namespace mirabolt {
namespace {

constexpr std::uint8_t opaque_pixel = 255;

// A null result means that no pixel is left out. At normal size the image can be its own mask,
// because its zeros mark the transparent pixels. An enlarged frame uses its real mask or none, so
// `ColourZero` then acts like `Masked`.
const std::uint8_t* mask_to_draw_with(const SpriteFrame& frame, Transparency transparency, bool enlarged) {
    if (transparency == Transparency::Opaque) return nullptr;
    if (enlarged) return frame.mask.empty() ? nullptr : frame.mask.data();
    const bool by_colour = frame.mask.empty() || transparency == Transparency::ColourZero;
    return by_colour ? frame.image.data() : frame.mask.data();
}

// The size must be a multiple of `width`, or the loop would step over the end. An empty mask
// passes through untouched.
void mirror_rows(Bytes& pixels, int width) {
    for (auto row = pixels.begin(); row != pixels.end(); row += width) std::reverse(row, row + width);
}

}  // namespace

SpriteFrame masked_frame(int width, int height, Bytes image) {
    Bytes mask(image.size());
    std::ranges::transform(image, mask.begin(), [](int pixel) { return pixel != 0 ? opaque_pixel : 0; });
    return {width, height, std::move(image), std::move(mask)};
}

bool frame_is_valid(const SpriteFrame& frame) {
    // The product is taken in 64 bits, so that large sizes cannot wrap round to a matching count.
    return frame.width > 0 && frame.height > 0 &&
           std::ssize(frame.image) == std::int64_t{frame.width} * frame.height &&
           (frame.mask.empty() || frame.mask.size() == frame.image.size());
}

void draw_sprite_frame(const SpriteFrame& frame, ByteView remap, int x, int y, int scale,
                       Transparency transparency, Page page) {
    if (!frame_is_valid(frame)) return;
    const bool enlarged = scale > 1;
    const BlitSource source{frame.image.data(), mask_to_draw_with(frame, transparency, enlarged), frame.width,
                            frame.height};
    const ColourMap colour_map = complete_remap(remap);
    // Points at the local map, which must therefore outlive both blit calls. Null leaves the
    // pixels as they are.
    const ColourMap* const colours = remap.empty() ? nullptr : &colour_map;
    if (enlarged) {
        blit_scaled(source, colours, x, y, scale, page_pixels(page));
    } else {
        blit(source, colours, x, y, page_pixels(page));
    }
}

void frame_draw_scaled(const SpriteFrame* frame, ByteView remap, int x, int y, int scale,
                       Transparency transparency, Page page) {
    if (frame == nullptr) {
        debug("trying to draw null sprite");
        return;
    }
    draw_sprite_frame(*frame, remap, x, y, scale, transparency, page);
}

SpriteFrame frame_copy(const SpriteFrame& frame, bool blank) {
    SpriteFrame copy = frame;
    if (blank) frame_clear(copy);
    return copy;
}

void frame_clear(SpriteFrame& frame) {
    std::ranges::fill(frame.image, 0);
    std::ranges::fill(frame.mask, 0);
}

void frame_free(SpriteFrame& frame) {
    // The width and height become 0 as well, so the frame stops being valid and is no longer
    // drawn.
    frame = {};
}

SpriteFrame frame_flip_horizontal(SpriteFrame frame) {
    // The size check comes first because `mirror_rows` depends on whole rows.
    if (!frame_is_valid(frame)) return frame;
    mirror_rows(frame.image, frame.width);
    mirror_rows(frame.mask, frame.width);
    return frame;
}

SpriteFrame frame_flip_vertical(SpriteFrame frame) {
    // Half a turn, then mirrored.
    std::ranges::reverse(frame.image);
    // Rows 1 2 / 3 4 reverse to 4 3 / 2 1, and mirroring gives 3 4 / 1 2.
    std::ranges::reverse(frame.mask);
    return frame_flip_horizontal(std::move(frame));
}

void page_region_to_arrays(Page page, int x, int y, int width, int height, ByteSpan image, ByteSpan mask) {
    if (width <= 0 || height <= 0) return;
    const PagePixels& pixels = page_pixels(page);
    // The longer of the two spans sets the limit, so either may be empty; `put_byte` skips what
    // does not fit the other.
    const std::int64_t count =
        std::min<std::int64_t>(std::int64_t{width} * height, std::max(std::ssize(image), std::ssize(mask)));
    for (std::int64_t index = 0; index < count; ++index) {
        const std::int64_t column = x + index % width;
        const std::int64_t row = y + index / width;
        // Places off the page count as colour 0, and so get 255 in the mask.
        const int pixel = is_on_page(column, row) ? pixels[row * page_width + column] : 0;
        put_byte(image, index, pixel);
        put_byte(mask, index, pixel == 0 ? opaque_pixel : 0);
    }
}

}  // namespace mirabolt
