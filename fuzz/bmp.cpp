// The input is a BMP file, which is read in each of the ways there are.

#include "engine/graphics/bmp.h"

#include "browser/file_kinds.h"
#include "engine/video.h"
#include "gamebuilder/record.h"
#include "harness/scratch.h"
#include "harness/target.h"

namespace mirabolt::fuzz {
namespace {

// Rows are padded to a multiple of 4 bytes. With 4 bits and 5 x 3 pixels, a row is (20 + 31) / 32
// * 4 = 4 bytes, and the file has 54 bytes of header, 4 << 4 = 64 of colour table and 12 of
// pixels, 130 in all.
Bytes picture(int bits_per_pixel, int width, int height) {
    const int table_size = bits_per_pixel <= 8 ? 4 << bits_per_pixel : 0;
    const int pixels_offset = 54 + table_size;
    const int size = pixels_offset + (width * bits_per_pixel + 31) / 32 * 4 * height;

    Bytes file = gamebuilder::text_bytes("BM");
    gamebuilder::append(file, gamebuilder::word_bytes({size, 0, 0, 0, pixels_offset, 0, 40, 0, width, 0,
                                                       height, 0, 1, bits_per_pixel}));
    // Fills the header up to its 54 bytes with zeros, which among other things say that the pixels
    // are not compressed. The loop below then makes up the colour table and the pixels.
    file.resize(pixels_offset - table_size);
    while (size_of(file) < size) file.push_back(static_cast<std::uint8_t>(7 * file.size()));
    return file;
}

}  // namespace

void try_input(ByteView input) {
    Scratch scratch;
    const std::string path = scratch.place("games/picture.bmp", input);
    video_init();

    Palette palette{};
    std::array<int, palette_size> colours{};
    bmp_read_info(path);
    bmp_read_palette(path, palette);
    bmp_palette_to_master(path, palette, colours, 0);
    bmp_grid_to_palette(path, palette);
    bmp_load_to_page(palette, path, Page::First);
    bmp4_load_to_page(path, 300, 190, Page::First);
    for (const BrowseKind kind : {BrowseKind::Sprites, BrowseKind::Screens, BrowseKind::MasterPalettes}) {
        examine_file(kind, path, scratch.path("temp/"));
        describe_picture(kind, path);
    }

    video_shutdown();
    // The empty list means that no reader may leave a file behind.
    scratch.require_no_files_but({});
}

std::vector<Bytes> seeds() {
    // The first three have rows that need padding; the last, with 48 bytes a row, does not.
    return {picture(4, 5, 3), picture(8, 6, 2), picture(24, 3, 3), picture(24, 16, 16)};
}

}  // namespace mirabolt::fuzz
