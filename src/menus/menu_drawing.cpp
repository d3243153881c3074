/*
 * Computes a menu's box from its captions and draws the box, scroll bar and rows from it.
 * draw_menu lays the menu out anew each time, because every later step reads menu.box. Positions
 * are summed in 64 bits and saturated on the way back to int, so extreme offsets or borders cannot
 * overflow. The cursor's blink state is kept in MenuCursor and turns over with each draw.
 */
#include "menus/menu_drawing.h"

#include "engine/graphics/text_drawing.h"
#include "gamedata/boxes.h"
#include "menus/menu_items.h"
#include "menus/menu_stack.h"
#include "menus/scrollbar.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Wide enough for any sum of a menu's numbers.
using Pixels = std::int64_t;

constexpr Pixels row_height = 10;
constexpr Pixels character_width = glyph_size;
constexpr int volume_step_width = 3;

Pixels margin_of(const MenuDefinition& menu) {
    return Pixels{menu.border} + 8;
}

// Hidden items count, so that the box keeps its width as they come and go.
int widest_caption(const MenuDefinition& menu) {
    int widest = 0;
    for (const MenuItemDefinition& item : menu.items) {
        if (item.exists) widest = max_int(widest, size_of(menu_item_caption(item, menu)));
    }
    return widest;
}

// With centre 160, offset 0 and size 100, the start lies at 160, 110 or 60 for a start, centre or
// end anchor.
int anchored(int centre, int offset, MenuAlign anchor, int size) {
    return saturate(Pixels{centre} + offset - anchor_offset(anchor, size));
}

int row_colour(const MenuDefinition& menu, const MenuCursor& state, int slot) {
    // An inactive menu shows no cursor colour. Being disabled is decided first, then the cursor,
    // and only then the menu's own text colour, where 0 stands for the default.
    const bool at_cursor = state.active && slot == state.cursor;
    if (menu.items[slot].disabled) {
        return at_cursor ? blinking(Ui::SelectedDisabled, state.blink) : ui_colors[Ui::Disabled];
    }
    if (at_cursor) return blinking(Ui::Selected, state.blink);
    return menu.text_colour != 0 ? menu.text_colour : ui_colors[Ui::Entry];
}

void draw_row(const MenuDefinition& menu, const MenuCursor& state, int slot, Page page) {
    const MenuItemDefinition& item = menu.items[slot];
    // A hidden item gets here only in edit mode, where the placeholder takes the place of its
    // caption.
    const std::string caption = item.is_shown() ? menu_item_caption(item, menu) : "[NEW MENU ITEM]";
    const PixelOffset at = menu_item_x(menu, caption, slot - state.top);
    // Drawn before the caption, so that the text lies on top of the bar. At 3 pixels a step,
    // volume 10 makes it 30 wide.
    if (item.is_shown() && item.opens(SpecialScreen::Volume)) {
        edgeboxstyle(at.x, at.y, music_volume * volume_step_width, row_height, menu.box_style, page,
                     BoxFill::Opaque, BoxBorder::None);
    }
    print_text_outlined(caption, at.x, at.y, row_colour(menu, state, slot), page);
}

}  // namespace

void layout_menu(MenuDefinition& menu) {
    const int columns = max_int(widest_caption(menu), menu.min_chars);
    int rows = count_shown_menu_items(menu);
    // A max_rows of 0 or less sets no limit.
    if (menu.max_rows > 0) rows = min_int(rows, menu.max_rows);

    MenuRectangle& box = menu.box;
    box.width = min_int(saturate(character_width * columns + 2 * margin_of(menu)), page_width);
    // Four rows with a border of 0 take 40 + 2 * 8 = 56 pixels. The size must be settled before
    // the position, which is anchored by it.
    box.height = min_int(saturate(row_height * rows + 2 * margin_of(menu)), page_height);
    box.x = anchored(page_width / 2, menu.offset.x, menu.anchor_x, box.width);
    box.y = anchored(page_height / 2, menu.offset.y, menu.anchor_y, box.height);
}

int anchor_offset(MenuAlign anchor, int size) {
    return anchor == MenuAlign::Centre ? size / 2 : anchor == MenuAlign::End ? size : 0;
}

// In a box at x 10, 100 wide with a margin of 8, a caption 40 wide starts at 18, 40 or 62 for
// start, centre or end alignment. Centring leaves the margin out. A caption wider than the box,
// when centred, begins to the left of it.
PixelOffset menu_item_x(const MenuDefinition& menu, std::string_view caption, int row) {
    const MenuRectangle& box = menu.box;
    const Pixels width = character_width * size_of(caption);

    Pixels x = box.x + margin_of(menu);
    if (menu.text_align == MenuAlign::Centre) {
        x = round_int(box.x + static_cast<double>(box.width - width) / 2);
    } else if (menu.text_align == MenuAlign::End) {
        x = box.x + (box.width - margin_of(menu) - width);
    }
    return {saturate(x), saturate(box.y + margin_of(menu) + row_height * row)};
}

void draw_menu(MenuDefinition& menu, MenuCursor& state, Page page) {
    layout_menu(menu);
    const MenuRectangle& box = menu.box;
    if (!menu.no_box) {
        edgeboxstyle(box.x, box.y, box.width, box.height, menu.box_style, page, box_fill(menu.translucent));
    }
    if (!menu.no_scroll_bar) draw_menu_scrollbar(state, menu, page);

    state.blink = !state.blink;
    // page_size is the distance to the last row, not the number of rows: top 2 with page_size 5
    // shows slots 2 to 7. The sum saturates, so huge values still end at the last slot.
    const int last_slot = min_int(saturating_add(state.top, state.page_size), menu_item_slot_count - 1);
    for (int slot = max_int(state.top, 0); slot <= last_slot; ++slot) {
        const bool shown = menu.items[slot].is_shown();
        if (shown || menu.edit_mode) draw_row(menu, state, slot, page);
        // Stopping after the first hidden slot means that edit mode shows exactly one placeholder
        // row, if the page reaches it.
        if (!shown) break;  // the shown items come first
    }
}

void draw_menu_scrollbar(const MenuCursor& state, const MenuDefinition& menu, Page page) {
    draw_scrollbar(state, menu.box, count_shown_menu_items(menu) - 1, menu.box_style, page);
}

void draw_open_menus(Page page) {
    for (int slot = 0; slot <= top_menu(); ++slot) draw_menu(open_menus[slot], open_menu_states[slot], page);
}

}  // namespace mirabolt
