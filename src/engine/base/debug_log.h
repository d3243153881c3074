// The debug log, a text file in the current folder, to which every problem that does not stop the
// program is reported. Main thread only.
#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace mirabolt {

inline constexpr const char* debug_log_name = "g_debug.txt";
inline constexpr const char* debug_archive_name = "g_debug_archive.txt";

// Reports a problem, and marks the log as worth keeping.
void debug(std::string_view text);

template <class First, class... Rest>
void debug(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    debug(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

// Appends a line that is no reason to keep the log.
void debug_note(std::string_view text);

// Moves the log of an earlier run to the end of the archive.
void archive_debug_log();

// Deletes the log unless `debug` wrote to it.
void close_debug_log();

}  // namespace mirabolt
