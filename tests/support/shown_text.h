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

}  // namespace mirabolt
