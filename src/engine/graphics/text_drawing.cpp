/*
 * Writes text by blitting one glyph after another, from a back layer and a main layer when the
 * font has them. Glyph pixels are small numbers looked up in a colour table: 0 is the background,
 * 1 the letter and, in outlined text, 2 the outline. `set_fonts` must supply the fonts that the
 * print functions use.
 */
#include "engine/graphics/text_drawing.h"

#include "engine/graphics/blit.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/ui_colors.h"

namespace mirabolt {
namespace {

void draw_layer(std::string_view text, std::int64_t x, std::int64_t y, const Font& font,
                const FontLayer& layer, const ColourMap& colours, PagePixels& page) {
    // With background 0 the glyph serves as its own mask and its zeros are skipped; any other
    // background is painted too.
    const bool transparent = colours[0] == 0;
    std::int64_t pen = x + font.x_offset;
    for (const std::uint8_t code : as_bytes(text)) {
        const FontGlyph& glyph = layer.glyphs[code];
        const std::uint8_t* const pixels = layer.pixels_of(glyph).data();
        blit({pixels, transparent ? pixels : nullptr, glyph.width, glyph.height}, &colours,
             pen + glyph.x_offset, y + font.y_offset + glyph.y_offset, page);
        // Nothing further can start on the page. There is no such shortcut on the left, since text
        // that begins off the page may still run onto it.
        if (pen >= page_width) break;
        pen += font.advances[code];
    }
}

template <class... Colours>
std::array<std::uint8_t, sizeof...(Colours)> colour_table(Colours... colours) {
    // The cast keeps the low 8 bits, so colour 271 becomes 15.
    return {static_cast<std::uint8_t>(colours)...};
}

}  // namespace

void set_fonts(const FontData& font) {
    plain_font = font_from_bitmap8(font);
    // If no outline font can be made, a copy of the plain one takes its place and gets the same
    // adjustments below.
    outline_font = createedgefont(&plain_font).value_or(plain_font);
    // The outline, not the letter, starts at the position given.
    outline_font.x_offset = 1;
    outline_font.y_offset = 1;
    outline_font.line_height += 2;
}

void set_text_colours(int foreground, int background) {
    text_fg = foreground;
    text_bg = background;
}

void draw_text_layers(std::string_view text, int x, int y, const Font& font, ByteView colours, Page page) {
    PagePixels& pixels = target_page(page);
    const ColourMap colour_map = complete_remap(colours);
    // All the outlines go first, so that none covers the letter beside it.
    if (font.back_layer) draw_layer(text, x, y, font, *font.back_layer, colour_map, pixels);
    if (font.main_layer) draw_layer(text, x, y, font, *font.main_layer, colour_map, pixels);
}

void print_text(std::string_view text, int x, int y, Page page) {
    draw_text_layers(text, x, y, plain_font, colour_table(text_bg, text_fg), page);
}

void print_text_outlined(std::string_view text, int x, int y, int colour, Page page) {
    set_text_colours(colour, 0);
    draw_text_layers(text, x, y, outline_font, colour_table(0, colour, ui_colors[Ui::Outline]), page);
}

}  // namespace mirabolt
