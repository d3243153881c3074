// An open file, and whole files read or written in one go.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace mirabolt {

// Only regular files open: a folder, pipe or device in a game can neither block nor flood a reader.
// Nothing is written through a symbolic link, which could lead from a game's folder to anywhere.
// A file that did not open tests false, reads as empty and fails every write.
class File {
public:
    enum class Mode {
        Read,
        Update,     // read and write; created when missing
        Rewrite,    // emptied or created
        Append,     // created when missing
        CreateNew,  // fails when anything has the name, a link included
    };

    File() = default;
    File(const std::string& path, Mode mode);

    explicit operator bool() const { return stream_ != nullptr; }

    // Offsets count from 0. Seeking to a negative one fails.
    std::int64_t size();
    std::int64_t position();
    bool seek(std::int64_t offset);

    // Gives the number of bytes read; the rest of the buffer is zeroed.
    std::size_t read(ByteSpan buffer);
    // As many of the next `count` bytes as there are.
    Bytes read_bytes(std::int64_t count);
    std::string read_text(std::int64_t count);
    // Without its LF or CR LF; nothing at the end of the file. A line is cut after 64 KiB.
    std::optional<std::string> read_line();

    bool write(ByteView bytes);
    // Copies the next `count` bytes of another file; false when it has fewer.
    bool write_from(File& source, std::int64_t count);
    // Adds CR LF.
    bool write_line(std::string_view text);

    // True when everything written so far has reached the system, or with `sync` the disk.
    bool flush();
    bool sync();

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    void turn_to(bool writing);

    std::unique_ptr<std::FILE, Closer> stream_;
    bool writing_ = false;
    bool write_failed_ = false;
};

// No lump is this large; the cap keeps a hostile one from filling the memory.
constexpr std::int64_t largest_whole_file = std::int64_t{64} << 20;

// The first `limit` bytes of the file; nothing when it does not open.
std::optional<Bytes> read_file(const std::string& path, std::int64_t limit = largest_whole_file);

// Exactly `count` bytes from `offset`; what the file lacks is 0.
Bytes read_file_range(const std::string& path, std::int64_t offset, std::size_t count);

bool write_file(const std::string& path, ByteView bytes);

// Replaces a file all or nothing: the new one is written beside it, flushed to disk and renamed over
// it by `commit`. Without a commit the old file stays as it was.
class FileReplacement {
public:
    explicit FileReplacement(std::string path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    File& file() { return file_; }
    [[nodiscard]] bool commit();

private:
    std::string path_;
    std::string draft_path_;  // empty when there is no draft to remove
    File file_;
};

[[nodiscard]] bool replace_file(const std::string& path, ByteView bytes);

}  // namespace mirabolt
