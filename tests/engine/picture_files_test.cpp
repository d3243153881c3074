// Pictures and palettes in files: sprite sets and their caches, screen and raw records, and BMP.

#include <algorithm>
#include <numeric>

#include "engine/base/file_system.h"
#include "engine/graphics/bmp.h"
#include "engine/graphics/cache_table.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/raw_records.h"
#include "engine/graphics/screen_records.h"
#include "engine/graphics/sprites.h"
#include "support/engine_test.h"

namespace mirabolt {
namespace {

constexpr Page page = Page::Scratch;

// The values wrap after 255, so byte 256 is 0 again. A byte read back tells its position only
// within the first 256.
Bytes counting_bytes(std::size_t size) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

// Lists a rectangle of the scratch page row by row from the left, so an expected list in a test
// can be read as a small picture.
Bytes region(int x, int y, int width, int height) {
    Bytes pixels(static_cast<std::size_t>(width) * height);
    page_region_to_arrays(page, x, y, width, height, pixels, {});
    return pixels;
}

using SpriteFiles = EngineTest;

TEST_F(SpriteFiles, FramesAreStoredByColumnAndAShortFileIsTransparent) {
    // Two 2x2 frames at two pixels a byte make a record of four bytes, so record 1 starts at byte
    // 4 and lacks its last byte. 0x12 0x30 holds the columns 1, 2 and 3, 0, which by rows are 1,
    // 3, 2, 0. The second frame has only 0x45, its left column, so its right column is masked out.
    write_file("a.pt4", Bytes{0, 0, 0, 0, 0x12, 0x30, 0x45});
    const SpriteSet set = frame_load_set("a.pt4", 1, 2, 2, 2);
    ASSERT_TRUE(frame_is_valid(set));
    EXPECT_EQ(set->frames[0].image, (Bytes{1, 3, 2, 0}));
    EXPECT_EQ(set->frames[1].mask, (Bytes{255, 0, 255, 0}));
    EXPECT_EQ(frame_of(set, 2), nullptr);
    // A record outside the file still gives a set, wholly transparent, while a missing file gives
    // none. The extreme numbers would overflow an int when multiplied by the record size.
    for (const int record : {int_min, -1, int_max}) {
        EXPECT_EQ(frame_load_set("a.pt4", record, 2, 2, 2)->frames[1].mask, Bytes(4));
    }
    EXPECT_FALSE(frame_load_set("missing.pt4", 0, 2, 2, 2));
}

TEST_F(SpriteFiles, ASetIsSharedUntilItsLastReleaseAndOutlivesTheCache) {
    write_file("a.pt4", Bytes{0x12, 0x34});
    // The full path and the bare name lead to the same key, a.pt4#0, so both loads give one set
    // with two references.
    SpriteSet first = frame_load_set(path("a.pt4"), 0, 1, 2, 2);
    SpriteSet second = frame_load_set("a.pt4", 0, 1, 2, 2);
    EXPECT_EQ(first, second);
    sprcache_dump();
    EXPECT_TRUE(logged("0 a.pt4#0 2x2 refs=2 'a.pt4#0'\r\n1  null"));
    // The set stays in use through the second holder. Once that one lets go as well, the key no
    // longer finds anything.
    frame_release(first);
    EXPECT_EQ(sprite_sets_in_use(), 1);
    frame_release(second);
    EXPECT_FALSE(sprcache_fetch("a.pt4#0"));

    first = frame_load_set("a.pt4", 0, 1, 2, 2);
    second = frame_add_ref(first);
    // Deleting takes the set out of the cache although the first holder still has it, so the next
    // load must build a new one.
    frame_delete(second);
    second = frame_load_set("a.pt4", 0, 1, 2, 2);
    EXPECT_NE(first, second);
    // An entry without a set is reported as a phantom when the cache is cleared. The set loaded
    // last is reported as leaked, because it is still held.
    sprcache_add("ghost", nullptr);
    sprcache_clear();
    EXPECT_TRUE(logged("warning: leaked sprite: a.pt4#0 with 1 references"));
    EXPECT_TRUE(logged("warning: phantom cached sprite ghost"));
    engine_caches_destroy();
    // Holders share the ownership of a set, so both pictures can still be read after the caches
    // are gone.
    EXPECT_EQ(second->frames[0].image, first->frames[0].image);
    EXPECT_TRUE(frame_load_set("a.pt4", 0, 1, 2, 2));
}

TEST_F(SpriteFiles, SetsCannotBeHeldWithoutLimit) {
    write_file("a.pt4", Bytes{0x12, 0x34});
    std::vector<SpriteSet> held;
    // Every record number makes a key of its own, so no two loads share a set. Numbers 0 to 3000
    // are 3001 loads, and the last is refused; releasing one set makes room for it.
    for (int record = 0; record <= 3000; ++record) held.push_back(frame_load_set("a.pt4", record, 1, 2, 2));
    EXPECT_FALSE(held.back());
    EXPECT_TRUE(logged("Could not create sprite frames, no memory"));
    frame_release(held.front());
    EXPECT_TRUE(frame_load_set("a.pt4", 3000, 1, 2, 2));
}

TEST_F(SpriteFiles, PalettesComeInTwoFormsAndStayCached) {
    // The old form has 7 bytes before its palettes of 16 colours, so palette 2 starts at 7 + 2 *
    // 16 = 39, and each byte here equals its offset. The new form has 16 bytes in front, and
    // palette 3 ends at 16 + 3 * 16 + 15 = 79.
    Bytes bytes = counting_bytes(200);
    write_file("old.pal", bytes);
    put_word(bytes, 0, 4444);
    // The number of the last palette. In the new form a number above it is refused, while the old
    // form answers with a blank palette.
    put_word(bytes, 2, 3);
    write_file("new.pal", bytes);
    EXPECT_EQ(sprite_palette_load("old.pal", 2)->front(), 39);
    EXPECT_EQ(*sprite_palette_load("old.pal", int_max), SpritePalette{});
    EXPECT_EQ(sprite_palette_load("new.pal", 3, 7)->back(), 79);
    EXPECT_FALSE(sprite_palette_load("new.pal", 4));
    EXPECT_FALSE(sprite_palette_load("new.pal", -1));

    // The third argument is part of the key, so what was loaded with 7 is not found under 0. The
    // palette stays cached though nobody held it, until it is freed by name.
    EXPECT_FALSE(palcache_fetch("new.pal#3:0"));
    SpritePaletteRef cached = palcache_fetch("new.pal#3:7");
    EXPECT_TRUE(cached);
    sprite_palette_free(cached);
    EXPECT_FALSE(palcache_fetch("new.pal#3:7"));
}

TEST(CacheTable, EvictsTheLastUnusedObjectBeforeItGrows) {
    CacheTable<int, WhenUnused::KeepUntilEvicted> table;
    table.create();
    // The second owner of each object. Clearing an entry leaves the table as the only owner, which
    // makes the object unused.
    std::vector<std::shared_ptr<const int>> held;
    const auto add = [&](int number) {
        table.add(std::to_string(number), held.emplace_back(std::make_shared<int>(number)));
    };
    for (int number = 0; number <= 50; ++number) add(number);
    // With all 51 slots taken, 51 replaces 9, the later of the two unused objects, and 52 then
    // replaces 3. Number 53 finds nothing unused, so the table grows by 20 slots.
    held[3] = held[9] = nullptr;
    add(51);
    EXPECT_TRUE(table.fetch("3"));
    EXPECT_FALSE(table.fetch("9"));
    add(52);
    EXPECT_EQ(table.slots().size(), 51U);
    add(53);
    EXPECT_EQ(table.slots().size(), 71U);
}

using PageRecords = EngineTest;

TEST_F(PageRecords, ScreensAreStoredInFourPlanes) {
    put_pixel(7, 1, 9, Page::First);
    save_screen_record("a.mxs", 1, Page::First);
    // Pixel x goes to plane x % 4 at byte 80 * y + x / 4. For (7, 1) that is plane 3, byte 81,
    // after the 64000 bytes of record 0.
    EXPECT_EQ(bytes_of("a.mxs").at(64000 + 3 * 16000 + 81), 9);
    loadpage("a.mxs", 1, page);
    // A missing file must leave the page as it was, whereas a record past the end of a file clears
    // it.
    loadpage("missing.mxs", 0, page);
    EXPECT_EQ(readpixel(7, 1, page), 9);
    loadpage("a.mxs", 2, page);
    EXPECT_TRUE(logged("loadpage: wanted page 2; a.mxs is only 128000 bytes"));
    EXPECT_EQ(readpixel(7, 1, page), 0);
}

TEST_F(PageRecords, RawRecordsGoThroughABufferOrAPage) {
    write_file("raw", Bytes{1, 2, 3, 4, 0xff, 0xff});
    Words buffer{7, 7, 7};
    // Records of four bytes fill two words, so the third word keeps its 7. Record 1 has only two
    // bytes in the file, and the rest of it reads as 0.
    set_raw_record_buffer(buffer, 4);
    load_raw_record("raw", 1);
    EXPECT_EQ(buffer, (Words{-1, 0, 7}));
    save_raw_record("copy", 1);
    EXPECT_EQ(bytes_of("copy"), (Bytes{0, 0, 0, 0, 0xff, 0xff, 0, 0}));

    // Without a buffer the record goes to the page from the given row on. Row 199 takes 320 of the
    // 1000 bytes and the others are dropped; row 200 is off the page and takes none. Saving still
    // writes a full record.
    set_raw_record_buffer({}, 1000, page);
    load_raw_record("raw", 0, 199);
    load_raw_record("raw", 0, 200);
    EXPECT_EQ(region(0, 199, 2, 1), (Bytes{1, 2}));
    save_raw_record("rows", 0, 199);
    EXPECT_EQ(bytes_of("rows").size(), 1000U);
    EXPECT_EQ(bytes_of("rows").at(3), 4);
}

// Colour n of the table is the grey n.
void write_bmp(int bits, int width, int height, const Bytes& pixels, int compression = 0) {
    const int colours = bits == 24 ? 0 : 1 << bits;
    Bytes bytes(54 + 4 * colours);
    put_word(bytes, 0, 19778);
    // Byte 10 tells where the pixels start. This must be set before they are appended, while the
    // size is still that of headers and colour table.
    put_dword(bytes, 10, size_of(bytes));
    put_dword(bytes, 14, 40);
    put_dword(bytes, 18, width);
    put_dword(bytes, 22, height);
    put_word(bytes, 28, bits);
    put_dword(bytes, 30, compression);
    for (int colour = 0; colour < colours; ++colour) put_dword(bytes, 54 + 4 * colour, colour * 0x010101);
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    write_file("a.bmp", bytes);
}

using Bmp = EngineTest;

TEST_F(Bmp, AScreenshotReadsBack) {
    Palette palette{};
    palette[9] = {1, 2, 3};
    put_pixel(5, 199, 9, Page::First);
    ASSERT_TRUE(write_page_bmp("a.bmp", Page::First, palette));
    const Bytes bytes = bytes_of("a.bmp");
    // 54 bytes of headers, 256 colours of 4 bytes and 64000 pixels make 65078. The bottom row is
    // stored first, so the pixel at (5, 199) is the sixth after byte 1078.
    EXPECT_EQ(bytes.size(), 65078U);
    EXPECT_EQ(dword_at(bytes, 2), 65078);
    EXPECT_EQ(dword_at(bytes, 54 + 9 * 4), 0x010203);
    EXPECT_EQ(bytes.at(1078 + 5), 9);

    Palette read{};
    EXPECT_EQ(bmp_read_palette("a.bmp", read), 8);
    EXPECT_EQ(read, palette);
    // Pictures of 8 bits keep their indices. Matched by colour against this all-black palette,
    // index 9 would have become 0.
    bmp_load_to_page({}, "a.bmp", page);
    EXPECT_TRUE(page_pixels(page) == page_pixels(Page::First));
    EXPECT_FALSE(write_page_bmp("no/folder.bmp", page, palette));
    EXPECT_FALSE(bmp_read_info("missing.bmp"));
}

TEST_F(Bmp, TrueColourTakesTheFirstNearestColour) {
    Palette palette{};
    palette[4] = palette[6] = {250, 0, 0};
    palette[5] = {0, 0, 250};
    // Rows run upwards and colours are stored blue first: the first row in the file is blue and
    // lands at the bottom. Red is equally near to 4 and 6, and the lower index wins.
    write_bmp(24, 1, 2, {255, 0, 0, 0, 0, 0, 255, 0});
    clear_page_rows(page, 9);
    bmp_load_to_page(palette, "a.bmp", page);
    EXPECT_EQ(region(0, 0, 2, 3), (Bytes{4, 9, 5, 9, 9, 9}));

    write_bmp(24, 16, 16, counting_bytes(768));
    bmp_grid_to_palette("a.bmp", palette);
    // Row 15 of the grid is first in the file, so its second colour is made of bytes 3, 4 and 5,
    // read as blue, green and red.
    EXPECT_EQ(palette[15 * 16 + 1], (Rgb{5, 4, 3}));
}

// Grey g stands at (x, y) of the picture, with g = x + 3y and palette index g of grey g.
TEST_F(Bmp, PadsRowsAndCutsWhatPassesThePageEdges) {
    Palette greys{};
    for (int index = 0; index < palette_size; ++index) greys[index] = Rgb::from_hex(index * 0x010101U);
    const auto grey = [](int x, int y) { return static_cast<std::uint8_t>(x + 3 * y); };
    const struct {
        int bits;
        int width;
        int height;
        // Bytes that fill a row up to a multiple of four: 321 pixels of 3 bytes are 963, so 1 is
        // added.
        int padding;
    } cases[] = {{24, 321, 10, 1}, {24, 2, 2, 2}, {8, 400, 250, 0}, {8, 3, 2, 1}};
    for (const auto& c : cases) {
        const int bytes_per_pixel = c.bits / 8;
        Bytes pixels;
        for (int y = c.height - 1; y >= 0; --y) {
            for (int x = 0; x < c.width; ++x) pixels.insert(pixels.end(), bytes_per_pixel, grey(x, y));
            pixels.insert(pixels.end(), c.padding, 0xee);
        }
        write_bmp(c.bits, c.width, c.height, pixels);
        // 0xdd marks pixels that the load must not touch, and the 0xee of the padding would show
        // up if it were taken for pixels.
        clear_page_rows(page, 0xdd);
        bmp_load_to_page(greys, "a.bmp", page);

        const PagePixels& loaded = page_pixels(page);
        for (int y = 0; y < page_height; ++y) {
            for (int x = 0; x < page_width; ++x) {
                const int expected = x < c.width && y < c.height ? grey(x, y) : 0xdd;
                ASSERT_EQ(loaded[y * page_width + x], expected)
                    << c.bits << "-bit " << c.width << "x" << c.height << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(Bmp, FourBitPicturesArePlainOrRunLength) {
    // Three pixels fill two bytes, padded to four, and the row 4, 5, 6 is the upper one. At x = -1
    // the first column falls off the page, leaving 5, 6 over 2, 3.
    write_bmp(4, 3, 2, {0x12, 0x30, 0, 0, 0x45, 0x60, 0, 0});
    bmp4_load_to_page("a.bmp", -1, 0, page);
    EXPECT_EQ(region(0, 0, 3, 2), (Bytes{5, 6, 0, 2, 3, 0}));

    // Five literal pixels with a padding byte and a run of one 6 fill the bottom row. After the
    // end of the row, the jump 2, 1 leads to column 2 of the top row, where 7, 8, 7 follow. The
    // run after the end mark must be ignored.
    write_bmp(4, 6, 3, {0, 5, 0x12, 0x34, 0x50, 0, 1, 0x60, 0, 0, 0, 2, 2, 1, 3, 0x78, 0, 1, 1, 0xff}, 2);
    bmp4_load_to_page("a.bmp", 10, 10, page);
    EXPECT_EQ(region(10, 10, 6, 3), (Bytes{0, 0, 7, 8, 7, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6}));

    Palette master{};
    master[200] = {3, 3, 3};
    Words words(3, -1);
    // Two matches go into a word, starting at word 1. Greys 0 and 1 are nearest to black, 2 and 3
    // to entry 200. The other twelve colours find no room and are dropped.
    bmp_palette_to_master("a.bmp", master, words, 1);
    EXPECT_EQ(words, (Words{-1, 0, 200 | 200 << 8}));
}

TEST_F(Bmp, LyingHeadersStayOnThePage) {
    for (const int width : {int_min, 0, 400, int_max}) {
        for (const int height : {int_min, 250, int_max}) {
            for (const auto& [bits, compression] : {std::pair(4, 0), {4, 2}, {8, 0}, {24, 0}}) {
                // Nine bytes of pixels are far fewer than most of these sizes promise, and both
                // loaders get each file, whatever its depth.
                write_bmp(bits, width, height, Bytes(9, 0xff), compression);
                bmp_load_to_page({}, "a.bmp", page);
                bmp4_load_to_page("a.bmp", 300, 190, page);
                bmp4_load_to_page("a.bmp", int_min, int_min, page);
            }
        }
    }
    // No load here names this page, so a pixel other than 0 in it would mean a write outside the
    // target.
    EXPECT_EQ(std::ranges::count(page_pixels(Page::Backdrop), 0), page_size);
}

TEST_F(Bmp, GlyphsCanBeTriedOutFromPictures) {
    make_folder("testfont");
    // A glyph's file is named by its character code, and 65 is A. B has no picture and so comes
    // from the fallback font, 8 wide.
    write_bmp8("testfont/65.bmp", {3, 2, {1, 0, 1, 0, 1, 0}}, {});
    const Font font = font_loadbmps(&plain_font).value();
    draw_text_layers("AA", 0, 0, font, Bytes{0, 5}, Page::First);
    copy_page_rows(Page::First, page);
    EXPECT_EQ(region(0, 0, 6, 2), (Bytes{5, 0, 5, 5, 0, 5, 0, 5, 0, 0, 5, 0}));
    EXPECT_EQ(font.main_layer->glyphs['B'].width, 8);
    EXPECT_FALSE(font_loadbmps(nullptr));
    EXPECT_TRUE(logged("font_loadbmps: fallback font not provided"));
}

}  // namespace
}  // namespace mirabolt
