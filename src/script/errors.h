// Reporting an error in a script's own execution. (A command's bad argument only goes to the debug log.)
#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace mirabolt {

// Logs the message, shows it on the visible page and waits for a key.
void Scripterr(std::string_view message);

template <class First, class... Rest>
void Scripterr(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Scripterr(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

}  // namespace mirabolt
