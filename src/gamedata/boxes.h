// Boxes in the game's fifteen styles: a fill, an edge and perhaps a border picture. Any size is safe.
#pragma once

#include "engine/graphics/pages.h"
#include "engine/graphics/ui_colors.h"

namespace mirabolt {

enum class BoxFill { Opaque, Translucent };
enum class BoxBorder { Picture, None };

constexpr BoxFill box_fill(bool translucent) {
    return translucent ? BoxFill::Translucent : BoxFill::Opaque;
}

constexpr bool is_box_style(int style) {
    return style >= 0 && style < box_style_count;
}

// As a style or a border style.
constexpr int no_box_style = -1;

// The border picture is that of box style `border_style`, and reaches 8 pixels beyond the edge.
void draw_edge_box(int x, int y, int width, int height, int fill_colour, int edge_colour, Page page,
                   BoxFill fill = BoxFill::Opaque, int border_style = no_box_style);

// Styles 0..14; another is logged and draws nothing.
void edgeboxstyle(int x, int y, int width, int height, int style, Page page, BoxFill fill = BoxFill::Opaque,
                  BoxBorder border = BoxBorder::Picture);
void centerbox_style(int centre_x, int centre_y, int width, int height, int style, Page page,
                     BoxFill fill = BoxFill::Opaque, BoxBorder border = BoxBorder::Picture);

// These two count the styles from 1.
void centerbox(int centre_x, int centre_y, int width, int height, int style, Page page);
void centerbox_fuzzy(int centre_x, int centre_y, int width, int height, int style, Page page);

// Four bars along the inside of the rectangle.
void draw_thick_frame(int x, int y, int width, int height, int colour, int thickness, Page page);

// A border picture is loaded by the first box that wants it, and kept until freed.
void load_box_borders();
void free_box_borders();

}  // namespace mirabolt
