// Looking for a text in the last frame shown.
#pragma once

#include <string_view>

#include "engine/graphics/pages.h"
#include "engine/graphics/text_drawing.h"
#include "engine/graphics/ui_colors.h"
#include "support/scripted_backend.h"

namespace mirabolt {

// In the outlined font, at that place and in that colour. Overwrites the scratch page.
inline bool shows(std::string_view text, int x, int y, Ui colour = Ui::Text) {
    page_pixels(Page::Scratch) = backend.picture;
    print_text_outlined(text, x, y, ui_colors[colour], Page::Scratch);
    return page_pixels(Page::Scratch) == backend.picture;
}

// In the plain font, in those colours; a background of 0 is none. Overwrites the scratch page.
inline bool shows_plain(std::string_view text, int x, int y, int foreground, int background) {
    page_pixels(Page::Scratch) = backend.picture;
    set_text_colours(foreground, background);
    print_text(text, x, y, Page::Scratch);
    return page_pixels(Page::Scratch) == backend.picture;
}

}  // namespace mirabolt
