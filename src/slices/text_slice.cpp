// Text slices: lines of text, perhaps wrapped, perhaps with a cursor.

#include "engine/base/text.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/text_drawing.h"
#include "slices/slice_keys.h"
#include "slices/slice_types.h"

namespace mirabolt {
namespace {

// Used both for placing rows and for the slice's height, so the two stay in step.
constexpr int line_height = 10;

// A script that sets this text changes nothing.
constexpr std::string_view keep_text_marker = "\x01\xFF";

// Saving and loading both go through this list, so a new key has to be added just once.
void describe_keys(auto& keys, auto& text) {
    keys.text("s", text.text);
    keys.number("col", text.colour, 0);
    keys.flag("outline", text.outline, false);
    keys.flag("wrap", text.wrap, false);
    keys.number("bgcol", text.background, 0);
}

// A slice too narrow for a character wraps at the edge of the screen.
int wrap_length(const Slice& slice) {
    // The result is in characters, not pixels; the division drops a character that would fit only
    // in part.
    return (slice.width >= glyph_size ? slice.width : saturating_sub(page_width, slice.x)) / glyph_size;
}

void draw_text_cursor(const TextSliceData& text, int x, int y, Page page) {
    // One pixel larger for outlined text.
    const int size = glyph_size + (text.outline ? 1 : 0);
    fill_rect(x, y, size, size, blinking(Ui::Highlight, text.cursor_blink), page);
}

void draw_text_line(const TextSliceData& text, std::string_view line, int x, int y, Page page) {
    // Colour 0 stands for the interface's text colour. The background is used for plain text only.
    const int colour = text.colour != 0 ? text.colour : ui_colors[Ui::Text];
    if (text.outline) {
        print_text_outlined(line, x, y, colour, page);
    } else {
        set_text_colours(colour, text.background);
        print_text(line, x, y, page);
    }
}

void DrawTextSlice(Slice& slice, Page page) {
    TextSliceData& text = *TextSliceDataOf(&slice);
    const std::vector<std::string> lines = WrapTextSliceLines(slice);
    // Flips at each draw, whether or not the cursor is shown.
    text.cursor_blink = !text.cursor_blink;

    std::int64_t cursor_column = text.cursor;
    std::int64_t row = -std::int64_t{text.first_line};
    for (const std::string& line : lines) {
        if (text.line_limit > 0 && row >= text.line_limit) break;
        if (row >= 0) {
            const int y = saturate(slice.screen_y + line_height * row);
            // The column may equal the line's length, which puts the cursor just after the last
            // character. It is drawn before the text so that the character appears on top.
            if (text.show_cursor && in_range(cursor_column, 0, size_of(line))) {
                draw_text_cursor(text, saturate(slice.screen_x + glyph_size * cursor_column), y, page);
            }
            draw_text_line(text, line, slice.screen_x, y, page);
        }
        // The extra 1 is for the line break. In "ab\ncd" a cursor of 4 is past the first line (0
        // to 2), then becomes 4 - 3 = 1, which is the "d". Skipped lines are counted off too.
        cursor_column -= size_of(line) + 1;
        ++row;
    }
}

void FreeTextSliceData(Slice& slice) {
    slice.data = {};
}

void SaveTextSlice(const Slice& slice, SliceFileWrite& writer) {
    SliceKeyWriter keys{writer};
    describe_keys(keys, std::get<TextSliceData>(slice.data));
}

KeyUse LoadTextSlice(Slice& slice, const SliceKey& key) {
    SliceKeyReader keys{key};
    describe_keys(keys, *TextSliceDataOf(&slice));
    return keys.use;
}

}  // namespace

const SliceRoutines text_slice_routines{.draw = DrawTextSlice,
                                        .free_data = FreeTextSliceData,
                                        .refresh = UpdateTextSlice,
                                        .save = SaveTextSlice,
                                        .load = LoadTextSlice};

Slice* NewTextSlice(Slice* parent, const TextSliceData& model) {
    Slice* slice = new_slice_with_data(parent, SliceType::Text, model);
    // Sets the width alone; the height comes from UpdateTextSlice, on a refresh or a change.
    slice->width = text_width_px(model.text);
    return slice;
}

// Also stores line_count, which includes lines that line_limit or first_line keeps off the screen.
// A slice of another type gives an empty list.
std::vector<std::string> WrapTextSliceLines(Slice& slice) {
    TextSliceData* text = TextSliceDataOf(&slice);
    if (text == nullptr) return {};
    auto lines = split_string(text->wrap ? word_wrap(text->text, wrap_length(slice)) : text->text);
    text->line_count = size_of(lines);
    return lines;
}

void UpdateTextSlice(Slice& slice) {
    const TextSliceData* text = TextSliceDataOf(&slice);
    if (text == nullptr) return;
    const int lines = size_of(WrapTextSliceLines(slice));
    // Five lines with a limit of 3 give 30 pixels, and 50 with no limit.
    slice.height =
        saturating_mul(line_height, text->line_limit > 0 ? min_int(lines, text->line_limit) : lines);
    // Wrapped text keeps its width, because the wrapping is worked out from it.
    if (!text->wrap) slice.width = text_width_px(text->text);
}

void ChangeTextSlice(Slice* slice, const TextSliceChange& change) {
    if (!can_change_slice(slice, SliceType::Text, "ChangeTextSlice", "text")) return;
    TextSliceData& text = *TextSliceDataOf(slice);

    // The marker protects the text alone; other fields in the same change still apply.
    if (change.text && *change.text != keep_text_marker) text.text = *change.text;
    text.text.shrink_to_fit();  // scripts are limited by the characters that their slices hold
    take_change(text.colour, change.colour, 0);
    take_change(text.background, change.background, 0);
    text.outline = change.outline.value_or(text.outline);
    text.wrap = change.wrap.value_or(text.wrap);
    // Comes last because the size depends on the text and the wrap flag set above.
    UpdateTextSlice(*slice);
}

}  // namespace mirabolt
