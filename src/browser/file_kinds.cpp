/*
 * Judges a path by its extension, its leading bytes or its bitmap header. masks_of gives the
 * patterns to look for, examine_file turns one found path into an entry, and describe_picture
 * words the about line of a picture or palette. A file that fails its test still becomes an entry,
 * of type InvalidFile, while a picture whose header cannot be read gives no entry at all. Nothing
 * is kept between calls, and only the Games kind puts a file on disk, which it deletes again.
 */
#include "browser/file_kinds.h"

#include <fmt/core.h>

#include "engine/audio/zum.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/graphics/bmp.h"
#include "gamedata/audio_files.h"
#include "gamedata/lumps.h"
#include "gamedata/names.h"

namespace mirabolt {
namespace {

using namespace std::string_view_literals;

// Reads no more bytes than the mark has, so even a large song costs little to test, and a file
// shorter than the mark cannot match.
bool file_starts_with(const std::string& path, std::string_view mark) {
    return as_text(read_file_range(path, 0, mark.size())) == mark;
}

bool is_mas_file(const std::string& path) {
    return to_lower(file_extension(path)) == "mas";
}

std::optional<std::string> mas_format_name(const std::string& path) {
    // The sv suffix keeps the zero bytes. As a plain literal the mark would end at its first \x00,
    // three bytes in, and match on those three alone.
    if (file_starts_with(path, "\xFD\x0D\x9E\x00\x00\x00\x06"sv)) return "MAS format";
    if (file_starts_with(path, "\xFD\xD9\x9E\x00\x00\x07\x06"sv)) return "MAS format (RodIrer)";
    return std::nullopt;
}

bool picture_fits(BrowseKind kind, const BmpInfo& bmp) {
    const int bits = bmp.bits_per_pixel;
    if (kind == BrowseKind::Sprites) return bits == 4 && bmp.width <= page_width && bmp.height <= page_height;
    if (kind == BrowseKind::Screens) {
        return (bits == 8 || bits == 24) && bmp.width == page_width && bmp.height == page_height;
    }
    // Left for master palettes. An 8-bit bitmap may have any size, but a 24-bit one must be 16 by
    // 16, which makes 256 pixels.
    return bits == 8 || (bits == 24 && bmp.width == 16 && bmp.height == 16);
}

void read_game_texts(BrowseEntry& entry, const std::string& game, const std::string& scratch_folder) {
    const std::string copy = path_join(scratch_folder, "browse.txt");
    // The copy has a fixed name in the scratch folder, so both lines must be read before it is
    // deleted.
    copy_lump_out(game, "browse.txt", scratch_folder, true);
    entry.caption = read_browse_line(copy, BrowseLine::LongName);
    entry.about = read_browse_line(copy, BrowseLine::About);
    delete_if_exists(copy);
}

}  // namespace

bool music_file_valid(const std::string& path, int allowed_formats) {
    const MusicFormat format = music_format_of(path);
    // A format is one bit and the allowed formats are a set of them: an Ogg file shares a bit with
    // sound_effect_formats, a Zum file shares none and is refused before its contents are read.
    if ((to_int(format) & allowed_formats) == 0) return false;
    switch (format) {
    case MusicFormat::Zum: return file_starts_with(path, zum_mark);
    case MusicFormat::Midi: return file_starts_with(path, "MThd");
    case MusicFormat::Xm: return file_starts_with(path, "Extended Module: ");
    // This depends on what the system can decode, not on the file, so the same MP3 may be valid on
    // one machine and invalid on another.
    case MusicFormat::Mp3: return can_decode_mp3();
    default: return true;
    }
}

std::string mp3_preview_message() {
    return can_decode_mp3() ? "Cannot preview MP3, try importing" : "madplay & oggenc required. See README";
}

std::vector<std::string> masks_of(BrowseKind kind, const std::string& callers_mask) {
    switch (kind) {
    case BrowseKind::MasterPalettes: return {"*.mas", "*.bmp"};
    case BrowseKind::Songs: return {"*.zum", "*.mid", "*.xm", "*.it", "*.mod", "*.s3m", "*.ogg", "*.mp3"};
    case BrowseKind::SoundEffects: return {"*.wav", "*.ogg", "*.mp3"};
    default: return {callers_mask};
    }
}

std::optional<BrowseEntry> examine_file(BrowseKind kind, const std::string& path,
                                        const std::string& scratch_folder) {
    BrowseEntry entry{EntryType::File, path_filename(path)};
    // Can only turn the entry into an invalid one. A passed test leaves it as the File it started
    // as.
    const auto require = [&](bool valid, const char* complaint = "") {
        if (valid) return;
        entry.type = EntryType::InvalidFile;
        entry.about = complaint;
    };

    switch (kind) {
    case BrowseKind::ZumSongs:
    case BrowseKind::Songs: require(music_file_valid(path, song_formats), "Not a valid music file"); break;
    case BrowseKind::SoundEffects:
        require(music_file_valid(path, sound_effect_formats), "Not a valid sound effect file");
        break;
    case BrowseKind::Sprites:
    case BrowseKind::Screens:
    case BrowseKind::MasterPalettes:
        // The extension has to be tested first: a .mas file is no bitmap, so bmp_read_info would
        // drop it from the list.
        if (kind == BrowseKind::MasterPalettes && is_mas_file(path)) {
            require(mas_format_name(path).has_value());
        } else if (const std::optional<BmpInfo> bmp = bmp_read_info(path)) {
            require(picture_fits(kind, *bmp));
        } else {
            return std::nullopt;
        }
        break;
    case BrowseKind::Games: read_game_texts(entry, path, scratch_folder); break;
    case BrowseKind::Any: break;
    }
    return entry;
}

std::string describe_picture(BrowseKind kind, const std::string& path) {
    const bool palettes = kind == BrowseKind::MasterPalettes;
    if (palettes && is_mas_file(path)) return mas_format_name(path).value_or("Not a valid MAS file");
    const std::optional<BmpInfo> bmp = bmp_read_info(path);
    if (!bmp) return {};
    // An 8-bit palette reads "8-bit color BMP". A 24-bit one goes on to the last line and shows
    // its size too, since picture_fits judges it by that.
    if (palettes && bmp->bits_per_pixel != 24) return fmt::format("{}-bit color BMP", bmp->bits_per_pixel);
    return fmt::format("{}*{} pixels, {}-bit color", bmp->width, bmp->height, bmp->bits_per_pixel);
}

}  // namespace mirabolt
