/*
 * Turns a page of palette indices into a picture one, two or three times as large. The 8-bit and
 * 32-bit blits share one templated path, which repeats pixels and rows and then, if asked, smooths
 * the result in place; they differ only in what an index becomes. The third blit stands apart: it
 * copies pixels as bytes and does no smoothing.
 */
#include "engine/backend/scaling.h"

#include <algorithm>
#include <vector>

namespace mirabolt {
namespace {

// The zoom is a template argument so that the inner loop unrolls.
template <int zoom, class Pixel, class Convert>
void enlarge_by(const PagePixels& page, std::span<Pixel> target, Convert convert) {
    constexpr int width = page_width * zoom;
    const std::uint8_t* source = page.data();
    // The target must hold at least this many pixels, or first() has no defined result.
    Pixel* out = target.first(page_size * zoom * zoom).data();
    for (int y = 0; y < page_height; ++y) {
        const Pixel* const row = out;
        for (int x = 0; x < page_width; ++x) out = std::fill_n(out, zoom, convert(*source++));
        // The row just written is the pattern for its copies, so each source pixel is converted
        // once, whatever the zoom.
        for (int copy = 1; copy < zoom; ++copy) out = std::copy_n(row, width, out);
    }
}

// A pixel that lies between two equal diagonal neighbours takes their value. Rows change in place, so
// each sees the smoothed row above it.
template <class Pixel>
void smooth_diagonals(std::span<Pixel> picture, int zoom) {
    const int width = page_width * zoom;
    const int row_step = zoom == 2 ? 2 : 1;
    // The outermost rows and columns stay as they are, lacking a neighbour on one side. At zoom 2
    // only the odd rows are touched: 1, 3, 5 and so on.
    for (int y = 1; y < page_height * zoom - 1; y += row_step) {
        Pixel* const row = &picture[y * width];
        const Pixel* const up = row - width;
        const Pixel* const down = row + width;
        for (int x = 1; x < width - 1; ++x) {
            // Only the rows above and below are read, so the order along a row does not matter.
            // Where both diagonals match, the one rising to the right wins.
            if (up[x + 1] == down[x - 1]) {
                row[x] = up[x + 1];
            } else if (up[x - 1] == down[x + 1]) {
                row[x] = up[x - 1];
            }
        }
    }
}

template <class Pixel, class Convert>
void enlarge(const PagePixels& page, std::span<Pixel> target, int zoom, bool smooth, Convert convert) {
    // A template argument must be known when compiling, hence one call for each zoom.
    if (zoom == 1) enlarge_by<1>(page, target, convert);
    if (zoom == 2) enlarge_by<2>(page, target, convert);
    if (zoom == 3) enlarge_by<3>(page, target, convert);
    if (smooth && zoom > 1) smooth_diagonals(target, zoom);
}

}  // namespace

ColourTable colour_table_of(const Palette& palette) {
    constexpr std::uint32_t opaque = 0xFF000000;
    ColourTable colours{};
    std::ranges::transform(palette, colours.begin(), [](Rgb colour) { return opaque | colour.hex(); });
    return colours;
}

void blit_scale8(const PagePixels& page, std::span<std::uint8_t> target, int zoom, bool smooth) {
    enlarge(page, target, zoom, smooth, [](std::uint8_t index) { return index; });
}

void blit_scale32(const PagePixels& page, std::span<std::uint32_t> target, int zoom, bool smooth,
                  const ColourTable& colours) {
    enlarge(page, target, zoom, smooth, [&](std::uint8_t index) { return colours[index]; });
}

void blit_scale24(std::span<const std::uint8_t> source, std::span<std::uint8_t> target, int zoom,
                  int bytes_per_pixel, int row_length) {
    const std::size_t row_bytes = static_cast<std::size_t>(row_length) * bytes_per_pixel;
    // Without this the division below would be by zero.
    if (row_bytes == 0) return;
    // In place, the first target row lies over source row 0, so a row is widened here before any
    // of it is written. At zoom 2, source row 3 fills target rows 6 and 7.
    std::vector<std::uint8_t> wide_row(row_bytes * zoom);
    // From the bottom up, so that enlarging in place overwrites only rows already read.
    for (std::size_t y = source.size() / row_bytes; y-- > 0;) {
        auto out = wide_row.begin();
        for (std::size_t x = 0; x < row_bytes; x += bytes_per_pixel) {
            const auto pixel = source.subspan(y * row_bytes + x, bytes_per_pixel);
            for (int copy = 0; copy < zoom; ++copy) out = std::ranges::copy(pixel, out).out;
        }
        for (int copy = 0; copy < zoom; ++copy) {
            std::ranges::copy(wide_row,
                              target.subspan((y * zoom + copy) * wide_row.size(), wide_row.size()).begin());
        }
    }
}

}  // namespace mirabolt
