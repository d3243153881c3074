/*
 * Reads and writes 16-colour palettes, and the per-type files of words that name each picture's
 * default one. `read_pal16` looks for the mark in the header, turns a request for the default into
 * a number, then reads at that palette's offset; a file without the mark is taken as an array
 * dump. Writing rebuilds the whole file in memory before replacing it.
 */
#include "gamedata/sprite_palettes.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/ending.h"
#include "engine/base/records.h"
#include "gamedata/lumps.h"

namespace mirabolt {
namespace {

// The header takes the room of one palette: the mark, then the number of the last palette.
constexpr int last_palette_offset = 2;
constexpr int palette_bytes = sizeof(SpritePalette);
constexpr int highest_palette_number = 32767;

// Palette 0 comes after the header, one palette length in, and palette 3 lies four lengths in.
std::int64_t palette_offset(int palette) {
    return palette_bytes * (std::int64_t{palette} + 1);
}

SpritePalette read_palette_at(const std::string& path, std::int64_t offset) {
    SpritePalette colours{};
    std::ranges::copy(read_file_range(path, offset, colours.size()), colours.begin());
    return colours;
}

SpritePalette read_headerless_palette(const std::string& path, int palette) {
    if (!is_array_dump(path)) show_fatal_error("16-color palletes missing from " + game_base_path);
    if (palette < 0) return {};
    return read_palette_at(path, array_dump_header_size + std::int64_t{palette_bytes} * palette);
}

std::string default_palettes_path(SpriteType type) {
    return lump_path(fmt::format("defpal{}.bin", to_int(type)));
}

}  // namespace

SpritePalette read_pal16(int palette, SpriteType type, int picture) {
    const std::string path = game_lump_path("pal");
    const Bytes header = read_file_range(path, 0, palette_bytes);
    if (word_at(header, 0) != sprite_palette_file_mark) return read_headerless_palette(path, palette);

    if (palette == default_palette && picture >= 0) {
        palette = default_palette_of(type, picture).value_or(default_palette);
    }
    if (!in_range(palette, 0, word_at(header, last_palette_offset))) return {};
    return read_palette_at(path, palette_offset(palette));
}

bool write_pal16(const SpritePalette& colours, int palette) {
    const std::string path = game_lump_path("pal");
    Bytes bytes = read_file(path).value_or(Bytes{});
    if (word_at(bytes, 0) != sprite_palette_file_mark) {
        show_fatal_error("16-color palette file may be corrupt");
        return false;
    }
    if (!in_range(palette, 0, highest_palette_number)) return false;

    const int last = max_int(word_at(bytes, last_palette_offset), -1);
    // Drops what lies beyond the last palette, or makes up a file shorter than its header says.
    bytes.resize(palette_offset(last + 1));
    // Writing palette 7 when the last is 4 also brings 5 and 6 into being, and the header must
    // then say 7 or `read_pal16` would refuse the new one.
    if (palette > last) {
        bytes.resize(palette_offset(palette + 1));
        put_word(bytes, last_palette_offset, palette);
    }
    std::ranges::copy(colours, bytes.begin() + palette_offset(palette));
    return replace_file(path, bytes);
}

std::optional<int> default_palette_of(SpriteType type, int picture) {
    File file(default_palettes_path(type), File::Mode::Read);
    if (!file) return std::nullopt;
    // Words are two bytes, so picture 5 is at byte 10. A failed seek gives palette 0; only a file
    // that does not open gives nothing.
    return file.seek(std::int64_t{2} * picture) ? unsigned_word_at(file.read_bytes(2), 0) : 0;
}

std::vector<int> load_default_palettes(SpriteType type, int last) {
    const std::optional<Bytes> bytes = read_file(default_palettes_path(type));
    if (!bytes) return guess_default_palettes(type, last);

    const int last_stored = size_of(*bytes) / 2 - 1;
    std::vector<int> palettes;
    for (int picture = 0; picture <= min_int(last, highest_picture_number); ++picture) {
        // Pictures past the end of the file take its last word: with 6 bytes stored, picture 7
        // gets word 2.
        palettes.push_back(unsigned_word_at(*bytes, 2 * min_int(picture, last_stored)));
    }
    return palettes;
}

bool save_default_palettes(SpriteType type, std::span<const int> palettes) {
    return replace_file(default_palettes_path(type), bytes_from_words(palettes));
}

}  // namespace mirabolt
