#include "engine/base/lump_archive.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"

namespace mirabolt {
namespace {

constexpr std::size_t longest_name = 50;
constexpr std::size_t longest_packed_stem = 8;
constexpr std::size_t longest_packed_extension = 4;  // with its point

// A lump's length is two little-endian words, the high one first.
using LengthField = std::array<std::uint8_t, 4>;

// Whether a file of this name stays inside the folder it is unpacked into.
bool is_safe_name(std::string_view name) {
    const auto forbidden = [](unsigned char c) {
        return c < ' ' || c == 0x7F || c == '/' || c == '\\' || c == ':';
    };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

// Steps through the lumps of an archive; after `next` the file stands at the lump's data.
class LumpReader {
public:
    explicit LumpReader(const std::string& archive) : file_(archive, File::Mode::Read), size_(file_.size()) {}

    bool next_matching(std::string_view mask) {
        while (end_ < size_ && file_.seek(end_) && read_name() && read_length()) {
            if (file_name_matches(name_, mask)) return true;
        }
        return false;
    }

    bool write_into(const std::string& folder) {
        File lump(path_join(folder, name_), File::Mode::Rewrite);
        return lump.write_from(file_, length_) && lump.flush();
    }

private:
    bool read_name() {
        name_.clear();
        std::uint8_t c = 0;
        while (name_.size() <= longest_name && file_.read({&c, 1}) == 1 && c != 0) {
            name_ += static_cast<char>(c);
        }
        if (name_.size() > longest_name) {
            debug("corrupt lump file: lump name too long");
            return false;
        }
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

bool check_packed_name(const std::string& name) {
    const std::size_t stem = std::min(name.find('.'), name.size());
    const std::size_t extension = name.size() - stem;
    if (stem <= longest_packed_stem && extension <= longest_packed_extension) return true;
    debug("name too long: {}", name);
    debug(" name = {}, ext = {}", stem, extension);
    return false;
}

}  // namespace

void unlump_all(const std::string& archive, const std::string& folder) {
    unlump_matching(archive, "", folder);
}

void unlump_matching(const std::string& archive, std::string_view mask, const std::string& folder) {
    const bool names_one_lump = !mask.empty() && mask.find_first_of("*?") == std::string_view::npos;
    LumpReader reader(archive);
    while (reader.next_matching(mask)) {
        if (!reader.write_into(folder) || names_one_lump) return;
    }
}

bool lump_exists(const std::string& archive, std::string_view name) {
    return LumpReader(archive).next_matching(name);
}

void lump_pack_files(const std::string& list_file, const std::string& archive, const std::string& folder) {
    File list(list_file, File::Mode::Read);
    if (!list) return;
    File output(archive, File::Mode::Rewrite);
    while (const std::optional<std::string> name = list.read_line()) {
        if (!check_packed_name(*name)) continue;
        File lump(path_join(folder, *name), File::Mode::Read);
        if (!lump) continue;

        const int length = saturate(lump.size());
        LengthField field{};
        put_word(field, 0, length >> 16);
        put_word(field, 2, length);
        output.write(as_bytes(to_upper(*name) + '\0'));
        output.write(field);
        output.write_from(lump, length);
    }
}

}  // namespace mirabolt
