/*
 * Narrows an argument to a range; a missing one counts as 0, so it passes wherever the range
 * includes 0.
 */
#include "commands/call.h"

#include "gamedata/text_utilities.h"

namespace mirabolt {

std::optional<int> Call::arg_in(int n, int low, int high) const {
    if (!in_range(arg(n), low, high)) return std::nullopt;
    return arg(n);
}

std::optional<int> Call::arg_in(int n, int low, int high, std::string_view what) const {
    if (!check_arg_range(arg(n), low, high, name_, what)) return std::nullopt;
    return arg(n);
}

}  // namespace mirabolt
