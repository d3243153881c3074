// Menu slices, which only keep the selection, and the item slices that are their children.

#include "engine/base/debug_log.h"
#include "engine/base/text.h"
#include "engine/graphics/text_drawing.h"
#include "slices/slice_routines.h"
#include "slices/slice_types.h"

namespace mirabolt {
namespace {

// Paints nothing, but flips `blink` at each draw. DrawSlice visits a menu before its items, so
// they read the new state in the same pass.
void DrawMenuSlice(Slice& slice, Page) {
    MenuSliceData& menu = *MenuSliceDataOf(&slice);
    menu.blink = !menu.blink;
}

// Puts the variant back to std::monostate. slice.type is not changed here, so the two no longer
// match.
void FreeMenuSliceData(Slice& slice) {
    slice.data = {};
}

void SaveMenuSlice(const Slice&, SliceFileWrite&) {
    debug("SaveMenuSlice not implemented");
}

KeyUse LoadMenuSlice(Slice&, const SliceKey&) {
    debug("LoadMenuSlice not implemented");
    return KeyUse::Unknown;
}

// An item outside a menu is never the selected one.
int item_colour(const MenuItemSliceData& item, const MenuSliceData* menu) {
    // Tested before `disabled`, so a disabled item that is selected blinks like the others.
    if (menu != nullptr && menu->selected == item.ordinal) return blinking(Ui::Selected, menu->blink);
    return ui_colors[item.disabled ? Ui::Disabled : Ui::Text];
}

void DrawMenuItemSlice(Slice& slice, Page page) {
    const MenuItemSliceData& item = *MenuItemSliceDataOf(&slice);
    const int colour = item_colour(item, MenuSliceDataOf(slice.parent));
    print_text_outlined(item.caption, slice.screen_x, slice.screen_y, colour, page);
}

void FreeMenuItemSliceData(Slice& slice) {
    slice.data = {};
}

void SaveMenuItemSlice(const Slice&, SliceFileWrite&) {
    debug("SaveMenuItemSlice not implemented");
}

KeyUse LoadMenuItemSlice(Slice&, const SliceKey&) {
    debug("LoadMenuItemSlice not implemented");
    return KeyUse::Unknown;
}

}  // namespace

const SliceRoutines menu_slice_routines{
    .draw = DrawMenuSlice, .free_data = FreeMenuSliceData, .save = SaveMenuSlice, .load = LoadMenuSlice};

const SliceRoutines menu_item_slice_routines{.draw = DrawMenuItemSlice,
                                             .free_data = FreeMenuItemSliceData,
                                             .save = SaveMenuItemSlice,
                                             .load = LoadMenuItemSlice};

Slice* NewMenuSlice(Slice* parent, const MenuSliceData& model) {
    return new_slice_with_data(parent, SliceType::Menu, model);
}

Slice* NewMenuItemSlice(Slice* parent, const MenuItemSliceData& model) {
    MenuItemSliceData item = model;
    // Counted before the new slice is linked in, so the first child gets 0 and the third gets 2,
    // the number that item_colour compares with `selected`. Children of other types count too, and
    // the model's own ordinal is overwritten.
    item.ordinal = parent != nullptr ? parent->child_count : 0;
    return new_slice_with_data(parent, SliceType::MenuItem, std::move(item));
}

// Takes the width from the caption and leaves the height alone. Drawing does not do this, so after
// a change of caption the old width stays until this is called.
void UpdateMenuItemSlice(Slice& slice) {
    if (const MenuItemSliceData* item = MenuItemSliceDataOf(&slice)) {
        slice.width = text_width_px(item->caption);
    }
}

}  // namespace mirabolt
