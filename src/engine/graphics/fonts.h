// Bitmap fonts. A glyph's pixels are small colour numbers that a table turns into palette indices as it
// is drawn, so one font serves every colour.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/graphics/text_drawing.h"

namespace mirabolt {

constexpr int glyph_count = 256;

struct FontGlyph {
    int start = 0;  // of its pixels in the layer's image
    int x_offset = 0;
    int y_offset = 0;
    int width = 0;
    int height = 0;
};

struct FontLayer {
    Bytes image;  // glyph after glyph, each row by row: 0 background, 1 the letter, 2 its outline or shadow
    std::array<FontGlyph, glyph_count> glyphs;

    ByteView pixels_of(const FontGlyph& glyph) const {
        return ByteView(image).subspan(glyph.start, static_cast<std::size_t>(glyph.width) * glyph.height);
    }
};

// Fonts made from one another share their main layer.
struct Font {
    std::shared_ptr<const FontLayer> back_layer;  // an outline or a shadow; may be null
    std::shared_ptr<const FontLayer> main_layer;  // null in a blank font
    std::array<int, glyph_count> advances{};
    int line_height = 0;
    int x_offset = 0;
    int y_offset = 0;
    int colours_used = 0;
};

// Built by `set_fonts`.
inline Font plain_font;
inline Font outline_font;

Font font_from_bitmap8(const FontData& data);

// A missing or blank source is logged and gives nothing.
std::optional<Font> createedgefont(const Font* source);
std::optional<Font> createshadowfont(const Font* source, int dx, int dy);

// For trying out a design: glyph n is "testfont/n.bmp", or the fallback's where there is no such picture.
// Overwrites the scratch page.
std::optional<Font> font_loadbmps(const Font* fallback);

void font_free(Font& font);

// `colours` is indexed by colour number. A background of 0 is transparent.
void draw_text_layers(std::string_view text, int x, int y, const Font& font, ByteView colours, Page page);

}  // namespace mirabolt
