// What the browser knows about each kind of file: where to find it, how to test it, what to say of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "engine/audio/audio.h"
#include "engine/base/numbers.h"

namespace mirabolt {

// Entries are sorted in this order.
enum class EntryType { Drive, FolderLevel, Subfolder, File, Root, InvalidFile };

struct BrowseEntry {
    EntryType type = EntryType::File;
    std::string file_name;
    std::string caption;
    std::string about;
};

// Sets of `MusicFormat` bits. Every format below WAV is a song's.
constexpr int song_formats = to_int(MusicFormat::Wav) - 1;
constexpr int sound_effect_formats =
    to_int(MusicFormat::Ogg) | to_int(MusicFormat::Mp3) | to_int(MusicFormat::Wav);

bool music_file_valid(const std::string& path, int allowed_formats);
std::string mp3_preview_message();

std::vector<std::string> masks_of(BrowseKind kind, const std::string& callers_mask);

// Nothing for a file that is not worth listing.
std::optional<BrowseEntry> examine_file(BrowseKind kind, const std::string& path,
                                        const std::string& scratch_folder);

// The about line of a picture or a master palette.
std::string describe_picture(BrowseKind kind, const std::string& path);

}  // namespace mirabolt
