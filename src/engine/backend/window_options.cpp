/*
 * Turns option values into valid window options and gives the help text for them.
 */
#include "engine/backend/window_options.h"

namespace mirabolt {

bool gfx_set_option(std::string_view name, int value) {
    if (window_open) return false;
    WindowOptions& options = window_options;
    if (name == "zoom") options.zoom = value == 1 || value == 3 ? value : 2;
    if (name == "depth") options.depth = value == 24 || value == 32 ? value : 8;
    if (name == "border") options.border = value == 1;
    if (name == "smooth") options.smooth = value == 1;

    // Checked after each option, in whatever order they come: at zoom 1 and depth 24 a border of 0
    // is turned back to true, and zoom 3 always ends without one.
    if (options.is_small_true_colour()) options.border = true;
    if (options.zoom == 3) options.border = false;
    return options.border;
}

std::string gfx_option_help() {
    return "-z -zoom [1|2|3]    Scale screen to 1x 2x or 3x normal size (2x default)\r\n"
           "-b -border [0|1]    Add a letterbox border (default off)\r\n"
           "-d -depth [8|24|32] Set color bit-depth (default 8-bit)\r\n"
           "-s -smooth          Enable smoothing filter for zoom modes (default off)";
}

}  // namespace mirabolt
