// Writing on pages in the current font, plain or outlined. Characters are 8 pixels wide.
#pragma once

#include <array>
#include <string_view>

#include "engine/graphics/pages.h"

namespace mirabolt {

constexpr int glyph_size = 8;

// 256 glyphs of 8 column bytes, two bytes to a word; bit 0 is the top row.
using FontData = std::array<int, 1024>;

void copy_default_font(FontData& font);
void set_fonts(const FontData& font);

// The colours of `print_text`. A background of 0 is transparent.
inline int text_fg = 0;
inline int text_bg = 0;
void set_text_colours(int foreground, int background);

void print_text(std::string_view text, int x, int y, Page page);

// Also sets the text colours to `colour` on 0.
void print_text_outlined(std::string_view text, int x, int y, int colour, Page page);

}  // namespace mirabolt
