/*
 * Draws a box in layers: the fill, a frame one pixel thick, and perhaps a border picture made of
 * sixteen pieces. The centred variants work out the top left corner and go through edgeboxstyle,
 * which looks up the colours of the style and calls draw_edge_box. Border sprites are cached by
 * style, and an entry is reloaded when the picture number in `ui_colors` no longer matches it.
 * Border positions are kept in 64 bits and saturated when a piece is drawn, so that huge boxes do
 * not overflow.
 */
#include "gamedata/boxes.h"

#include <algorithm>
#include <optional>

#include "engine/base/debug_log.h"
#include "engine/graphics/primitives.h"
#include "gamedata/sprite_types.h"

namespace mirabolt {
namespace {

// `picture` is the number that `sprite` was loaded for. It is also kept when the load gives
// nothing, so a bad picture is not tried again at every box.
struct LoadedBorder {
    std::optional<int> picture;
    Sprite sprite;
};

std::array<LoadedBorder, box_style_count> box_border_cache;

// Follows `ui_colors`: a box may be drawn before the game's own colours are loaded.
const Sprite& border_of(int style) {
    // `style` is used as an index without a check, so callers must pass 0 to box_style_count - 1.
    LoadedBorder& border = box_border_cache[style];
    const std::optional<int> picture = from_plus_one(ui_colors[ui_box_border(style)]);
    if (border.picture != picture) {
        border = {picture, picture ? load_sprite(SpriteType::BoxBorder, *picture) : Sprite{}};
    }
    return border.sprite;
}

// The frames of a border picture. Each side has one piece that repeats, and one next to either corner.
// clang-format off
enum class Piece {
    // The position in this list is the frame number passed to draw_sprite: TopLeft is 0, LeftStart
    // 5, Left 7 and BottomRight 15. Reordering the names would draw the wrong pieces.
    TopLeft,    TopStart,    Top,    TopEnd,    TopRight,
    LeftStart,                                  RightStart,
    Left,                                       Right,
    LeftEnd,                                    RightEnd,
    BottomLeft, BottomStart, Bottom, BottomEnd, BottomRight,
};
// clang-format on

constexpr int piece_size = sprite_types[SpriteType::BoxBorder].width;

// Where the pieces go along one axis: the corners straddle the box's edges.
struct BorderSpan {
    // With 16-pixel pieces, position 100 and length 50 put the corners at 92 and 142, start() at
    // 108 and end() at 126.
    BorderSpan(int position, int length)
        : first_corner(std::int64_t{position} - piece_size / 2), last_corner(first_corner + length) {}

    std::int64_t start() const { return first_corner + piece_size; }
    std::int64_t end() const { return last_corner - piece_size; }
    // The difference is the box's length. At exactly one piece, start() would fall on the last
    // corner and end() on the first.
    bool has_room_for_ends() const { return last_corner - first_corner > piece_size; }

    // Only those on the page, since a script can make a box of any size.
    template <class Draw>
    void for_each_repeat(int page_length, Draw draw) const {
        // A start before the page is moved forward by whole pieces, so the pattern does not shift:
        // with 16-pixel pieces, -100 becomes -4, because the remainder keeps the sign.
        const std::int64_t first = start() < 0 ? start() % piece_size : start();
        const std::int64_t last = std::min<std::int64_t>(end(), page_length);
        // Repeats need not fill the side exactly. With start() 108 and end() 126 they land on 108
        // and 124 and stop at 140; the end piece at 126 covers the rest up to the corner at 142.
        for (std::int64_t position = first; position <= last; position += piece_size) draw(position);
    }

    std::int64_t first_corner;
    std::int64_t last_corner;
};

void draw_border(const Sprite& border, BorderSpan across, BorderSpan down, Page page) {
    const auto put = [&](Piece piece, std::int64_t x, std::int64_t y) {
        draw_sprite(border, to_int(piece), saturate(x), saturate(y), page);
    };
    const std::int64_t left = across.first_corner;
    const std::int64_t right = across.last_corner;
    const std::int64_t top = down.first_corner;
    const std::int64_t bottom = down.last_corner;

    // The order matters because pieces overlap: the ends go over the repeats, and the corners go
    // over both.
    across.for_each_repeat(page_width, [&](std::int64_t x) {
        put(Piece::Top, x, top);
        put(Piece::Bottom, x, bottom);
    });
    down.for_each_repeat(page_height, [&](std::int64_t y) {
        put(Piece::Left, left, y);
        put(Piece::Right, right, y);
    });
    if (across.has_room_for_ends()) {
        put(Piece::TopStart, across.start(), top);
        put(Piece::TopEnd, across.end(), top);
        put(Piece::BottomStart, across.start(), bottom);
        put(Piece::BottomEnd, across.end(), bottom);
    }
    if (down.has_room_for_ends()) {
        put(Piece::LeftStart, left, down.start());
        put(Piece::RightStart, right, down.start());
        put(Piece::LeftEnd, left, down.end());
        put(Piece::RightEnd, right, down.end());
    }
    put(Piece::TopLeft, left, top);
    put(Piece::TopRight, right, top);
    put(Piece::BottomLeft, left, bottom);
    put(Piece::BottomRight, right, bottom);
}

int centred(int centre, int length) {
    // Halving as a double keeps the half pixel for round_int: centre 160 and length 25 give 147.5,
    // where integer halving would give 148.
    return round_int(centre - length / 2.0);
}

void centerbox_from_one(int centre_x, int centre_y, int width, int height, int style, Page page,
                        BoxFill fill) {
    if (!in_range(style, 0, box_style_count)) debug("Warning: invalid box style {} in centerbox", style);
    // Style 1 becomes 0. A style of 0 becomes -1, which edgeboxstyle logs and refuses; the
    // subtraction saturates so that the lowest int cannot wrap round to a valid style.
    centerbox_style(centre_x, centre_y, width, height, saturating_sub(style, 1), page, fill);
}

}  // namespace

void draw_edge_box(int x, int y, int width, int height, int fill_colour, int edge_colour, Page page,
                   BoxFill fill, int border_style) {
    if (fill == BoxFill::Translucent) {
        fill_rect_dithered(x, y, width, height, fill_colour, page);
    } else {
        fill_rect(x, y, width, height, fill_colour, page);
    }
    draw_thick_frame(x, y, width, height, edge_colour, 1, page);

    // Stops no_box_style here, and keeps the index in border_of within the cache.
    if (!is_box_style(border_style)) return;
    const Sprite& border = border_of(border_style);
    if (border.set) draw_border(border, {x, width}, {y, height}, page);
}

void edgeboxstyle(int x, int y, int width, int height, int style, Page page, BoxFill fill, BoxBorder border) {
    if (!is_box_style(style)) {
        debug("edgeboxstyle: invalid boxstyle {}", style);
        return;
    }
    draw_edge_box(x, y, width, height, ui_colors[ui_box_fill(style)], ui_colors[ui_box_edge(style)], page,
                  fill, border == BoxBorder::Picture ? style : no_box_style);
}

void centerbox_style(int centre_x, int centre_y, int width, int height, int style, Page page, BoxFill fill,
                     BoxBorder border) {
    edgeboxstyle(centred(centre_x, width), centred(centre_y, height), width, height, style, page, fill,
                 border);
}

void centerbox(int centre_x, int centre_y, int width, int height, int style, Page page) {
    centerbox_from_one(centre_x, centre_y, width, height, style, page, BoxFill::Opaque);
}

void centerbox_fuzzy(int centre_x, int centre_y, int width, int height, int style, Page page) {
    centerbox_from_one(centre_x, centre_y, width, height, style, page, BoxFill::Translucent);
}

void draw_thick_frame(int x, int y, int width, int height, int colour, int thickness, Page page) {
    const int right = saturate(std::int64_t{x} + width - thickness);
    const int bottom = saturate(std::int64_t{y} + height - thickness);
    fill_rect(x, y, width, thickness, colour, page);
    // With a height of 0 and a thickness of 1, `bottom` is y - 1, outside the rectangle, so the
    // bar is left out. The right bar has the same test on the width.
    if (height > 0) fill_rect(x, bottom, width, thickness, colour, page);
    fill_rect(x, y, thickness, height, colour, page);
    if (width > 0) fill_rect(right, y, thickness, height, colour, page);
}

void load_box_borders() {
    // border_of compares only picture numbers, so without this a picture that changed under the
    // same number would stay cached.
    free_box_borders();
    for (int style = 0; style < box_style_count; ++style) border_of(style);
}

void free_box_borders() {
    box_border_cache = {};
}

}  // namespace mirabolt
