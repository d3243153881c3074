/*
 * Builds fonts from packed bitmaps, from BMP files or from other fonts. Glyphs are appended one by
 * one to the single image of a layer, each remembering where its pixels start. An outlined or
 * shadowed font is a copy that shares the source's main layer and gets a new back layer, drawn in
 * the next free colour number. Layers are filled in while they are being built and are read-only
 * once a font is all that holds them.
 */
#include "engine/graphics/fonts.h"

#include <algorithm>
#include <utility>

#include "engine/base/debug_log.h"
#include "engine/base/records.h"
#include "engine/graphics/bmp.h"
#include "engine/graphics/display.h"

namespace mirabolt {
namespace {

constexpr int largest_glyph_side = 255;
constexpr int test_font_line_height = 6;

// Gives the new glyph's pixels, all 0, until the next glyph is added.
ByteSpan add_glyph(FontLayer& layer, int code, FontGlyph shape) {
    // Whatever start the caller passed is replaced, so a glyph record from another layer can be
    // handed in as it is.
    shape.start = size_of(layer.image);
    layer.glyphs[code] = shape;
    layer.image.resize(shape.start + shape.width * shape.height);
    return ByteSpan(layer.image).subspan(shape.start);
}

void add_outline_glyph(FontLayer& outlines, const FontLayer& source, int code, std::uint8_t colour) {
    const FontGlyph& glyph = source.glyphs[code];
    const ByteView strokes = source.pixels_of(glyph);
    const int width = glyph.width + 2;
    // One pixel of margin on each side makes room for the outline, and the offsets move back by
    // one to keep it in register with the letter. An 8x8 glyph becomes 10x10; its pixel (0, 0) has
    // its centre at 11 and colours 1, 10, 12 and 21, so no neighbour needs a bounds check.
    const ByteSpan pixels =
        add_glyph(outlines, code, {0, glyph.x_offset - 1, glyph.y_offset - 1, width, glyph.height + 2});
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (strokes[y * glyph.width + x] == 0) continue;
            const int centre = (y + 1) * width + x + 1;
            for (const int neighbour : {-width, -1, 1, width}) pixels[centre + neighbour] = colour;
        }
    }
}

// A copy of the source, ready for a back layer in a colour of its own.
std::optional<Font> derive_font(const Font* source, std::string_view operation) {
    if (source == nullptr) {
        debug("{} wasn't passed a font!", operation);
        return std::nullopt;
    }
    if (!source->main_layer) {
        debug("{} was passed a blank font!", operation);
        return std::nullopt;
    }
    Font font = *source;
    // The new count doubles as the colour number of the back layer: a source that uses 1 colour
    // gets a back layer in colour 2.
    ++font.colours_used;
    return font;
}

bool add_glyph_from_bmp(FontLayer& layer, int code) {
    const std::string path = fmt::format("testfont/{}.bmp", code);
    const std::optional<BmpInfo> info = bmp_read_info(path);
    // Nothing has been added to the layer yet, so the caller can still put the fallback's glyph in
    // this place.
    if (!info) return false;
    const int width = clamp_int(info->width, 0, largest_glyph_side);
    const int height = clamp_int(info->height, 0, largest_glyph_side);
    // Cleared to 0 and not to the interface's background colour, because 0 is what counts as empty
    // in a glyph.
    clear_page_rows(Page::Scratch, 0);
    bmp_load_to_page(display_palette, path, Page::Scratch);
    const ByteSpan pixels = add_glyph(layer, code, {.width = width, .height = height});
    page_region_to_arrays(Page::Scratch, 0, 0, width, height, pixels, {});
    return true;
}

}  // namespace

Font font_from_bitmap8(const FontData& data) {
    const Bytes columns = bytes_from_words(data);
    auto layer = std::make_shared<FontLayer>();
    for (int code = 0; code < glyph_count; ++code) {
        const ByteSpan pixels = add_glyph(*layer, code, {.width = glyph_size, .height = glyph_size});
        for (int x = 0; x < glyph_size; ++x) {
            const int column = columns[code * glyph_size + x];
            // A byte holds one column, its lowest bit being the top row: 0x05 sets rows 0 and 2.
            for (int y = 0; y < glyph_size; ++y) pixels[y * glyph_size + x] = column >> y & 1;
        }
    }
    Font font{.main_layer = std::move(layer), .line_height = glyph_size, .colours_used = 1};
    font.advances.fill(glyph_size);
    return font;
}

std::optional<Font> createedgefont(const Font* source) {
    std::optional<Font> font = derive_font(source, "createedgefont");
    if (!font) return font;
    auto outlines = std::make_shared<FontLayer>();
    for (int code = 0; code < glyph_count; ++code) {
        add_outline_glyph(*outlines, *font->main_layer, code, font->colours_used);
    }
    // Any back layer copied from the source is replaced, so a font has one outline or shadow at
    // most.
    font->back_layer = std::move(outlines);
    return font;
}

std::optional<Font> createshadowfont(const Font* source, int dx, int dy) {
    std::optional<Font> font = derive_font(source, "createshadowfont");
    if (!font) return font;
    // A full copy, since the shared main layer must keep its own offsets and colours.
    auto shadows = std::make_shared<FontLayer>(*font->main_layer);
    for (FontGlyph& glyph : shadows->glyphs) {
        glyph.x_offset = saturating_add(glyph.x_offset, dx);
        glyph.y_offset = saturating_add(glyph.y_offset, dy);
    }
    for (std::uint8_t& pixel : shadows->image) {
        // All strokes become one flat colour, while 0 stays background.
        if (pixel != 0) pixel = font->colours_used;
    }
    font->back_layer = std::move(shadows);
    return font;
}

std::optional<Font> font_loadbmps(const Font* fallback) {
    auto layer = std::make_shared<FontLayer>();
    // The font already points to the layer that the loop goes on filling, so the glyphs added
    // below appear in it.
    Font font{.main_layer = layer, .line_height = test_font_line_height, .colours_used = 1};
    for (int code = 0; code < glyph_count; ++code) {
        if (add_glyph_from_bmp(*layer, code)) {
            font.advances[code] = layer->glyphs[code].width;
        } else if (fallback != nullptr && fallback->main_layer) {
            const FontGlyph& glyph = fallback->main_layer->glyphs[code];
            // Only the fallback's main layer is used; its outline or shadow is left behind.
            std::ranges::copy(fallback->main_layer->pixels_of(glyph), add_glyph(*layer, code, glyph).begin());
            font.advances[code] = fallback->advances[code];
        } else {
            debug("font_loadbmps: fallback font not provided");
            // One glyph with neither a picture nor a fallback gives up the whole font.
            return std::nullopt;
        }
    }
    return font;
}

void font_free(Font& font) {
    // Only this font's hold on the layers ends; fonts that share them keep them. What remains is a
    // blank font, which the functions that derive fonts refuse.
    font.back_layer.reset();
    font.main_layer.reset();
}

}  // namespace mirabolt
