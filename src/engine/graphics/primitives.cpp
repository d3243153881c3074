/*
 * Draws pixels, rectangles, lines and fills straight into a page's bytes. Rectangles pass through
 * clip_area, which cuts them to the clip rectangle; single pixels, lines and flood fills ignore it
 * and stop only at the edges of the page. Each function fetches its page through target_page, so
 * even a read, or a shape that turns out invisible, makes that page the last target.
 */
#include "engine/graphics/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <queue>
#include <utility>

#include "engine/base/debug_log.h"
#include "engine/base/numbers.h"

namespace mirabolt {
namespace {

// Wide coordinates let a neighbour or a carried row be computed without overflow. The offset means
// something only for a point on the page.
struct PagePoint {
    std::int64_t x;
    std::int64_t y;

    bool on_page() const { return is_on_page(x, y); }
    std::size_t offset() const { return y * page_width + x; }
};

PagePoint carried(int x, int y) {
    // An x past the right edge runs on into the rows below: (325, 10) becomes (5, 11). A negative
    // x is not carried and stays off the page.
    if (x < page_width) return {x, y};
    return {x % page_width, std::int64_t{y} + x / page_width};
}

void fill_area(PagePixels& pixels, const VisibleArea& area, int colour) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::memset(&pixels[y * page_width + area.x], colour, area.width);
    }
}

// One axis of a line: it takes `length` steps of `direction` from `start`.
struct LineAxis {
    std::int64_t start;
    std::int64_t length;
    int direction;
    int page_extent;
    int page_stride;

    LineAxis(int from, int to, int extent, int stride)
        : start(from),
          length(std::abs(std::int64_t{to} - from)),
          direction(to < from ? -1 : 1),
          page_extent(extent),
          page_stride(stride) {}

    // The steps that lie on the page.
    std::int64_t first_step() const {
        // Going right from -5, step 5 is the first on the page; going left from 330 on a 320-wide
        // page it is step 11.
        return std::max<std::int64_t>(direction > 0 ? -start : start - (page_extent - 1), 0);
    }
    std::int64_t last_step() const {
        // For an axis that misses the page this comes out below first_step, so the loops in
        // draw_line do not run.
        return std::min(direction > 0 ? page_extent - 1 - start : start, length);
    }

    // The stride is 1 for x and the page width for y, so the offsets of the two axes add up to a
    // pixel's index.
    std::int64_t offset(std::int64_t step) const { return (start + step * direction) * page_stride; }
};

// A line is one straight run for each step across it, the two outer runs being half as long. Working out
// where a run begins, instead of stepping up to it, keeps a line from far off the page cheap.
std::int64_t run_start(std::int64_t run, const LineAxis& along, const LineAxis& across) {
    if (run == 0) return 0;
    // The start of the run after the last one lies just past the line, which lets the caller end
    // each run one step before the next begins. With no steps across, only this and the case above
    // are met, and the division below is not reached.
    if (run > across.length) return along.length + 1;
    // With 10 steps along and 2 across, run 1 starts at ceil(2.5) = 3 and run 2 at ceil(7.5) = 8,
    // so the runs cover steps 0 to 2, 3 to 7 and 8 to 10.
    const double half_way = (static_cast<double>(run) - 0.5) * static_cast<double>(along.length);
    return static_cast<std::int64_t>(std::ceil(half_way / static_cast<double>(across.length)));
}

}  // namespace

void set_clip_rect(int left, int top, int right, int bottom) {
    // Kept within the page, because fill_area writes what clip_area gives it without another
    // check. A left beyond the right is allowed and hides every rectangle.
    clip_rect = {max_int(left, 0), max_int(top, 0), min_int(right, page_width - 1),
                 min_int(bottom, last_page_row)};
}

void reset_clip_rect() {
    clip_rect = {};
}

VisibleArea clip_area(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    const int left = max_int(saturate(x), clip_rect.left);
    const int top = max_int(saturate(y), clip_rect.top);
    // Edges are inclusive: x = -5 with a width of 10 ends at 4, which leaves 5 columns if the clip
    // starts at 0. A width of 0 or less puts the right edge before the left and gives an empty
    // area.
    const int right = min_int(saturate(x + width - 1), clip_rect.right);
    const int bottom = min_int(saturate(y + height - 1), clip_rect.bottom);
    if (right < left || bottom < top) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

void put_pixel(int x, int y, int colour, Page page) {
    PagePixels& pixels = target_page(page);
    const PagePoint point = carried(x, y);
    if (point.on_page()) pixels[point.offset()] = static_cast<std::uint8_t>(colour);
}

int readpixel(int x, int y, Page page) {
    const PagePixels& pixels = target_page(page);
    const PagePoint point = carried(x, y);
    if (point.on_page()) return pixels[point.offset()];
    debug("attempt to readpixel off-screen {},{} on page {}", point.x, point.y, to_int(page));
    return 0;
}

void fill_rect(int x, int y, int width, int height, int colour, Page page) {
    fill_area(target_page(page), clip_area(x, y, width, height), colour);
}

void fill_rect_dithered(int x, int y, int width, int height, int colour, Page page) {
    PagePixels& pixels = target_page(page);
    const VisibleArea area = clip_area(x, y, width, height);
    for (int row = 0; row < area.height; ++row) {
        // The pattern hangs on the bottom left corner of what is visible, and leaves that pixel alone.
        std::uint8_t* const line = &pixels[(area.y + row) * page_width + area.x];
        for (int column = (area.height - row) % 2; column < area.width; column += 2) {
            line[column] = static_cast<std::uint8_t>(colour);
        }
    }
}

void draw_rect_outline(int x, int y, int width, int height, int colour, Page page) {
    PagePixels& pixels = target_page(page);
    const auto near_edge = [](std::int64_t origin, int size) {
        // A negative size reaches back from the origin and includes it: 10 with a size of -4
        // covers 7 to 10.
        return size < 0 ? origin + size + 1 : origin;
    };
    // The outline follows the clipped area, so a rectangle that is partly hidden is closed along
    // the clip edge.
    const VisibleArea area = clip_area(near_edge(x, width), near_edge(y, height),
                                       std::abs(std::int64_t{width}), std::abs(std::int64_t{height}));
    if (area.width == 0) return;
    fill_area(pixels, {area.x, area.y, area.width, 1}, colour);
    fill_area(pixels, {area.x, area.y + area.height - 1, area.width, 1}, colour);
    fill_area(pixels, {area.x, area.y, 1, area.height}, colour);
    fill_area(pixels, {area.x + area.width - 1, area.y, 1, area.height}, colour);
}

void draw_line(int x1, int y1, int x2, int y2, int colour, Page page) {
    PagePixels& pixels = target_page(page);
    // Always from the top, so that the order of the ends makes no difference.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    LineAxis along(x1, x2, page_width, 1);
    LineAxis across(y1, y2, page_height, page_width);
    // The longer axis becomes the one that runs follow, so each step along it gets one pixel. At
    // equal lengths every run is a single pixel, which makes a clean diagonal.
    if (along.length < across.length) std::swap(along, across);

    for (std::int64_t run = across.first_step(); run <= across.last_step(); ++run) {
        // Both ends of the run are cut to the page here, so the write below needs no check.
        const std::int64_t first = std::max(run_start(run, along, across), along.first_step());
        const std::int64_t last = std::min(run_start(run + 1, along, across) - 1, along.last_step());
        for (std::int64_t step = first; step <= last; ++step) {
            pixels[across.offset(run) + along.offset(step)] = static_cast<std::uint8_t>(colour);
        }
    }
}

void flood_fill(int x, int y, int colour, Page page) {
    PagePixels& pixels = target_page(page);
    if (!is_on_page(x, y)) return;
    const std::uint8_t old_colour = pixels[y * page_width + x];
    const auto new_colour = static_cast<std::uint8_t>(colour);
    // Painted pixels would otherwise still count as unfilled, and the queue could refill without
    // end.
    if (new_colour == old_colour) return;
    const auto unfilled = [&](PagePoint point) {
        return point.on_page() && pixels[point.offset()] == old_colour;
    };

    std::queue<PagePoint> seeds;
    for (seeds.push({x, y}); !seeds.empty(); seeds.pop()) {
        PagePoint point = seeds.front();
        // The same pixel can be queued several times, and may have been painted since.
        if (!unfilled(point)) continue;
        while (unfilled({point.x - 1, point.y})) --point.x;
        // From the left end of the run, paints to its right end and queues the unfilled pixels
        // directly above and below. Diagonal neighbours are not followed, so a line joined only at
        // corners still holds the fill.
        for (; unfilled(point); ++point.x) {
            pixels[point.offset()] = new_colour;
            if (unfilled({point.x, point.y - 1})) seeds.push({point.x, point.y - 1});
            if (unfilled({point.x, point.y + 1})) seeds.push({point.x, point.y + 1});
        }
    }
}

}  // namespace mirabolt
