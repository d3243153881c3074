/*
 * Compares a game's format version with the range this player supports and, outside it, holds up
 * the start with a boxed message until there is input. The message is drawn in full before the
 * screen fades in, and the screen is dark again when the check returns.
 */
#include "gameloop/version_warning.h"

#include <initializer_list>
#include <string_view>

#include "engine/graphics/display.h"
#include "engine/graphics/text_drawing.h"
#include "engine/input/keyboard.h"
#include "gamedata/boxes.h"
#include "gamedata/general.h"
#include "gamedata/widgets.h"

namespace mirabolt {
namespace {

constexpr int oldest_supported_version = 5;

void show_warning(std::string_view heading, Ui heading_colour,
                  std::initializer_list<std::string_view> lines) {
    constexpr Page page = Page::First;
    clear_page_rows(page);
    clear_page_rows(Page::Second);
    show_page(page);

    // Centred on (160, 100) at 240 by 100, the box spans x 40 to 280 and y 50 to 150, so text at x
    // 52 starts 12 pixels inside it.
    centerbox(160, 100, 240, 100, 3, page);
    print_text_outlined(heading, 52, 70, ui_colors[heading_colour], page);
    set_text_colours(ui_colors[Ui::Entry], 0);
    int y = 82;
    for (const std::string_view line : lines) {
        print_text(line, 52, y, page);
        y += glyph_size;
    }

    fade_in_screen();
    show_page(page);
    wait_for_any_input();
    fade_out_screen();
}

}  // namespace

void check_format_version(int version) {
    // Both limits are themselves accepted: 5 passes in silence, 4 does not.
    if (version < oldest_supported_version) {
        show_warning("Obsolete RPG File", Ui::Selected,
                     {"this game was created with", "an obsolete version of the", "MIRABOLT. It may not run",
                      "as intended."});
    } else if (version > current_format_version) {
        show_warning("Unsupported RPG File", Ui::Text,
                     {"this game has features", "that are not supported in", "this version of the",
                      "MIRABOLT. Download the", "latest version at", "its source (see README)."});
    }
}

}  // namespace mirabolt
