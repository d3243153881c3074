/*
 * Checks how a page of palette indices is enlarged, both as indices and as 32-bit colours, and how
 * three-byte pixels are enlarged. Plain enlargement is compared with a formula for each target
 * pixel. Smoothing is checked against a small drawn diagonal and then, on a noisy page, against
 * the plain result. Every picture is built in memory, so no window or file is needed.
 */
#include "engine/backend/scaling.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace mirabolt {
namespace {

using Indices = std::vector<std::uint8_t>;

Indices enlarged(const PagePixels& page, int zoom, bool smooth) {
    Indices target(page_size * zoom * zoom);
    blit_scale8(page, target, zoom, smooth);
    return target;
}

// The top left corner, a row to a text.
std::vector<std::string> corner(const Indices& picture, int zoom, int size) {
    std::vector<std::string> rows(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) rows[y] += picture[y * page_width * zoom + x] == 0 ? '.' : '#';
    }
    return rows;
}

PagePixels noisy_page() {
    PagePixels page{};
    // The unsigned product wraps, which scatters the values but gives the same page in every run.
    // They stay from 0 to 2, the three colours set in the table below.
    for (unsigned i = 0; i < page.size(); ++i) page[i] = (i * i * 2654435761U >> 13) % 3;
    return page;
}

TEST(Scaling, EachPixelBecomesASquareOfItsIndexOrColour) {
    const PagePixels page = noisy_page();
    const ColourTable colours = colour_table_of({Rgb{1, 2, 3}, {4, 5, 6}, {255, 0, 128}});
    EXPECT_EQ(colours[2], 0xFFFF0080);
    for (const int zoom : {1, 2, 3}) {
        const Indices indices = enlarged(page, zoom, false);
        std::vector<std::uint32_t> coloured(indices.size());
        blit_scale32(page, coloured, zoom, false, colours);
        int wrong = 0;
        for (int i = 0; i < page_size * zoom * zoom; ++i) {
            // Dividing the target row and column by the zoom gives the source pixel. At zoom 2,
            // target 1283 is row 2, column 3, and so source row 1, column 1.
            const int index =
                page[i / (page_width * zoom) / zoom * page_width + i % (page_width * zoom) / zoom];
            if (indices[i] != index || coloured[i] != colours[index]) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "zoom " << zoom;
    }
}

TEST(Scaling, SmoothingJoinsTheStepsOfADiagonal) {
    PagePixels page{};
    for (int i = 0; i < 4; ++i) {
        for (int x = 0; x <= i; ++x) page[i * page_width + x] = 9;
    }
    // Unsmoothed, the rows would be 2, 2, 4, 4, 6 and 6 long.
    const std::vector<std::string> expected{"##....", "###...", "####..", "#####.", "######", "######"};
    EXPECT_EQ(corner(enlarged(page, 2, true), 2, 6), expected);
}

TEST(Scaling, SmoothingTouchesOnlyItsRowsAndNoEdge) {
    const PagePixels page = noisy_page();
    EXPECT_TRUE(enlarged(page, 1, true) == enlarged(page, 1, false));
    for (const int zoom : {2, 3}) {
        const Indices plain = enlarged(page, zoom, false);
        const Indices smooth = enlarged(page, zoom, true);
        const int width = page_width * zoom;
        for (int y = 0; y < page_height * zoom; ++y) {
            if (zoom == 3 && y % 3 == 1) continue;  // the middle of a square seldom changes
            const int first = y * width;
            const int last = first + width - 1;
            // At zoom 2 the odd rows change, except 399, the last. At zoom 3 the first and last
            // rows stay plain.
            const bool visited = zoom == 2 ? y % 2 == 1 && y <= 397 : y >= 1 && y <= 598;
            // The range stops before the last pixel, which is compared with the first one below.
            ASSERT_EQ(!std::equal(&plain[first], &plain[last], &smooth[first]), visited) << "row " << y;
            ASSERT_TRUE(plain[first] == smooth[first] && plain[last] == smooth[last]) << "row " << y;
        }
    }
}

TEST(Scaling, WidePixelsEnlargeInPlace) {
    Indices buffer{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    buffer.resize(48);
    // Source and target share their memory: four pixels in 12 bytes grow to sixteen in 48. Written
    // from the front, the second pixel would be overwritten before it was read.
    blit_scale24(std::span(buffer).first(12), buffer, 2, 3, 2);
    const Indices top{1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6};
    const Indices bottom{7, 8, 9, 7, 8, 9, 10, 11, 12, 10, 11, 12};
    Indices expected;
    for (const Indices& row : {top, top, bottom, bottom})
        expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(buffer, expected);
}

}  // namespace
}  // namespace mirabolt
