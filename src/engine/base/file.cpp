/*
 * Opens regular files through POSIX calls and wraps them in C streams for buffered reading and
 * writing. A failed write is remembered in `write_failed_` and never forgotten, so checking the
 * last write or `flush` covers the earlier ones. `FileReplacement` builds on this: its user fills
 * `file()` and then calls `commit`, or the draft is removed.
 */
#include "engine/base/file.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirabolt {
namespace {

constexpr std::size_t longest_line = 65536;
constexpr std::int64_t copy_buffer_size = 262144;

struct OpenMode {
    int flags;
    const char* stream_mode;
};

// `fdopen` neither creates nor empties a file, so the flags do that, and the stream mode only has
// to agree with them.
OpenMode open_mode(File::Mode mode) {
    switch (mode) {
    case File::Mode::Update: return {O_RDWR | O_CREAT, "r+b"};
    case File::Mode::Rewrite: return {O_RDWR | O_CREAT | O_TRUNC, "r+b"};
    case File::Mode::Append: return {O_WRONLY | O_CREAT | O_APPEND, "ab"};
    case File::Mode::CreateNew: return {O_RDWR | O_CREAT | O_EXCL, "r+b"};
    case File::Mode::Read: break;
    }
    return {O_RDONLY, "rb"};
}

}  // namespace

File::File(const std::string& path, Mode mode) {
    const OpenMode how = open_mode(mode);
    const int links = mode == Mode::Read ? 0 : O_NOFOLLOW;
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int descriptor = ::open(path.c_str(), how.flags | links | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0) return;
    struct stat info {};
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
        stream_.reset(::fdopen(descriptor, how.stream_mode));
    }
    if (!stream_) {
        ::close(descriptor);
        // Callers that look at `errno` thus see a folder or device as a missing file.
        errno = ENOENT;
    }
}

// A C stream must be repositioned between reading and writing.
void File::turn_to(bool writing) {
    if (writing != writing_) ::fseeko(stream_.get(), 0, SEEK_CUR);
    writing_ = writing;
}

std::int64_t File::size() {
    if (!stream_) return 0;
    // `fstat` does not see bytes that still wait in the stream's buffer.
    if (writing_) flush();
    struct stat info {};
    return ::fstat(::fileno(stream_.get()), &info) == 0 ? info.st_size : 0;
}

std::int64_t File::position() {
    return stream_ ? ::ftello(stream_.get()) : 0;
}

bool File::seek(std::int64_t offset) {
    return stream_ && offset >= 0 && ::fseeko(stream_.get(), offset, SEEK_SET) == 0;
}

std::size_t File::read(ByteSpan buffer) {
    std::size_t count = 0;
    if (stream_ && !buffer.empty()) {
        turn_to(false);
        count = std::fread(buffer.data(), 1, buffer.size(), stream_.get());
    }
    std::ranges::fill(buffer.subspan(count), 0);
    return count;
}

Bytes File::read_bytes(std::int64_t count) {
    // Cut to what is left, so a huge `count` costs no memory: at position 90 of 100 bytes, 64
    // becomes 10. Past the end the difference is negative and becomes 0.
    Bytes bytes(std::max<std::int64_t>(std::min(count, size() - position()), 0));
    bytes.resize(read(bytes));
    return bytes;
}

std::string File::read_text(std::int64_t count) {
    return std::string(as_text(read_bytes(count)));
}

std::optional<std::string> File::read_line() {
    if (!stream_) return std::nullopt;
    turn_to(false);
    // Read ahead of the loop to tell the end of the file from an empty line.
    int c = std::getc(stream_.get());
    if (c == EOF) return std::nullopt;
    std::string line;
    for (; c != EOF && c != '\n'; c = std::getc(stream_.get())) {
        // The rest of an overlong line is read but dropped, so the next call begins at the next
        // line.
        if (line.size() < longest_line) line += static_cast<char>(c);
    }
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

bool File::write(ByteView bytes) {
    if (!stream_) return false;
    turn_to(true);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) != bytes.size()) {
        write_failed_ = true;
    }
    return !write_failed_;
}

// Past the streams, which would cut each piece into several reads and writes: a game is unpacked by this.
bool File::write_from(File& source, std::int64_t count) {
    thread_local Bytes buffer(copy_buffer_size);
    // `pwrite` goes round the stream's buffer, so earlier output must be in the file first.
    if (!flush()) return false;
    if (count <= 0) return true;
    if (!source) return false;

    source.turn_to(false);
    std::int64_t from = source.position();
    std::int64_t to = position();
    for (const std::int64_t end = from + count; from < end;) {
        const std::int64_t got = ::pread(::fileno(source.stream_.get()), buffer.data(),
                                         std::min(end - from, copy_buffer_size), from);
        if (got <= 0) return false;
        const std::int64_t put = ::pwrite(::fileno(stream_.get()), buffer.data(), got, to);
        if (put <= 0) {
            write_failed_ = true;
            return false;
        }
        // Advances by what was written: if only 100000 of 262144 bytes were, the rest is read
        // again.
        from += put;
        to += put;
    }
    // `pread` and `pwrite` leave the file offsets alone, so both streams are moved past the copy
    // here.
    return source.seek(from) && seek(to);
}

bool File::write_line(std::string_view text) {
    return write(as_bytes(text)) && write(as_bytes("\r\n"));
}

bool File::flush() {
    if (!stream_) return false;
    if (std::fflush(stream_.get()) != 0 || std::ferror(stream_.get()) != 0) write_failed_ = true;
    return !write_failed_;
}

bool File::sync() {
    return flush() && ::fsync(::fileno(stream_.get())) == 0;
}

std::optional<Bytes> read_file(const std::string& path, std::int64_t limit) {
    File file(path, File::Mode::Read);
    if (!file) return std::nullopt;
    return file.read_bytes(limit);
}

Bytes read_file_range(const std::string& path, std::int64_t offset, std::size_t count) {
    Bytes bytes(count);
    File file(path, File::Mode::Read);
    // If opening or seeking fails, the zeros from the constructor are the result.
    if (file.seek(offset)) file.read(bytes);
    return bytes;
}

bool write_file(const std::string& path, ByteView bytes) {
    // Emptied at once, so a write that fails leaves no old contents; `replace_file` keeps them.
    File file(path, File::Mode::Rewrite);
    return file.write(bytes) && file.flush();
}

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
    // A rename would get round the protection of a read-only file.
    struct stat old {};
    const bool exists = ::stat(path_.c_str(), &old) == 0;
    // `file_` stays closed, so writes to it and `commit` fail.
    if (exists && ::access(path_.c_str(), W_OK) != 0) return;

    const std::string draft_path = path_ + ".new.tmp";
    ::unlink(draft_path.c_str());  // left by a run that was killed
    file_ = File(draft_path, File::Mode::CreateNew);
    if (!file_) return;
    // Set only now, so that the destructor removes no draft but its own.
    draft_path_ = draft_path;
    if (exists) ::chmod(draft_path_.c_str(), old.st_mode & 0777);
}

FileReplacement::~FileReplacement() {
    if (!draft_path_.empty()) ::unlink(draft_path_.c_str());
}

bool FileReplacement::commit() {
    // Synced before the rename, so that a crash does not leave the name on a half-written file.
    if (!file_.sync() || ::rename(draft_path_.c_str(), path_.c_str()) != 0) return false;
    draft_path_.clear();
    return true;
}

bool replace_file(const std::string& path, ByteView bytes) {
    FileReplacement replacement(path);
    return replacement.file().write(bytes) && replacement.commit();
}

}  // namespace mirabolt
