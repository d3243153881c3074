/*
 * Draws boxed messages straight onto a display page and holds the program until a key arrives.
 * Long text is cut every 38 characters, without regard to words. The fatal error screen first
 * settles the global `master_palette` and `ui_colors`, as drawing and the legibility test both
 * read them, and sets them again if play goes on.
 */
#include "gamedata/message_screens.h"

#include <cstdlib>
#include <vector>

#include "engine/base/debug_log.h"
#include "engine/base/ending.h"
#include "engine/graphics/display.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/text_drawing.h"
#include "engine/input/keyboard.h"
#include "gamedata/boxes.h"
#include "gamedata/general.h"
#include "gamedata/palettes.h"

namespace mirabolt {
namespace {

constexpr int message_box_style = 2;
constexpr std::size_t line_length = 38;

// More would push the prompt out of the box. The log has the whole message.
constexpr int most_fatal_lines = 13;

// Always at least one.
std::vector<std::string_view> cut_into_lines(std::string_view text) {
    // The lines are views into `text`, which has to outlive them. 80 characters give lines of 38,
    // 38 and 4; 76 give just two, as a full last line is not cut again.
    std::vector<std::string_view> lines;
    for (; text.size() > line_length; text.remove_prefix(line_length)) {
        lines.push_back(text.substr(0, line_length));
    }
    lines.push_back(text);
    return lines;
}

// Never a fatal error itself: a missing palette may be what is being reported.
void use_colours_of_game() {
    const int number = max_int(gen[Gen::DefaultMasterPalette], 0);
    if (const std::optional<Palette> palette = read_master_palette(number)) {
        master_palette = *palette;
        ui_colors = LoadUIColors(number);
    } else {
        use_builtin_palette();
    }
}

// 0..255
int brightness(Ui colour) {
    const Rgb rgb = master_palette[static_cast<std::uint8_t>(ui_colors[colour])];
    // Green weighs most: pure green at 255 gives 153, white gives 255.
    return (3 * rgb.red + 6 * rgb.green + rgb.blue) / 10;
}

bool is_legible(Ui text) {
    const auto stands_out_from = [&](Ui other) {
        return std::abs(brightness(text) - brightness(other)) >= 48;
    };
    // One contrast is enough, because the text is drawn with an outline. Text of 100 on a fill of
    // 90 still reads well with an outline of 20.
    return stands_out_from(ui_box_fill(message_box_style)) || stands_out_from(Ui::Outline);
}

void draw_fatal_error(std::span<const std::string_view> lines, Page page) {
    reset_clip_rect();
    centerbox_style(160, 100, 310, 180, message_box_style, page);

    int y = 20;
    for (const std::string_view line : lines.first(min_int(size_of(lines), most_fatal_lines))) {
        print_text_outlined(line, 8, y, ui_colors[Ui::Text], page);
        y += 10;
    }
    // After 13 lines y is 150, so the prompts stand at 155, 165 and 175, inside a box that ends at
    // 190.
    y += 5;
    print_text_outlined("Press ESC to cleanly close the program", 8, y, ui_colors[Ui::Entry], page);
    print_text_outlined("or any other key to ignore the", 8, y + 10, ui_colors[Ui::Entry], page);
    print_text_outlined("error and try to continue playing.", 8, y + 20, ui_colors[Ui::Entry], page);
}

}  // namespace

void fatal_error_screen(std::string_view text) {
    use_colours_of_game();
    // The colours of a damaged game are not to be trusted.
    if (!is_legible(Ui::Text) || !is_legible(Ui::Entry)) use_builtin_palette();

    const std::vector<std::string_view> lines = cut_into_lines(text);
    draw_fatal_error(lines, Page::First);
    set_display_palette(master_palette);  // the screen may have been faded out
    show_page(Page::First);

    if (wait_for_any_input() == to_int(Key::Esc)) {
        fmt::print("{}\n", lines.back());
        exit_program(false, 1);
    }
    // Brings the game's colours back in case the built-in ones replaced them for the message.
    use_colours_of_game();
    set_display_palette(master_palette);
}

void debug_message_box(std::string_view text) {
    debug_note(text);
    // The text is not cut here, so it has to fit the width of the box.
    centerbox_style(160, 100, 300, 36, message_box_style, visible_page);
    print_text_outlined(text, 15, 90, ui_colors[Ui::Text], visible_page);
    print_text_outlined("Press any key...", 15, 100, ui_colors[Ui::Entry], visible_page);
    show_page(visible_page);
    wait_for_any_input();
}

void show_message_box(std::string_view text) {
    const std::vector<std::string_view> lines = cut_into_lines(text);
    // The 8 extra pixels leave 4 above the first line and 4 below the last.
    edgeboxstyle(4, 4, 312, 8 + glyph_size * size_of(lines), message_box_style, visible_page);
    for (int row = 0; row < size_of(lines); ++row) {
        print_text_outlined(lines[row], 8, 8 + glyph_size * row, ui_colors[Ui::Text], visible_page);
    }
    show_page(visible_page);
    wait_for_scancode(ModifierKeys::Accept);
}

}  // namespace mirabolt
