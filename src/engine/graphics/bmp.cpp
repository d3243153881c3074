/*
 * Writes 8-bit pictures with their palette, and reads pictures or just their colour tables. Each
 * reader starts with `read_bmp`, which loads the file and checks its signature, then accepts the
 * depths it can use and otherwise leaves its target unchanged. Plain pixels go through
 * `copy_rows`, which clips to the page and asks a function for each colour; run-length data has
 * its own decoder. Rows are stored from the bottom up, so reading and writing both turn them
 * round.
 */
#include "engine/graphics/bmp.h"

#include <algorithm>
#include <utility>

#include "engine/backend/gfx.h"
#include "engine/base/file.h"

namespace mirabolt {
namespace {

// Where the fields of the two headers lie.
namespace at {
constexpr int signature = 0;
constexpr int file_size = 2;
constexpr int pixel_offset = 10;
constexpr int info_header = 14;  // begins with its own size
constexpr int width = 18;
constexpr int height = 22;
constexpr int planes = 26;
constexpr int bits_per_pixel = 28;
constexpr int compression = 30;
constexpr int image_size = 34;
constexpr int x_resolution = 38;
constexpr int y_resolution = 42;
constexpr int colours_used = 46;
constexpr int important_colours = 50;
}  // namespace at

constexpr int bmp_signature = 'B' | 'M' << 8;
constexpr int info_header_size = 40;
constexpr int headers_size = at::info_header + info_header_size;
constexpr int colour_entry_size = 4;
constexpr int pixels_per_metre = 2834;
constexpr int uncompressed = 0;
constexpr int rle4_compression = 2;
constexpr int palette_grid_side = 16;

// What may follow a zero byte in run-length data. A larger number counts the literal pixels after it.
constexpr int rle_end_of_line = 0;
constexpr int rle_end_of_picture = 1;
constexpr int rle_move = 2;

// Rows are padded to four bytes.
constexpr std::int64_t row_size(int width, int bits_per_pixel) {
    // Adding 31 before the division rounds up to whole 32-bit units: 3 pixels of 24 bits are 72
    // bits, which take 12 bytes.
    return (std::int64_t{width} * bits_per_pixel + 31) / 32 * 4;
}

// The left pixel of a pair lies in the high half: 0xab holds 0xa, then 0xb.
constexpr int nibble_of(int byte, std::int64_t index) {
    return index % 2 == 0 ? byte >> 4 : byte & 0xf;
}

// Whatever the headers claim, what lies outside the file reads as 0.
struct BmpFile : BmpInfo {
    Bytes bytes;

    std::int64_t pixel_offset() const {
        // Taken as unsigned, so that an offset of 2 GB or more does not turn negative.
        return static_cast<std::uint32_t>(dword_at(bytes, at::pixel_offset));
    }

    // Rows count from the top of the picture, and are stored from its bottom.
    ByteView row(int y) const {
        const std::int64_t stored_row = std::int64_t{height} - 1 - y;
        const std::int64_t offset = pixel_offset() + stored_row * saturate(row_size(width, bits_per_pixel));
        return is_index_of(bytes, offset) ? ByteView(bytes).subspan(offset) : ByteView();
    }

    int table_size() const { return bits_per_pixel == 4 || bits_per_pixel == 8 ? 1 << bits_per_pixel : 0; }
    Rgb table_colour(int index) const;
};

// Blue, green and red lie in this order, which read as a number is 0xRRGGBB. In a 24-bit row the
// fourth byte read lies beyond the pixel.
Rgb colour_at(ByteView bytes, std::int64_t offset) {
    return Rgb::from_hex(dword_at(bytes, offset));
}

Rgb BmpFile::table_colour(int index) const {
    // The table follows the second header, whose first field is its own size: 14 + 40 = 54 for the
    // size written here.
    const std::int64_t table = std::int64_t{at::info_header} + dword_at(bytes, at::info_header);
    return colour_at(bytes, table + std::int64_t{index} * colour_entry_size);
}

std::optional<BmpFile> read_bmp(const std::string& path, std::int64_t limit = largest_whole_file) {
    std::optional<Bytes> bytes = read_file(path, limit);
    if (!bytes || word_at(*bytes, at::signature) != bmp_signature) return std::nullopt;
    const BmpInfo info{word_at(*bytes, at::bits_per_pixel), dword_at(*bytes, at::width),
                       dword_at(*bytes, at::height), dword_at(*bytes, at::compression)};
    return BmpFile{info, std::move(*bytes)};
}

// Sets each page pixel under a picture at (left, top) to `colour_of(row, column)`.
template <class ColourOf>
void copy_rows(const BmpFile& bmp, int left, int top, PagePixels& page, ColourOf colour_of) {
    // The sums saturate, since the position and the size in the header may both be near the limits
    // of int. A size of 0 or less leaves the loops empty.
    const int right = min_int(saturating_add(left, bmp.width), page_width);
    const int bottom = min_int(saturating_add(top, bmp.height), page_height);
    for (int y = max_int(top, 0); y < bottom; ++y) {
        const ByteView row = bmp.row(y - top);
        for (int x = max_int(left, 0); x < right; ++x) {
            page[y * page_width + x] = static_cast<std::uint8_t>(colour_of(row, std::int64_t{x} - left));
        }
    }
}

// The data comes in byte pairs. A count above 0 repeats the two colours of the next byte: 5, 0x12
// gives 1 2 1 2 1. After a count of 0 the next byte is a command or a number of literal pixels.
// Decoding stops at the end mark, above the top row or at the end of the file; pixels not reached
// keep what the page had.
void decode_rle4(const BmpFile& bmp, int left, int top, PagePixels& page) {
    std::int64_t column = 0;
    std::int64_t row = std::int64_t{bmp.height} - 1;
    const auto put = [&](int colour) {
        if (is_on_page(left + column, top + row)) page[(top + row) * page_width + left + column] = colour;
        // Pixels off the page count too, so that the rest of the row stays in its place.
        ++column;
    };

    std::int64_t position = bmp.pixel_offset();
    const auto next = [&] { return byte_at(bmp.bytes, position++); };
    while (row >= 0 && position < std::ssize(bmp.bytes)) {
        const int count = next();
        const int value = next();
        if (count > 0) {
            for (int index = 0; index < count; ++index) put(nibble_of(value, index));
        } else if (value == rle_end_of_line) {
            column = 0;
            --row;
        } else if (value == rle_end_of_picture) {
            return;
        } else if (value == rle_move) {
            column += next();
            row -= next();
        } else {
            for (int index = 0; index < value; ++index) {
                put(nibble_of(byte_at(bmp.bytes, position + index / 2), index));
            }
            // Literal pixels lie two to a byte and are filled up to an even number of bytes: 5
            // pixels take 3 bytes and one of padding, and (5 + 3) / 4 * 2 = 4.
            position += std::int64_t{value + 3} / 4 * 2;
        }
    }
}

}  // namespace

bool write_page_bmp(const std::string& path, Page page, const Palette& palette) {
    const PagePixels& pixels = page_pixels(page);
    // When the hook returns true, no file is written here.
    return gfx_screenshot_hook(path, pixels) ||
           write_bmp8(path, {page_width, page_height, Bytes(pixels.begin(), pixels.end())}, palette);
}

bool write_bmp8(const std::string& path, const SpriteFrame& frame, const Palette& palette) {
    if (!frame_is_valid(frame)) return false;
    constexpr int pixel_offset = headers_size + palette_size * colour_entry_size;
    const std::int64_t stride = row_size(frame.width, 8);
    // The bytes start as 0, so the compression field, which is not set below, means uncompressed,
    // and the row padding needs no writing.
    Bytes bytes(pixel_offset + stride * frame.height);

    put_word(bytes, at::signature, bmp_signature);
    put_dword(bytes, at::file_size, size_of(bytes));
    put_dword(bytes, at::pixel_offset, pixel_offset);
    put_dword(bytes, at::info_header, info_header_size);
    put_dword(bytes, at::width, frame.width);
    put_dword(bytes, at::height, frame.height);
    put_word(bytes, at::planes, 1);
    put_word(bytes, at::bits_per_pixel, 8);
    put_dword(bytes, at::image_size, size_of(bytes) - pixel_offset);
    put_dword(bytes, at::x_resolution, pixels_per_metre);
    put_dword(bytes, at::y_resolution, pixels_per_metre);
    put_dword(bytes, at::colours_used, palette_size);
    put_dword(bytes, at::important_colours, palette_size);
    for (int index = 0; index < palette_size; ++index) {
        put_dword(bytes, headers_size + index * colour_entry_size, static_cast<int>(palette[index].hex()));
    }
    for (std::int64_t y = 0; y < frame.height; ++y) {
        std::copy_n(&frame.image[y * frame.width], frame.width, bytes.end() - (y + 1) * stride);
    }
    return write_file(path, bytes);
}

std::optional<BmpInfo> bmp_read_info(const std::string& path) {
    // The fields wanted lie within the first 54 bytes. The conversion to `BmpInfo` keeps them and
    // drops the bytes.
    return read_bmp(path, headers_size);
}

void bmp_load_to_page(const Palette& palette, const std::string& path, Page page) {
    const std::optional<BmpFile> bmp = read_bmp(path);
    if (!bmp || bmp->compression != uncompressed) return;
    if (bmp->bits_per_pixel == 8) {
        copy_rows(*bmp, 0, 0, page_pixels(page), byte_at);
    } else if (bmp->bits_per_pixel == 24) {
        copy_rows(*bmp, 0, 0, page_pixels(page), [&](ByteView row, std::int64_t x) {
            return nearest_colour(palette, colour_at(row, x * 3));
        });
    }
}

void bmp4_load_to_page(const std::string& path, int x, int y, Page page) {
    const std::optional<BmpFile> bmp = read_bmp(path);
    if (!bmp || bmp->bits_per_pixel != 4) return;
    if (bmp->compression == rle4_compression) {
        decode_rle4(*bmp, x, y, page_pixels(page));
    } else {
        copy_rows(*bmp, x, y, page_pixels(page), [](ByteView row, std::int64_t column) {
            return nibble_of(byte_at(row, column / 2), column);
        });
    }
}

int bmp_read_palette(const std::string& path, Palette& palette) {
    const std::optional<BmpFile> bmp = read_bmp(path);
    if (!bmp) return 0;
    // A 4-bit picture sets the first 16 colours and leaves the others. For a 24-bit one the table
    // size is 0: the palette stays as it was, and the result is still 24.
    for (int index = 0; index < bmp->table_size(); ++index) palette[index] = bmp->table_colour(index);
    return bmp->bits_per_pixel;
}

void bmp_palette_to_master(const std::string& path, const Palette& master, WordSpan array, int offset) {
    const std::optional<BmpFile> bmp = read_bmp(path);
    if (!bmp) return;
    const auto nearest = [&](int index) { return nearest_colour(master, bmp->table_colour(index)); };
    const int per_element = bmp->bits_per_pixel == 4 ? 2 : 1;
    for (int index = 0; index < bmp->table_size(); index += per_element) {
        const std::int64_t element = std::int64_t{offset} + index / per_element;
        if (!is_index_of(array, element)) continue;
        // The earlier colour of a pair goes in the low byte: nearest colours 5 and 9 give 0x0905.
        array[element] = per_element == 1 ? nearest(index) : nearest(index) | nearest(index + 1) << 8;
    }
}

void bmp_grid_to_palette(const std::string& path, Palette& palette) {
    const std::optional<BmpFile> bmp = read_bmp(path);
    if (!bmp || bmp->bits_per_pixel != 24) return;
    if (bmp->width != palette_grid_side || bmp->height != palette_grid_side) return;
    for (int index = 0; index < palette_size; ++index) {
        const std::int64_t column = index % palette_grid_side;
        // Index 35 is row 2, column 3, so its colour begins at byte 9 of that row.
        palette[index] = colour_at(bmp->row(index / palette_grid_side), column * 3);
    }
}

int nearest_colour(const Palette& palette, Rgb colour) {
    int nearest = 0;
    int least_distance = int_max;
    for (int index = 0; index < palette_size && least_distance > 0; ++index) {
        const int red = palette[index].red - colour.red;
        const int green = palette[index].green - colour.green;
        const int blue = palette[index].blue - colour.blue;
        const int distance = red * red + green * green + blue * blue;
        // The strict comparison lets the first of several equal distances stand. A distance of 0
        // ends the loop, as nothing can be nearer.
        if (distance < least_distance) {
            nearest = index;
            least_distance = distance;
        }
    }
    return nearest;
}

}  // namespace mirabolt
