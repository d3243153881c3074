/*
 * Appends lines to the log and remembers in `debug_marked` whether one of them was a problem,
 * which decides at closing whether the log stays. `archive_debug_log` has to run before the first
 * line of a new run, or that line moves to the archive too.
 */
#include "engine/base/debug_log.h"

#include <algorithm>
#include <string>

#include "engine/base/file.h"
#include "engine/base/file_system.h"

namespace mirabolt {
namespace {

constexpr std::int64_t log_size_cap = 2097152;
constexpr std::int64_t archive_size_cap = 131072;
constexpr std::string_view archive_separator = "\r\n \\....----~~~~````\\\r\n";

bool debug_marked = false;
bool debug_overflowed = false;

// The whole lines among the last `count` bytes of the file.
std::string last_lines(File& file, std::int64_t count) {
    if (count <= 0) return {};
    file.seek(file.size() - count);
    const std::string tail = file.read_text(count);
    // The seek may have landed inside a line, so everything up to the first line feed goes.
    const std::size_t line_end = tail.find('\n');
    return line_end == std::string::npos ? std::string() : tail.substr(line_end + 1);
}

}  // namespace

void debug(std::string_view text) {
    debug_marked = true;
    debug_note(text);
}

void debug_note(std::string_view text) {
    // Opened for each line, so that a crash loses nothing.
    File log(debug_log_name, File::Mode::Append);
    if (!log) return;
    // Measured before writing, so the last line may pass the cap. `debug_overflowed` keeps the
    // notice from being repeated.
    const bool full = log.size() > log_size_cap;
    if (!full) {
        log.write_line(text);
    } else if (!debug_overflowed) {
        log.write_line("too much debug() output, not printing any more messages");
    }
    debug_overflowed = full;
}

void archive_debug_log() {
    File log(debug_log_name, File::Mode::Read);
    if (!log) return;
    const std::int64_t log_size = log.size();

    std::string text;
    if (File archive{debug_archive_name, File::Mode::Read}) {
        // The old archive gets the room that the log leaves: a log of 31072 bytes leaves 100000,
        // one above the cap leaves none.
        text = last_lines(archive, std::min(archive_size_cap - log_size, archive.size()));
    }
    text += archive_separator;
    text += log_size > archive_size_cap ? last_lines(log, archive_size_cap) : log.read_text(log_size);

    write_file(debug_archive_name, as_bytes(text));
    delete_if_exists(debug_log_name);
}

void close_debug_log() {
    if (!debug_marked) delete_if_exists(debug_log_name);
    debug_marked = false;
}

}  // namespace mirabolt
