/*
 * Moves pictures between word arrays and pages, with four or two pixels to a word. Drawing a 4-bit
 * sprite unpacks it into an ordinary frame, looks up its sixteen colours and leaves the rest to
 * draw_sprite_frame. Capturing goes the other way: the size is written first, and the number of
 * pixel words is then worked out from it. Sizes and offsets are computed in 64 bits and cut to
 * what the array holds, so a bad size in the data shortens or empties the result.
 */
#include "engine/graphics/packed_sprites.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/sprites.h"

namespace mirabolt {
namespace {

constexpr int size_words = 2;
constexpr int nibbles_per_word = 4;

constexpr int nibble_shift(std::int64_t pixel) {
    // Pixel 0 is shifted by 12, pixel 1 by 8 and pixel 3 by 0; pixel 4 starts the next word at 12
    // again.
    return 12 - 4 * static_cast<int>(pixel % nibbles_per_word);
}

// A picture's words, to the end of the array; empty when even its size does not fit.
template <class Word>
std::span<Word> picture_at(std::span<Word> array, int index) {
    // In an array of 10 words the last index accepted is 8, which leaves a size and no pixels. A
    // result that is not empty therefore has both size words, and pixel_words relies on that.
    return in_range(index, 0, std::ssize(array) - size_words) ? array.subspan(index) : std::span<Word>();
}

// The words that this many pixels take, as far as the picture has them.
template <class Word>
std::span<Word> pixel_words(std::span<Word> picture, int pixels_per_word) {
    const std::int64_t pixels = std::int64_t{max_int(picture[0], 0)} * max_int(picture[1], 0);
    // Rounded up, so a partly filled word counts: 15 pixels at 4 to a word take 18 / 4 = 4 words.
    const std::int64_t words = (pixels + pixels_per_word - 1) / pixels_per_word;
    return picture.subspan(size_words, std::min<std::int64_t>(words, std::ssize(picture) - size_words));
}

// Gives the words for the pixels.
WordSpan start_picture(WordSpan array, int index, int width, int height, int pixels_per_word) {
    const WordSpan picture = picture_at(array, index);
    if (picture.empty()) return {};
    // The size has to be in place before pixel_words reads it back. It is written even when the
    // array is too short for all the pixels.
    picture[0] = width;
    picture[1] = height;
    return pixel_words(picture, pixels_per_word);
}

SpriteFrame unpack_sprite4(WordView array, int index) {
    const WordView picture = picture_at(array, index);
    if (picture.empty()) return {};
    const int width = max_int(picture[0], 0);
    const int height = max_int(picture[1], 0);
    const WordView words = pixel_words(picture, nibbles_per_word);
    // The words may have been cut at the end of the array. A 5x3 picture has 15 pixels: 4 words
    // hold 16 and will do, 3 words hold 12 and give an empty frame.
    if (std::int64_t{width} * height > std::ssize(words) * nibbles_per_word) return {};

    Bytes image(static_cast<std::size_t>(width) * height);
    for (int pixel = 0; pixel < size_of(image); ++pixel) {
        // Turns column order into row order: at 5 wide and 3 high, pixel 4 is row 1, column 1, and
        // goes to image byte 6. A height of 0 leaves the image empty, so the division is never
        // reached.
        image[pixel % height * width + pixel / height] =
            words[pixel / nibbles_per_word] >> nibble_shift(pixel) & 0xf;
    }
    return masked_frame(width, height, std::move(image));
}

void draw_unpacked(const SpriteFrame& frame, PackedPalette palette, int x, int y, Page page, int scale,
                   bool transparent) {
    SpritePalette colours{};
    for (int number = 0; number < size_of(colours); ++number) {
        const std::int64_t byte = std::int64_t{palette.byte_offset} + number;
        // The sign is tested first because -1 / 2 is 0 and would pass for a valid word. Colours
        // outside the array stay 0.
        if (byte < 0 || !is_index_of(palette.words, byte / 2)) continue;
        // An odd offset works too: byte 3 is the high half of word 1.
        colours[number] = static_cast<std::uint8_t>(palette.words[byte / 2] >> byte % 2 * 8);
    }
    draw_sprite_frame(frame, colours, x, y, scale, transparent ? Transparency::Masked : Transparency::Opaque,
                      page);
}

constexpr std::int64_t page_offset(int x, int y) {
    return std::int64_t{y} * page_width + x;
}

}  // namespace

void sprite4_draw(WordView array, int index, PackedPalette palette, int x, int y, Page page, int scale,
                  bool transparent) {
    draw_unpacked(unpack_sprite4(array, index), palette, x, y, page, scale, transparent);
}

void sprite4_draw_x1(WordView array, int index, PackedPalette palette, int x, int y, Page page,
                     bool transparent) {
    sprite4_draw(array, index, palette, x, y, page, 1, transparent);
}

void sprite4_draw_x2(WordView array, PackedPalette palette, int x, int y, Page page, bool transparent) {
    sprite4_draw(array, 0, palette, x, y, page, 2, transparent);
}

void sprite4_draw_x4(WordView array, PackedPalette palette, int x, int y, Page page, bool transparent) {
    sprite4_draw(array, 0, palette, x, y, page, 4, transparent);
}

void sprite4_draw_mirrored(WordView array, int index, PackedPalette palette, int x, int y, Page page,
                           bool transparent) {
    draw_unpacked(frame_flip_horizontal(unpack_sprite4(array, index)), palette, x, y, page, 1, transparent);
}

void page_to_sprite4(WordSpan array, int index, int x, int y, int width, int height, Page page) {
    const PagePixels& pixels = page_pixels(page);
    const WordSpan words = start_picture(array, index, width, height, nibbles_per_word);
    // The nibbles are or-ed in below, so old contents would show through, and pixels off the page
    // are skipped and must read as 0.
    std::ranges::fill(words, 0);
    const std::int64_t count = std::min(std::int64_t{width} * height, std::ssize(words) * nibbles_per_word);
    for (std::int64_t pixel = 0; pixel < count; ++pixel) {
        const std::int64_t column = x + pixel / height;
        const std::int64_t row = y + pixel % height;
        if (!is_on_page(column, row)) continue;
        // Only the low four bits of a colour survive: 0x1e is stored as 0xe.
        words[pixel / nibbles_per_word] |= (pixels[row * page_width + column] & 0xf) << nibble_shift(pixel);
    }
}

void page_to_packed8(WordSpan array, int index, int x, int y, int width, int height, Page page) {
    const PagePixels& pixels = page_pixels(page);
    std::int64_t offset = page_offset(x, y);
    // A 4x3 picture from (0, 0) takes bytes 0 to 11 of the top row. An odd count is rounded up to
    // whole words, so 15 pixels read 16 bytes.
    for (int& word : start_picture(array, index, width, height, 2)) {
        word = byte_at(pixels, offset) << 8 | byte_at(pixels, offset + 1);
        offset += 2;
    }
}

void packed8_to_page(WordView array, int index, int x, int y, Page page) {
    const WordView picture = picture_at(array, index);
    if (picture.empty()) return;
    PagePixels& pixels = page_pixels(page);
    std::int64_t offset = page_offset(x, y);
    for (const int word : pixel_words(picture, 2)) {
        put_byte(pixels, offset++, word >> 8);
        put_byte(pixels, offset++, word);
    }
}

void sprite4_reorder_nibbles(WordSpan array, int width, int height) {
    // Copied first, because the size takes the first two words and the pixels move up by two: a
    // first word of 0x1234 ends in array[2] as 0x3412. The copy is at least two words longer than
    // the pixel words, so next cannot run past it.
    const Words stored(array.begin(), array.end());
    auto next = stored.begin();
    for (int& word : start_picture(array, 0, width, height, nibbles_per_word)) {
        word = (*next & 0xff) << 8 | (*next >> 8 & 0xff);
        ++next;
    }
}

}  // namespace mirabolt
