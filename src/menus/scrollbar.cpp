/*
 * Draws a trough and, on it, a thumb whose place and length follow the state's share of the
 * entries. The first overload does the work; the others supply the entry count and the whole
 * screen as the area.
 */
#include "menus/scrollbar.h"

#include "engine/graphics/primitives.h"
#include "gamedata/boxes.h"

namespace mirabolt {

void draw_scrollbar(const MenuCursor& state, const MenuRectangle& area, int last_entry, int box_style,
                    Page page) {
    // The test for more than 0 also protects the division below.
    const bool scrolls = last_entry > 0 && (state.top > state.first || last_entry > state.page_size);
    if (!scrolls) return;

    constexpr int width = 4;
    // Summed in 64 bits, so that extreme areas cannot overflow before the result is brought back
    // into range.
    const int x = saturate(std::int64_t{area.x} + area.width - 6);
    const int y = saturating_add(area.y, 2);
    const int height = saturating_sub(area.height, 4);
    fill_rect(x, y, width, height, ui_colors[Ui::Background], page);
    if (!is_box_style(box_style)) return;

    // Pixels per entry, times page_height until the rounding. With height 96, last_entry 20,
    // page_size 9 and the top 5 entries down, the thumb starts 24 pixels down and is 43 long.
    const double scaled_entry = static_cast<double>(height) * page_height / last_entry;
    const int thumb_y = round_int(y + scaled_entry * saturating_sub(state.top, state.first) / page_height);
    const int thumb_height = round_int(scaled_entry * state.page_size / page_height);
    fill_rect(x, thumb_y, width, thumb_height, ui_colors[ui_box_edge(box_style)], page);
}

void draw_scrollbar(const MenuCursor& state, const MenuRectangle& area, int box_style, Page page) {
    draw_scrollbar(state, area, saturating_sub(state.last, state.first), box_style, page);
}

void draw_scrollbar(const MenuCursor& state, int box_style, Page page) {
    draw_scrollbar(state, {0, 0, page_width, page_height}, box_style, page);
}

}  // namespace mirabolt
