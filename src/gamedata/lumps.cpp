/*
 * Finds lumps by name and tells how large their records are. Paths into the opened game go through
 * `lump_path`, which looks names up in a listing of the working folder; that listing is built on
 * first use and kept until the folder changes or `forget_lump_names` drops it. Sizes come from a
 * fixed table and from "binsize.bin", which holds one two-byte entry for each `BinsizeId`.
 */
#include "gamedata/lumps.h"

#include <array>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "engine/base/file.h"
#include "engine/base/file_system.h"
#include "engine/base/lump_archive.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"

namespace mirabolt {
namespace {

constexpr std::string_view record_sizes_lump = "binsize.bin";
constexpr int maps_named_by_extension = 100;

struct RecordSizes {
    int current = 0;
    int legacy = 0;
};

// The table is in the order of `BinsizeId`, so `TextBoxes`, 8, finds 410 and 400. An id outside it
// gives 0 for both sizes.
RecordSizes record_sizes(BinsizeId id) {
    static constexpr std::array<RecordSizes, binsize_id_count> sizes{
        {{122, 0}, {84, 64}, {32, 0}, {34, 0}, {50, 40}, {48, 0}, {64, 0}, {126, 0}, {410, 400}}};
    return is_index_of(sizes, to_int(id)) ? sizes[to_int(id)] : RecordSizes{};
}

// The files of a folder by their lower-case names. Files made later need no entry: the player makes
// them in lower case.
class FolderIndex {
public:
    explicit FolderIndex(const std::string& folder) : folder_(folder) {
        // Sorted, so among twins the lower-case one comes last and wins.
        for (const std::string& name : list_folder(folder, "*.*", EntryKind::File)) {
            names_[to_lower(name)] = name;
        }
    }

    const std::string& folder() const { return folder_; }

    std::string path_of(std::string_view name) const {
        const std::string key = to_lower(name);
        const auto found = names_.find(key);
        return path_join(folder_, found != names_.end() ? found->second : key);
    }

private:
    std::string folder_;
    // From the lower-case name to the name as it is on disk.
    std::map<std::string, std::string> names_;
};

std::optional<FolderIndex> working_folder_index;

}  // namespace

std::string lump_path(std::string_view name) {
    if (!working_folder_index || working_folder_index->folder() != working_folder) {
        working_folder_index.emplace(working_folder);
    }
    return working_folder_index->path_of(name);
}

// For a base path ending in "/quest", the extension "gen" gives "quest.gen".
std::string game_lump_path(std::string_view extension) {
    return lump_path(fmt::format("{}.{}", path_filename(game_base_path), extension));
}

// Map 7 with "t" is "quest.t07" when the prefix is "quest". From 100 on the number comes first and
// the prefix is dropped: map 120 is "120.t".
std::string map_lump_path(int map, std::string_view extension) {
    if (map < maps_named_by_extension) return game_lump_path(fmt::format("{}{:02}", extension, map));
    return lump_path(fmt::format("{}.{}", map, extension));
}

void forget_lump_names() {
    working_folder_index.reset();
}

int legacy_record_size(BinsizeId id) {
    return record_sizes(id).legacy;
}

int current_record_size(BinsizeId id) {
    return record_sizes(id).current;
}

// The entry for `Map`, 4, is at byte 8. If the file is missing or ends before both bytes, the
// legacy size stands in.
int stored_record_size(BinsizeId id) {
    File file(lump_path(record_sizes_lump), File::Mode::Read);
    std::array<std::uint8_t, 2> entry{};
    const bool present = file.seek(std::int64_t{2} * to_int(id)) && file.read(entry) == entry.size();
    return present ? unsigned_word_at(entry, 0) : legacy_record_size(id);
}

bool store_record_size(BinsizeId id, int bytes) {
    const std::string path = lump_path(record_sizes_lump);
    const int offset = 2 * to_int(id);
    Bytes sizes = read_file(path).value_or(Bytes{});
    // The file may grow but never shrinks, so entries after this one survive: for id 2, a file of
    // 18 bytes stays at 18, though only 6 are needed.
    sizes.resize(max_int(size_of(sizes), offset + 2));
    put_word(sizes, offset, bytes);
    return replace_file(path, sizes);
}

// For maps stored at 40 bytes the current 50 wins, giving 25 words; a larger stored size would win
// instead.
int record_words(BinsizeId id) {
    return max_int(current_record_size(id), stored_record_size(id)) / 2;
}

void copy_lump_out(const std::string& game, std::string_view name, const std::string& destination,
                   bool only_when_present) {
    if (!dir_exists(game)) {
        unlump_matching(game, name, destination);
        return;
    }
    // A temporary index, because `game` may not be the opened one and the shared listing must stay
    // with the working folder.
    const std::string source = FolderIndex(game).path_of(name);
    if (only_when_present && !file_exists(source)) return;
    copy_file(source, path_join(destination, to_lower(name)));
}

}  // namespace mirabolt
