// Rectangle slices: boxes in one of the game's styles, or in colours of their own.

#include "engine/base/debug_log.h"
#include "slices/slice_keys.h"
#include "slices/slice_types.h"

namespace mirabolt {
namespace {

// style_applied is not among the keys. While it is still false, a style read from a file takes
// over bg, fg and border at the next draw.
void describe_keys(auto& keys, auto& rectangle) {
    keys.number("style", rectangle.style, no_box_style);
    keys.number("fg", rectangle.fg, 0);
    keys.number("bg", rectangle.bg, 0);
    keys.flag("trans", rectangle.translucent, false);
    keys.number("border", rectangle.border, no_box_style);
}

// The style's colours are copied once, not at each draw, so a later change of ui_colors shows only
// after style_applied has been cleared.
void apply_pending_style(RectangleSliceData& rectangle) {
    if (rectangle.style >= 0 && !rectangle.style_applied) ApplyRectangleStyle(rectangle);
}

void DrawRectangleSlice(Slice& slice, Page page) {
    RectangleSliceData& rectangle = *RectangleSliceDataOf(&slice);
    apply_pending_style(rectangle);
    draw_edge_box(slice.screen_x, slice.screen_y, slice.width, slice.height, rectangle.bg, rectangle.fg, page,
                  box_fill(rectangle.translucent), rectangle.border);
}

void FreeRectangleSliceData(Slice& slice) {
    slice.data = {};
}

void SaveRectangleSlice(const Slice& slice, SliceFileWrite& writer) {
    SliceKeyWriter keys{writer};
    describe_keys(keys, std::get<RectangleSliceData>(slice.data));
}

KeyUse LoadRectangleSlice(Slice& slice, const SliceKey& key) {
    SliceKeyReader keys{key};
    describe_keys(keys, *RectangleSliceDataOf(&slice));
    return keys.use;
}

}  // namespace

const SliceRoutines rectangle_slice_routines{.draw = DrawRectangleSlice,
                                             .free_data = FreeRectangleSliceData,
                                             .save = SaveRectangleSlice,
                                             .load = LoadRectangleSlice};

Slice* NewRectangleSlice(Slice* parent, const RectangleSliceData& model) {
    RectangleSliceData rectangle = model;
    // A style or border in the model is dropped; it has to be set afterwards, as through
    // ChangeRectangleSlice.
    rectangle.style = rectangle.border = no_box_style;
    return new_slice_with_data(parent, SliceType::Rectangle, rectangle);
}

void ApplyRectangleStyle(RectangleSliceData& rectangle) {
    // Set before the check, so an invalid style is logged once and not at every draw. Its colours
    // and border then stay as they were.
    rectangle.style_applied = true;
    if (!is_box_style(rectangle.style)) {
        debug("ApplyRectangleStyle: invalid style {}", rectangle.style);
        return;
    }
    rectangle.bg = ui_colors[ui_box_fill(rectangle.style)];
    rectangle.fg = ui_colors[ui_box_edge(rectangle.style)];
    rectangle.border = rectangle.style;
}

void ChangeRectangleSlice(Slice* slice, const RectangleSliceChange& change) {
    if (!can_change_slice(slice, SliceType::Rectangle, "ChangeRectangleSlice", "a rectangle")) return;
    RectangleSliceData& rectangle = *RectangleSliceDataOf(slice);

    bool own_look = take_change(rectangle.bg, change.bg, 0);
    // Unlike ||, |= evaluates its right side whatever own_look holds, so no change is skipped.
    own_look |= take_change(rectangle.fg, change.fg, 0);
    own_look |= take_change(rectangle.border, change.border, no_box_style);
    // A colour or border of its own ends the rectangle's style. change.style is looked at only
    // after this, so a style in the same change can still be set and then overwrites bg, fg and
    // border.
    if (own_look) rectangle.style = no_box_style;
    // take_change must stand first, or a true own_look would make || skip it and lose the new
    // style.
    if (take_change(rectangle.style, change.style, no_box_style) || own_look) rectangle.style_applied = false;
    rectangle.translucent = change.translucent.value_or(rectangle.translucent);
    apply_pending_style(rectangle);
}

}  // namespace mirabolt
