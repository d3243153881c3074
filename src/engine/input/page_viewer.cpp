/*
 * Copies a page onto the visible one, labels the copy, and waits for a key that may blank, whiten
 * or stripe the page itself.
 */
#include "engine/input/page_viewer.h"

#include "engine/base/text.h"
#include "engine/graphics/display.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/text_drawing.h"
#include "engine/graphics/ui_colors.h"
#include "engine/input/keyboard.h"

namespace mirabolt {
namespace {

constexpr int whiteout_colour = 15;

void draw_colour_columns(Page page) {
    // Column x takes colour (x - 1) % 255: x = 2 gives 1, x = 255 gives 254, and x = 256 starts
    // again at 0.
    for (int x = 2; x < page_width; ++x) fill_rect(x, 0, 1, page_height, (x - 1) % 255, page);
}

}  // namespace

void debug_page_viewer(Page page) {
    const std::string name = page == drawing_page ? "drawing page" : int_text_plain(to_int(page));
    copy_page_rows(page, visible_page);
    print_text_outlined("Screen Page: " + name, 0, 0, ui_colors[Ui::Text], visible_page);
    print_text_outlined("B:blank, W:whiteout, N:Nukepicstuf", 0, 190, ui_colors[Ui::Text], visible_page);
    show_page(visible_page);

    const Key key = wait_for_scancode();
    if (key == Key::B) clear_page_rows(page);
    if (key == Key::W) clear_page_rows(page, whiteout_colour);
    if (key == Key::N) draw_colour_columns(page);
    // Without this the same stroke would still read as pressed for the rest of the caller's frame.
    clear_key(key);
}

}  // namespace mirabolt
