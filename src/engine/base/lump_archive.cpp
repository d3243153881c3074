/*
 * Reads, unpacks and builds archives that are plain runs of name, length and data, with no
 * directory. `LumpReader` hops from header to header, and unpacking first gathers the places of
 * the matching lumps in a map. `write_lumps` then copies them out, opening the archive anew in
 * each thread. Packing writes the same layout that the reader expects.
 */
#include "engine/base/lump_archive.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <thread>

#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"

namespace mirabolt {
namespace {

constexpr std::size_t longest_name = 50;
constexpr std::size_t longest_packed_stem = 8;
constexpr std::size_t longest_packed_extension = 4;  // with its point

// 250 lumps get two threads besides the calling one, 99 get none, and from 300 on the limit of
// three holds.
constexpr std::size_t lumps_worth_a_thread = 100;
constexpr std::size_t most_extra_threads = 3;

// A lump's length is two little-endian words, the high one first.
using LengthField = std::array<std::uint8_t, 4>;

// Whether a file of this name stays inside the folder it is unpacked into.
bool is_safe_name(std::string_view name) {
    // The parameter is unsigned because a signed char from 0x80 up would be negative and count as
    // a control character.
    const auto forbidden = [](unsigned char c) {
        return c < ' ' || c == 0x7F || c == '/' || c == '\\' || c == ':';
    };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

struct LumpPlace {
    std::int64_t offset = 0;
    int length = 0;
};

// Steps through the lumps of an archive.
class LumpReader {
public:
    // `size_` is taken from `file_`, so the two must stay declared in this order.
    explicit LumpReader(const std::string& archive) : file_(archive, File::Mode::Read), size_(file_.size()) {}

    // Each turn starts at the end of the previous lump's data, so the data themselves are never
    // read here. A damaged header leaves `end_` different from `size_`, which is how
    // `read_to_the_end` tells damage from a proper end.
    bool next_matching(std::string_view mask) {
        while (end_ < size_ && file_.seek(end_) && read_name() && read_length()) {
            if (file_name_matches(name_, mask)) return true;
        }
        return false;
    }

    const std::string& name() const { return name_; }
    // Holds only after `next_matching` has returned true.
    LumpPlace place() const { return {end_ - length_, length_}; }
    bool read_to_the_end() const { return end_ == size_; }

private:
    bool read_name() {
        name_.clear();
        std::uint8_t c = 0;
        // Stops at the closing zero, at the end of the file or at the 51st character. A name cut
        // off by the end of the file is caught by `read_length`, which finds no bytes left.
        while (name_.size() <= longest_name && file_.read({&c, 1}) == 1 && c != 0) {
            name_ += static_cast<char>(c);
        }
        if (name_.size() > longest_name) {
            debug("corrupt lump file: lump name too long");
            return false;
        }
        // Names that differ only in case become one key, and so one file on disk.
        name_ = to_lower(name_);
        if (!is_safe_name(name_)) {
            debug("unsafe lump name {}", name_);
            return false;
        }
        return true;
    }

    bool read_length() {
        LengthField field{};
        if (file_.read(field) < field.size()) return false;
        // The bytes 01 00 02 00 give 1 << 16 | 2 = 65538. A high word from 0x8000 up makes the
        // length negative, which is tested below.
        length_ = unsigned_word_at(field, 0) << 16 | unsigned_word_at(field, 2);
        end_ = file_.position() + length_;
        if (length_ < 0 || end_ > size_) {
            debug("corrupt lump size{} exceeds source size{}", length_, size_);
            return false;
        }
        return true;
    }

    File file_;
    std::int64_t size_;
    std::string name_;
    int length_ = 0;
    std::int64_t end_ = 0;  // of the current lump's data
};

using LumpPlaces = std::map<std::string, LumpPlace>;

// Creating hundreds of files takes longer than filling them, so a large game is shared among a few threads.
// Each takes the next lump that nobody has; a lump that cannot be written stops them all.
void write_lumps(const std::string& archive, const LumpPlaces& places, const std::string& folder) {
    // The map's keys are distinct, so no two threads write the same file; the vector lets them
    // pick lumps by index.
    const std::vector lumps(places.begin(), places.end());
    std::atomic<std::size_t> next = 0;
    const auto write_share = [&] {
        // Each thread needs its own `File`, since seeking moves a position that others would
        // share.
        File source(archive, File::Mode::Read);
        for (std::size_t i = next++; i < lumps.size(); i = next++) {
            const auto& [name, place] = lumps[i];
            File lump(path_join(folder, name), File::Mode::Rewrite);
            // With `next` at the end, the other threads finish the lump in hand and take no more.
            if (!source.seek(place.offset) || !lump.write_from(source, place.length)) next = lumps.size();
        }
    };

    // A `jthread` joins when destroyed. The vector comes after everything that `write_share`
    // captures, so the threads are joined before any of that goes.
    std::vector<std::jthread> threads(std::min(lumps.size() / lumps_worth_a_thread, most_extra_threads));
    for (std::jthread& thread : threads) thread = std::jthread(write_share);
    write_share();
}

bool check_packed_name(const std::string& name) {
    // Without a point `find` gives npos, which becomes the full length, leaving an empty
    // extension. The first point counts: "a.b.cde" has the extension ".b.cde" and is refused.
    const std::size_t stem = std::min(name.find('.'), name.size());
    if (stem <= longest_packed_stem && name.size() - stem <= longest_packed_extension) return true;
    debug("name too long: {}", name);
    debug(" name = {}, ext = {}", name.substr(0, stem), name.substr(stem));
    return false;
}

}  // namespace

bool unlump_all(const std::string& archive, const std::string& folder) {
    return unlump_matching(archive, "", folder);
}

bool unlump_matching(const std::string& archive, std::string_view mask, const std::string& folder) {
    const bool names_one_lump = !mask.empty() && mask.find_first_of("*?") == std::string_view::npos;
    LumpReader reader(archive);
    LumpPlaces places;
    while (reader.next_matching(mask)) {
        places[reader.name()] = reader.place();  // of two with one name, the later counts
        // Here the first match counts, and damage further on goes unnoticed because the reading
        // stops.
        if (names_one_lump) {
            write_lumps(archive, places, folder);
            return true;
        }
    }
    // What was gathered before any damage is still written.
    write_lumps(archive, places, folder);
    return reader.read_to_the_end();
}

bool lump_exists(const std::string& archive, std::string_view name) {
    // The name serves as a mask, so wildcards work in it too.
    return LumpReader(archive).next_matching(name);
}

void lump_pack_files(const std::string& list_file, const std::string& archive, const std::string& folder) {
    File list(list_file, File::Mode::Read);
    if (!list) return;
    File output(archive, File::Mode::Rewrite);
    while (const std::optional<std::string> name = list.read_line()) {
        // A name that is too long or a file that does not open is left out, and the packing goes
        // on.
        if (!check_packed_name(*name)) continue;
        File lump(path_join(folder, *name), File::Mode::Read);
        if (!lump) continue;

        // The length field has room for 32 bits and is read back as a signed int, so a larger size
        // is cut to `int_max`.
        const int length = saturate(lump.size());
        LengthField field{};
        put_word(field, 0, length >> 16);
        put_word(field, 2, length);
        // The added zero is what ends the name for `read_name`.
        output.write(as_bytes(to_upper(*name) + '\0'));
        output.write(field);
        output.write_from(lump, length);
    }
}

}  // namespace mirabolt
