/*
 * Puts an error in front of the player and blocks until there is input. The message is logged
 * before anything is drawn, and the master palette stays set afterwards.
 */
#include "script/errors.h"

#include "engine/base/debug_log.h"
#include "engine/base/text.h"
#include "engine/graphics/display.h"
#include "engine/graphics/text_drawing.h"
#include "engine/input/keyboard.h"
#include "gamedata/boxes.h"
#include "gamedata/palettes.h"

namespace mirabolt {

void Scripterr(std::string_view message) {
    constexpr int title_box_style = 3;
    constexpr int line_length = 38;

    debug("Scripterr: {}", message);

    clear_page_rows(visible_page);
    set_display_palette(master_palette);  // the screen may be faded out
    centerbox(160, 15, 310, 20, title_box_style, visible_page);
    set_text_colours(ui_colors[Ui::Text], 0);
    print_text("Script Error!", 108, 10, visible_page);
    int y = 30;
    // Wrapping puts in the line breaks that the split then uses; the third line lands at y 50.
    for (const std::string& line : split_string(word_wrap(message, line_length))) {
        print_text(line, 8, y, visible_page);
        y += 10;
    }

    show_page(visible_page);
    wait_for_any_input();
}

}  // namespace mirabolt
