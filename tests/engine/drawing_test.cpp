// Pages, the display, primitives, text, frames and tile maps: what ends up on a page.

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/base/random.h"
#include "engine/graphics/display.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/packed_sprites.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/tile_map.h"
#include "engine/graphics/ui_colors.h"
#include "support/engine_test.h"

namespace mirabolt {
namespace {

constexpr Page page = Page::Scratch;
// 319 is the last column of a page yet lies past its last row, 199, so one list can serve as x, y,
// size and colour.
constexpr int extremes[] = {int_min, -7, 0, 9, 319, int_max};

int count_of(int colour, Page where = page) {
    return static_cast<int>(std::ranges::count(page_pixels(where), colour));
}

// A hexadecimal digit a pixel, "." for 0, and a blank between rows.
std::string art(ByteView pixels, int width) {
    std::string text;
    for (int index = 0; index < size_of(pixels); ++index) {
        if (index > 0 && index % width == 0) text += ' ';
        // Shows just the low four bits: mask value 255 prints as f, and colour 16 would look like
        // colour 0.
        text += ".123456789abcdef"[pixels[index] % 16];
    }
    return text;
}

// The top left corner of the page, which is then blanked for the next case.
std::string take_corner(int width, int height) {
    Bytes pixels(static_cast<std::size_t>(width) * height);
    page_region_to_arrays(page, 0, 0, width, height, pixels, {});
    clear_page_rows(page, 0);
    return art(pixels, width);
}

using Pages = EngineTest;

// A TempPage borrows a page when built and returns it when destroyed. With three out, a fourth
// request is answered with Page::First and a log line, so freeing that answer must disturb neither
// the count nor First's picture.
TEST_F(Pages, ThreeAreLentAndAFourthRequestIsHarmless) {
    clear_page_rows(Page::First, 9);
    {
        const TempPage lent[3];
        clear_page_rows(lent[0], 5);
        EXPECT_EQ(debug_log_text(), "");
        EXPECT_EQ(alloc_temp_page(), Page::First);
        EXPECT_TRUE(logged("Max number of temp video pages exceeded"));
        free_temp_page(Page::First);
        EXPECT_EQ(temp_pages_in_use(), 3);
    }
    EXPECT_EQ(count_of(9, Page::First), page_size);
    EXPECT_EQ(last_target_page, Page::First);
    EXPECT_EQ(count_of(0, TempPage()), page_size);
    free_temp_page(static_cast<Page>(4));
    EXPECT_TRUE(logged("Tried to free unallocated page 4"));
}

TEST_F(Pages, RowRangesAreClamped) {
    ui_colors[Ui::Background] = 7;
    clear_page_rows(Page::First);
    // Source row 180 leaves 20 rows, so the 199 asked for shrink to 20 and land on rows 150 to
    // 169.
    copy_page_rows(Page::First, page, 180, 150, 199);
    EXPECT_EQ(count_of(7), 20 * page_width);
    EXPECT_EQ(readpixel(0, 169, page), 7);
    clear_page_rows(page, 3, 250, 10);
    EXPECT_EQ(count_of(3), page_width);
    EXPECT_EQ(readpixel(0, 199, page), 3);
}

using Display = EngineTest;

TEST_F(Display, APaletteWaitsForThePageAndFadesEndOnTheirTarget) {
    Palette palette{};
    palette[5] = {1, 2, 3};
    set_display_palette(palette);
    EXPECT_EQ(backend.palettes_pushed, 0);
    flip_pages();
    flip_pages();
    EXPECT_EQ(backend.palettes_pushed, 1);
    EXPECT_EQ(backend.palette, palette);

    fade_to_colour({255, 255, 255});
    EXPECT_EQ(backend.palette[0].hex(), 0xffffffU);
    fade_to_palette(palette);
    EXPECT_EQ(backend.palette, palette);
    EXPECT_EQ(backend.palettes_pushed, 1 + 64);
    EXPECT_EQ(backend.now_ms, 64 * 15);
    EXPECT_EQ(backend.pages_shown, 2);
}

TEST_F(Display, TheFrameRateIsWrittenIntoThePageShown) {
    fps_display = true;
    for (int frame = 0; frame < 19; ++frame) {
        backend.now_ms += 55;
        show_page(Page::First);
    }
    fps_display = false;
    // A frame every 55 ms is 18.18 a second, cut to 18.1 rather than rounded. The shown picture
    // must equal a blank page bearing this text.
    print_text_outlined("fps:18.1", 255, 190, ui_colors[Ui::Text], page);
    EXPECT_TRUE(backend.picture == page_pixels(page));
}

using Primitives = EngineTest;

TEST_F(Primitives, PixelsCarryIntoTheNextRow) {
    // Offset 5 * 320 + 330 is 1930, column 10 of row 6, and colour 0x104 keeps its low byte, 4. A
    // negative x is dropped, not carried back into the row above.
    put_pixel(330, 5, 0x104, page);
    put_pixel(-1, 5, 4, page);
    EXPECT_EQ(readpixel(10, 6, page), 4);
    EXPECT_EQ(count_of(4), 1);
    EXPECT_EQ(readpixel(0, 200, Page::First), 0);
    EXPECT_TRUE(logged("attempt to readpixel off-screen 0,200 on page 0"));
}

TEST_F(Primitives, RectanglesTakeTheirShapeFromWhatIsVisible) {
    // Twelve columns from -10 end at column 1 and eleven rows end at row 0, so two pixels show. A
    // negative width fills nothing, but the outline below takes -4 by -3 as running back from (3,
    // 2) to (0, 0).
    fill_rect(-10, -10, 12, 11, 1, page);
    fill_rect(2, 1, -1, 1, 2, page);
    EXPECT_EQ(take_corner(3, 2), "11. ...");
    draw_rect_outline(3, 2, -4, -3, 1, page);
    EXPECT_EQ(take_corner(5, 4), "1111. 1..1. 1111. .....");

    set_clip_rect(1, 0, 4, 2);
    // Within the clip, columns 1 to 4 and rows 0 to 2, the dither takes pixels whose x + y is
    // even. The outline goes round the clipped rectangle, so its right side stands at column 4
    // instead of vanishing with column 49.
    fill_rect_dithered(0, 0, 50, 50, 1, page);
    EXPECT_EQ(take_corner(6, 4), "..1.1. .1.1.. ..1.1. ......");
    draw_rect_outline(0, 0, 50, 50, 1, page);
    EXPECT_EQ(take_corner(6, 4), ".1111. .1..1. .1111. ......");
}

TEST_F(Primitives, LinesAreRunsWithHalfRunsAtTheEnds) {
    // Five columns over three rows split into runs of 1, 2 and 2, with the same pixels when the
    // ends are swapped. The distance from int_min to int_max exceeds an int, yet that row has to
    // come out whole.
    const std::pair<std::array<int, 4>, const char*> cases[] = {
        {{0, 0, 4, 2}, "1.... .11.. ...11"},      {{4, 2, 0, 0}, "1.... .11.. ...11"},
        {{3, 0, 0, 1}, "..11. 11... ....."},      {{1, 0, 0, 2}, ".1... 1.... 1...."},
        {{2, 1, 2, 1}, "..... ..1.. ....."},      {{int_min, 1, int_max, 1}, "..... 11111 ....."},
        {{-9, -9, 999, 999}, "1.... .1... ..1.."}};
    for (const auto& [ends, picture] : cases) {
        draw_line(ends[0], ends[1], ends[2], ends[3], 1, page);
        EXPECT_EQ(take_corner(5, 3), picture);
    }
}

TEST_F(Primitives, FloodFillDoesNotSlipThroughADiagonal) {
    draw_line(3, 0, 0, 3, 1, page);
    flood_fill(319, 199, 2, page);
    // Ten pixels escape the fill: the line's own 4 and the 6 behind it. The fill spreads through
    // sides, not corners, so a diagonal is a closed wall.
    EXPECT_EQ(count_of(2), page_size - 10);
    EXPECT_EQ(take_corner(4, 3), "...1 ..12 .122");
}

TEST_F(Primitives, NoCoordinatesReachOutsideThePage) {
    const SpriteFrame frame = masked_frame(3, 2, {1, 0, 2, 3, 4, 0});
    Words words(8);
    for (const int a : extremes) {
        for (const int b : extremes) {
            for (const int c : extremes) {
                set_clip_rect(int_min, a, int_max, c);
                put_pixel(a, b, c, page);
                fill_rect(a, b, c, c, 1, page);
                fill_rect_dithered(a, b, c, 3, 1, page);
                draw_rect_outline(a, b, c, a, 1, page);
                draw_line(a, b, c, a, 1, page);
                draw_line(a, c, b, b, 1, page);
                draw_sprite_frame(frame, {}, a, b, c, Transparency::Masked, page);
                print_text_outlined("edge", a, b, c, page);
                copy_page_rows(page, page, a, b, c);
                page_to_sprite4(words, 0, a, b, c, a, page);
                sprite4_draw(words, 0, {words, b}, a, b, page, c, true);
                page_to_packed8(words, 0, a, b, c, b, page);
                packed8_to_page(words, 0, a, b, page);
            }
        }
    }
    EXPECT_EQ(count_of(0, Page::Second), page_size);
    EXPECT_EQ(count_of(0, Page::Backdrop), page_size);
}

class TextDrawing : public EngineTest {
protected:
    // Character 200 is two pixels: the top of its first column and the second row of its second.
    TextDrawing() {
        FontData font{};
        // A character takes four words of two columns each, the left column in the low byte and
        // the top row in bit 0. So 0x01 is row 0 of column 0, and 0x02 is row 1 of column 1.
        font[200 * 4] = 0x0201;
        set_fonts(font);
    }
};

TEST_F(TextDrawing, PlainTextHasABackgroundUnlessItIsZero) {
    set_text_colours(3, 0);
    fill_rect(0, 0, 20, 1, 9, page);
    print_text(" \xc8", 0, 0, page);
    EXPECT_EQ(take_corner(11, 2), "99999999399 .........3.");
    set_text_colours(3, 5);
    print_text("\xc8", 0, 0, page);
    EXPECT_EQ(count_of(5), 62);
}

TEST_F(TextDrawing, OutlinesAndShadowsLieBehindTheLetters) {
    set_text_colours(1, 1);
    print_text_outlined("\xc8", 0, 0, 3, page);
    // The letter moves one pixel right and down to make room for its edge, which covers side
    // neighbours but not diagonal ones. The call leaves its own colours, 3 on 0, in the shared
    // text colours.
    EXPECT_EQ(take_corner(4, 4), ".e.. e3e. .e3e ..e.");
    EXPECT_EQ(std::pair(text_fg, text_bg), std::pair(3, 0));

    draw_text_layers("\xc8", 0, 0, createshadowfont(&plain_font, 1, 1).value(), Bytes{0, 3, 7}, page);
    EXPECT_EQ(take_corner(3, 3), "3.. .3. ..7");

    Font blank = plain_font;
    font_free(blank);
    EXPECT_FALSE(createedgefont(&blank));
    EXPECT_TRUE(logged("createedgefont was passed a blank font!"));
}

TEST(DefaultFont, EveryCharacterHasAGlyphOfItsOwn) {
    FontData font{};
    copy_default_font(font);
    std::vector<int> codes('~' - ' ' + 1);
    std::iota(codes.begin(), codes.end(), ' ');
    codes.insert(codes.end(), {1, 24, 25, 159, 161, 163});
    std::set<Words> glyphs;
    for (const int code : codes) glyphs.emplace(&font[code * 4], &font[code * 4 + 4]);
    EXPECT_EQ(glyphs.size(), codes.size());
}

using Frames = EngineTest;

TEST_F(Frames, TransparencyRemapAndScale) {
    const SpriteFrame masked{3, 1, {0, 1, 2}, {255, 0, 255}};
    const SpriteFrame bare{3, 1, {0, 1, 2}};
    // The remap has two entries: 0 becomes a, 1 becomes b, and 2, past its end, stays. ColourZero
    // ignores the mask and tests the colour before the remap. Without a mask, Masked skips colour
    // 0 at scale 1 but draws the whole frame at scale 2. Scale 0 draws like scale 1.
    const struct {
        const SpriteFrame& frame;
        Transparency transparency;
        int x;
        int scale;
        const char* picture;
    } cases[] = {
        {masked, Transparency::Opaque, 0, 0, "ab2..."},     {masked, Transparency::Masked, 0, 1, "a.2..."},
        {masked, Transparency::ColourZero, 0, 1, ".b2..."}, {bare, Transparency::Masked, 0, 1, ".b2..."},
        {masked, Transparency::Masked, -1, 2, "a..22."},    {bare, Transparency::Masked, 0, 2, "aabb22"},
    };
    for (const auto& test : cases) {
        draw_sprite_frame(test.frame, Bytes{10, 11}, test.x, 0, test.scale, test.transparency, page);
        EXPECT_EQ(take_corner(6, 1), test.picture);
    }
}

TEST_F(Frames, EveryWidthAndClipDrawsWhatAPixelLoopWould) {
    set_clip_rect(2, 1, 24, 6);
    for (int width = 1; width <= 24; ++width) {
        SpriteFrame frame{width, 4};
        for (int pixel = 0; pixel < width * 4; ++pixel) {
            frame.image.push_back(random_below(256));
            // Gives 0 or a single bit in some position, because any nonzero mask byte, not just
            // 255, marks a drawn pixel.
            frame.mask.push_back(random_below(2) << random_below(8));
        }
        // A frame of tile width, 20 pixels, spans columns 3 to 22 and so fits between the clip's 2
        // and 24. Other widths start anywhere from -3 to 4.
        const int left = width == tile_size ? 3 : random_below(8) - 3;
        const int top = random_below(8) - 2;
        const int scale = 1 + width % 5 / 3;
        clear_page_rows(Page::First, 0x5a);
        // Cleared second, so that Page::LastTarget below means this page and not First, which
        // holds the reference picture.
        clear_page_rows(page, 0x5a);
        draw_sprite_frame(frame, {}, left, top, scale, Transparency::Masked, Page::LastTarget);
        for (int pixel = 0; pixel < width * 4; ++pixel) {
            if (frame.mask[pixel] == 0) continue;
            fill_rect(left + pixel % width * scale, top + pixel / width * scale, scale, scale,
                      frame.image[pixel], Page::First);
        }
        EXPECT_TRUE(page_pixels(page) == page_pixels(Page::First)) << width;
    }
}

TEST_F(Frames, FlipsMoveTheMaskToo) {
    const SpriteFrame frame = masked_frame(3, 2, {1, 2, 0, 4, 5, 6});
    EXPECT_EQ(art(frame_flip_horizontal(frame).image, 3), ".21 654");
    EXPECT_EQ(art(frame_flip_horizontal(frame).mask, 3), ".ff fff");
    EXPECT_EQ(art(frame_flip_vertical(frame).image, 3), "456 12.");
    EXPECT_EQ(art(frame_flip_vertical(frame).mask, 3), "fff ff.");
}

TEST_F(Frames, DissolvesCutTheMask) {
    using enum DissolveStyle;
    const SpriteFrame frame = masked_frame(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
    // Checkerboard removes one pixel of each 2 by 2 block per quarter of the time. Sink at 2 of 4
    // lowers the two rows by one. Zero ticks, or a tick far past the end, leaves nothing, and an
    // unknown style leaves the frame whole.
    const std::tuple<DissolveStyle, int, int, const char*> cases[] = {
        {Checkerboard, 1, 4, "1.3. 5678"},
        {Checkerboard, 2, 4, "1.3. .6.8"},
        {Checkerboard, 3, 4, ".... .6.8"},
        {DiagonalWipe, 1, 4, "...4 ..78"},
        {Sink, 2, 4, ".... 1234"},
        {Sink, 0, 0, ".... ...."},
        {Random, 0, 4, "1234 5678"},
        {Random, int_max, 1, ".... ...."},
        {DiagonalWipe, int_max, 1, ".... ...."},
        {static_cast<DissolveStyle>(9), 2, 4, "1234 5678"}};
    for (const auto& [style, tick, ticks, picture] : cases) {
        draw_sprite_frame(frame_dissolve(frame, tick, ticks, style), {}, 0, 0, 1, Transparency::Masked, page);
        EXPECT_EQ(take_corner(4, 2), picture) << to_int(style) << " at " << tick;
    }

    seed_random(3);
    const double next_draw = random_fraction();
    // Reseeding makes the next draw known. A random dissolve that used the shared generator would
    // change that draw, and its two masks would differ.
    seed_random(3);
    EXPECT_EQ(frame_dissolve(frame, 2, 4, Random).mask, frame_dissolve(frame, 2, 4, Random).mask);
    EXPECT_EQ(random_fraction(), next_draw);
}

TEST_F(Frames, PackedSpritesRunColumnByColumn) {
    Words sprite{0x3201, 0, 0};
    // The bytes 01 32 become the word 0x0132 behind a width and a height. Nibbles are read from
    // the top of the word, down each column: 0, 1, then 3, 2. With the palette starting at byte 2
    // these draw as a, b, d, c.
    sprite4_reorder_nibbles(sprite, 2, 2);
    EXPECT_EQ(sprite, (Words{2, 2, 0x0132}));
    const Words colours{0, 0x0b0a, 0x0d0c};
    sprite4_draw_x1(sprite, 0, {colours, 2}, 0, 0, page, false);
    sprite4_draw_mirrored(sprite, 0, {colours, 2}, 2, 0, page, true);

    Words grabbed(4);
    page_to_sprite4(grabbed, 1, 0, 0, 2, 2, page);
    EXPECT_EQ(grabbed, (Words{0, 2, 2, 0xabdc}));
    // The width counts groups of four pixels. Of this 4 by 3 block just the top row, a d d 0, fits
    // in the two words after the header.
    page_to_packed8(grabbed, 0, 0, 0, 1, 3, page);
    EXPECT_EQ(grabbed, (Words{1, 3, 0x0a0d, 0x0d00}));
    // From column 319 the first pixel ends row 1 and the other three carry into the start of row
    // 2.
    packed8_to_page(grabbed, 0, 319, 1, page);
    EXPECT_EQ(take_corner(4, 3), "add. bccb dd..");
}

// A map of 10 x 2 tiles, and a tileset whose tile n is filled with colour n.
class TileMaps : public EngineTest {
protected:
    TileMaps() {
        for (int tile = 0; tile < 160; ++tile) {
            fill_rect(tile % 16 * 20, tile / 16 * 20, 20, 20, tile, Page::Backdrop);
        }
        tileset = tileset_from_page(Page::Backdrop);
        // The three layers of 20 cells follow one another, and only the ground is filled: cell (x,
        // y) holds 100 + 10 * y + x.
        std::iota(tiles.tiles.begin(), tiles.tiles.begin() + 20, 100);
        map_set_data(tiles, pass);
        map_set_edge_tile(3);
    }
    // The map code works on this fixture's arrays, so it must let go here, before the members are
    // destroyed.
    ~TileMaps() override { map_detach(); }

    TileMapArray tiles{10, 2, Bytes(60)};
    TileMapArray pass{10, 2, Bytes(20)};
    SpriteFrame tileset;
};

TEST_F(TileMaps, EdgesLayersAndOverheadTiles) {
    using enum TileFilter;
    pass_write_block(1, 1, overhead_pass_bit);
    map_write_block(1, 1, 2, 7);
    // Column 10 is outside the map, so the write is ignored. Unchecked, it would hit index 10,
    // cell (0, 1), which must still read 110 below.
    map_write_block(10, 0, 0, 9);
    EXPECT_EQ(tiles.tiles[51], 7);
    const std::tuple<int, int, int, TileFilter, int> cases[] = {
        {-1, 0, 0, GroundOnly, 3},      {-1, 0, 1, All, no_tile},        {0, 2, 0, OverheadOnly, no_tile},
        {1, 1, 0, GroundOnly, no_tile}, {1, 1, 2, OverheadOnly, 7},      {1, 1, 1, All, no_tile},
        {0, 1, 0, GroundOnly, 110},     {0, 1, 0, OverheadOnly, no_tile}};
    for (const auto& [x, y, layer, filter, tile] : cases) {
        EXPECT_EQ(map_read_block_edge(x, y, layer, filter), tile) << x << "," << y << " layer " << layer;
    }
    map_set_edge_tile(wrap_around);
    EXPECT_EQ(map_read_block_edge(12, 0, 0, All), 102);
    EXPECT_EQ(map_read_block_edge(-1, -1, 0, All), 119);
    tiles = {};
    EXPECT_EQ(map_read_block_edge(1, 1, 0, All), no_tile);
}

TEST_F(TileMaps, DrawingScrollsAnimatesAndKeepsToItsBand) {
    map_set_data(tiles, pass, 20, 30);
    map_write_block(1, 1, 0, 170);
    map_write_block(2, 1, 0, 210);
    // Tile 170 is 10 past 160: 10 + 155 = 165, wrapped at 160 to 5. Tile 210 is 2 past 208: 2 -
    // 300 = -298, wrapped to 22. Camera x -5 puts the map's left side at column 5, after the edge
    // tile. The top 20 and bottom 30 rows stay blank.
    map_draw(-5, 0, 0, TileFilter::All, {&tileset, 155, -300}, page, Transparency::Opaque);
    const std::pair<int, int> colours[] = {{4, 3}, {5, 110}, {25, 5}, {45, 22}};
    for (const auto& [x, colour] : colours) EXPECT_EQ(readpixel(x, 20, page), colour) << x;
    EXPECT_EQ(count_of(0), 50 * page_width);
    EXPECT_EQ(clip_rect.bottom, last_page_row);

    for (const int value : extremes) {
        map_set_edge_tile(value);
        map_set_data(tiles, pass, value, value);
        map_draw(value, value, 0, TileFilter::All, {&tileset, value, value}, page, Transparency::Masked);
    }
}

}  // namespace
}  // namespace mirabolt
