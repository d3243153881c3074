/*
 * Reads and writes master palettes and the interface colours stored beside them, and switches the
 * pair in use. A palette comes from "palettes.bin" if the game has that file, and otherwise from
 * the single 6-bit palette of old games. A bad number falls back to palette 0, and only
 * `loadpalette` goes on from there to the built-in palette. The `use_` functions replace the
 * palette, the script marks and the interface colours together, so that the three stay in step.
 */
#include "gamedata/palettes.h"

#include "engine/base/debug_log.h"
#include "engine/base/ending.h"
#include "engine/base/file_system.h"
#include "gamedata/general.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr std::string_view palettes_lump = "palettes.bin";
constexpr int palettes_header_size = 4;
constexpr int components_per_palette = 3 * palette_size;

// The file begins with the size of its header and the size of a record.
std::int64_t palette_offset(File& file, int number) {
    const Bytes header = file.read_bytes(palettes_header_size);
    return unsigned_word_at(header, 0) + std::int64_t{unsigned_word_at(header, 2)} * number;
}

std::optional<Palette> read_palette_record(const std::string& path, int number) {
    File file(path, File::Mode::Read);
    std::array<std::uint8_t, components_per_palette> bytes{};
    // A record that is cut short or lies past the end counts as absent; no half-read palette gets
    // out.
    if (!file.seek(palette_offset(file, number)) || file.read(bytes) != bytes.size()) return std::nullopt;

    Palette palette;
    for (int i = 0; i < palette_size; ++i) palette[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
    return palette;
}

Bytes palette_record(const Palette& palette) {
    Bytes bytes;
    for (const Rgb colour : palette) bytes.insert(bytes.end(), {colour.red, colour.green, colour.blue});
    return bytes;
}

std::optional<Palette> read_old_palette() {
    const std::string path = game_lump_path("mas");
    Words components(components_per_palette);
    if (!is_array_dump(path) || !load_array_dump(path, components, "")) return std::nullopt;
    return convert_6bit_palette(components);
}

void report_invalid_palette(int number) {
    debug("loadpalette: invalid palnum {}", number);
}

std::uint8_t widen_6bit(int component) {
    // Spreads 0..63 over the whole byte: 1 becomes 7 and 63 becomes 255. Zero is set apart because
    // it would otherwise become 3, and black would turn grey.
    return static_cast<std::uint8_t>(component == 0 ? 0 : 4 * (component & 63) + 3);
}

void describe(RecordIo& io, UIColorSet& colours) {
    io.words(0, colours);
}

Bytes read_ui_colors_record(int palette) {
    const int size = record_size(BinsizeId::UiColors);
    File file(sized_lump_path(BinsizeId::UiColors), File::Mode::Read);
    return file.seek(std::int64_t{size} * palette) ? file.read_bytes(size) : Bytes{};
}

}  // namespace

// A game with only the old palette gives it for any number. With the newer file, a record that
// cannot be read is logged and tried again as 0, unless it was 0 already.
std::optional<Palette> read_master_palette(int number) {
    if (number < 0) {
        report_invalid_palette(number);
        number = 0;
    }
    const std::string path = lump_path(palettes_lump);
    if (!file_exists(path)) return read_old_palette();

    const std::optional<Palette> palette = read_palette_record(path, number);
    if (palette || number == 0) return palette;
    report_invalid_palette(number);
    return read_palette_record(path, 0);
}

Palette loadpalette(int number) {
    if (const std::optional<Palette> palette = read_master_palette(number)) return *palette;
    show_fatal_error("master palette missing from " + game_base_path);
    return builtin_master_palette();
}

bool save_master_palette(const Palette& palette, int number) {
    const std::string path = lump_path(palettes_lump);
    // The offset comes from the header, so there has to be a file to read it from.
    if (number < 0 || !file_exists(path)) return false;

    File file(path, File::Mode::Update);
    return file.seek(palette_offset(file, number)) && file.write(palette_record(palette)) && file.flush();
}

bool has_master_palettes_lump() {
    return file_exists(lump_path(palettes_lump));
}

bool create_master_palettes_lump(const Palette& first) {
    FileReplacement lump(lump_path(palettes_lump));
    // The steps are chained so that the new file is committed only after the header and the first
    // palette are both written.
    return lump.file().write(bytes_from_words(std::array{palettes_header_size, components_per_palette})) &&
           lump.file().write(palette_record(first)) && lump.commit();
}

Palette convert_6bit_palette(WordView components) {
    Palette palette{};
    // Incomplete triples are dropped, and entries that the words do not reach keep their initial
    // value.
    for (int i = 0; i < min_int(palette_size, size_of(components) / 3); ++i) {
        palette[i] = {widen_6bit(components[3 * i]), widen_6bit(components[3 * i + 1]),
                      widen_6bit(components[3 * i + 2])};
    }
    return palette;
}

void dump_master_palette(const Palette& palette) {
    constexpr std::size_t line_length = 88;
    std::string line;
    for (int i = 0; i < palette_size; ++i) {
        const bool last = i == palette_size - 1;
        line += fmt::format("{:06X}{}", palette[i].hex(), last ? "" : ",");
        // An entry is six digits and a comma, so a line is logged at 13 entries, or 91 characters.
        // The exchange empties the line for the next ones.
        if (last || line.size() > line_length) debug(std::exchange(line, {}));
    }
}

UIColorSet LoadUIColors(int palette) {
    if (!is_record_number(palette, Gen::LastMasterPalette)) return default_ui_colors();

    Bytes record = read_ui_colors_record(palette);
    // All zeros would be black on black.
    return record.empty() ? default_ui_colors() : unpack_record(std::move(record), describe);
}

bool SaveUIColors(const UIColorSet& colours, int palette) {
    if (!is_record_number(palette, Gen::LastMasterPalette)) {
        debug("SaveUIColors: attempt to save colors out of range {}", palette);
        return false;
    }
    const Bytes record =
        pack_record(colours, describe, read_ui_colors_record(palette), record_size(BinsizeId::UiColors));
    return write_record(sized_lump_path(BinsizeId::UiColors), palette, record);
}

void use_builtin_palette() {
    master_palette = builtin_master_palette();
    script_written_colours.reset();
    ui_colors = default_ui_colors();
}

void use_master_palette(int number) {
    master_palette = loadpalette(number);
    // The marks belong to entries of the palette just replaced.
    script_written_colours.reset();
    ui_colors = LoadUIColors(max_int(number, 0));
}

void use_default_master_palette() {
    // A reference, so the last line repairs the setting itself. The repair waits until after
    // loading, which lets `loadpalette` still see and log a negative number.
    int& number = gen[Gen::DefaultMasterPalette];
    use_master_palette(number);
    number = max_int(number, 0);
}

}  // namespace mirabolt
