// How large the window is and how pages are enlarged into it: set by the command line, fixed once the
// window is open.
#pragma once

#include <string>
#include <string_view>

#include "engine/backend/display_types.h"

namespace mirabolt {

struct WindowOptions {
    int zoom = 2;   // 1..3
    int depth = 8;  // 8, 24 or 32 bits a pixel
    bool border = false;
    bool smooth = false;

    // The smallest true-colour mode is 320x240, so it always has a border.
    constexpr bool is_small_true_colour() const { return zoom == 1 && depth != 8; }

    // Window rows above the page.
    constexpr int border_offset() const { return border ? zoom * 10 : 0; }
    constexpr int width() const { return page_width * zoom; }
    constexpr int height() const {
        return is_small_true_colour() ? 240 : page_height * zoom + 2 * border_offset();
    }

    bool operator==(const WindowOptions&) const = default;
};

inline WindowOptions window_options;

// Kept by `gfx_open` and `gfx_close`.
inline bool window_open = false;

// Sets "zoom", "depth", "border" or "smooth"; a value that is not on offer means the default. True when
// the window will have a border. Once it is open this does nothing and gives false.
bool gfx_set_option(std::string_view name, int value);

// Four lines, with no line end after the last.
std::string gfx_option_help();

}  // namespace mirabolt
