/*
 * Shows the upgrade's messages on the visible page and copies them to the debug log. One shared
 * console state holds the place of the next character; printing wraps and scrolls as needed before
 * it draws, then moves that place on.
 */
#include "gamedata/upgrade_console.h"

#include <string>

#include "engine/base/debug_log.h"
#include "engine/graphics/display.h"
#include "engine/graphics/text_drawing.h"
#include "engine/graphics/ui_colors.h"
#include "gamedata/widgets.h"

namespace mirabolt {
namespace {

constexpr int first_row_below_loading_notice = 20;
constexpr int scroll_distance = 2 * glyph_size;

void finish_line(UpgradeConsole& console) {
    // A cursor already at the left edge needs no new line, so a fresh console does not begin with
    // an empty row.
    if (console.x == 0) return;
    console.x = 0;
    console.y += glyph_size;
}

void scroll(UpgradeConsole& console) {
    const int last_kept = console.bottom - scroll_distance;
    copy_page_rows(visible_page, visible_page, console.top + scroll_distance, console.top, last_kept);
    clear_page_rows(visible_page, console.colour, last_kept + 1, console.bottom);
    console.y -= scroll_distance;
}

}  // namespace

void console_reset(int top, int bottom, int colour) {
    // `announced` is carried over; otherwise the next message would clear the console and announce
    // the upgrade again.
    upgrade_console = {0, top, top, bottom, colour, upgrade_console.announced};
    clear_page_rows(visible_page, colour, top, bottom);
}

void console_print(std::string_view text) {
    UpgradeConsole& console = upgrade_console;
    const int width = width_of(text);
    if (console.x + width > page_width) finish_line(console);
    if (console.y >= console.bottom - glyph_size) scroll(console);

    set_text_colours(ui_colors[Ui::Text], 0);
    print_text(text, console.x, console.y, visible_page);
    console.x += width;
    show_page(visible_page);
}

void console_print_line(std::string_view text) {
    finish_line(upgrade_console);
    console_print(text);
}

void rpgfix_log(std::string_view text) {
    if (!upgrade_console.announced) {
        // Set before the nested call below, which would otherwise call itself without end.
        upgrade_console.announced = true;
        console_reset(first_row_below_loading_notice, last_page_row, 0);
        rpgfix_log("Auto-Updating obsolete RPG file");
    }
    debug_note("rpgfix:" + std::string(text));
    console_print_line(text);
}

}  // namespace mirabolt
