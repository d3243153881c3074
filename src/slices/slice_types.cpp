/*
 * Makes slices by type, and finds the name and the routines that belong to a type. Creation links
 * a new slice into the tree through NewSlice and then sets its type and data in
 * new_slice_with_data. From then on routines_of chooses behaviour by the type alone, so the two
 * must agree. The default routines do nothing, which lets a type's table name just the ones it
 * needs.
 */
#include "slices/slice_types.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "slices/slice_routines.h"
#include "slices/slice_tree.h"

namespace mirabolt {
namespace {

// Indexed by the number of the type, and a found index is cast back to a type, so the order must
// match SliceType.
constexpr std::array<std::string_view, 8> slice_type_names{"Root",   "Special", "Container", "Rectangle",
                                                           "Sprite", "Text",    "Menu",      "MenuItem"};

Slice* new_root_slice(Slice* parent) {
    Slice* root = new_slice_with_data(parent, SliceType::Root, {});
    root->attach_mode = SliceAttachMode::Screen;
    root->width = page_width;
    root->height = page_height;
    return root;
}

}  // namespace

std::string_view SliceTypeName(SliceType type) {
    return is_index_of(slice_type_names, to_int(type)) ? slice_type_names[to_int(type)] : "Unknown";
}

std::string_view SliceTypeNameOf(const Slice& slice) {
    return SliceTypeName(slice.type);
}

SliceType SliceTypeByName(std::string_view name) {
    const auto found = std::ranges::find(slice_type_names, name);
    // An unknown name gives Root, so a caller cannot tell it from the name "Root" by the result.
    if (found == slice_type_names.end()) return SliceType::Root;
    return static_cast<SliceType>(found - slice_type_names.begin());
}

Slice* NewSliceByType(SliceType type, Slice* parent) {
    switch (type) {
    case SliceType::Root: return new_root_slice(parent);
    case SliceType::Special:
    // These two carry no data of their own and use the default routines.
    case SliceType::Container: return new_slice_with_data(parent, type, {});
    case SliceType::Rectangle: return NewRectangleSlice(parent);
    case SliceType::Sprite: return NewSpriteSlice(parent);
    case SliceType::Text: return NewTextSlice(parent);
    case SliceType::Menu: return NewMenuSlice(parent);
    case SliceType::MenuItem: return NewMenuItemSlice(parent);
    }
    // Reached when a number outside the enumeration was cast to SliceType. The caller still gets a
    // usable slice, not null.
    debug("NewSliceByType: Warning! type {} is invalid", to_int(type));
    return NewSlice(parent);
}

Slice* new_slice_with_data(Slice* parent, SliceType type, SliceData data) {
    Slice* slice = NewSlice(parent);
    slice->type = type;
    slice->data = std::move(data);
    return slice;
}

const SliceRoutines& routines_of(const Slice& slice) {
    // Static, so the reference returned for Root, Special, Container and unknown types stays
    // valid.
    static constexpr SliceRoutines default_routines;
    switch (slice.type) {
    case SliceType::Rectangle: return rectangle_slice_routines;
    case SliceType::Sprite: return sprite_slice_routines;
    case SliceType::Text: return text_slice_routines;
    case SliceType::Menu: return menu_slice_routines;
    case SliceType::MenuItem: return menu_item_slice_routines;
    default: return default_routines;
    }
}

// Callers that get true may dereference the slice and take its data to be of `type`. Null and a
// wrong type are both logged.
bool can_change_slice(const Slice* slice, SliceType type, std::string_view operation, std::string_view role) {
    if (slice == nullptr) {
        debug("{} null ptr", operation);
        return false;
    }
    if (slice->type != type) {
        debug("Attempt to use {} slice {} as {}", SliceTypeNameOf(*slice), slice->id, role);
    }
    return slice->type == type;
}

void DefaultSliceDraw(Slice&, Page) {}
void DefaultSliceFreeData(Slice&) {}
void DefaultSliceRefresh(Slice&) {}
void DefaultSliceSave(const Slice&, SliceFileWrite&) {}

// Unknown reports that the key was not taken.
KeyUse DefaultSliceLoad(Slice&, const SliceKey&) {
    return KeyUse::Unknown;
}

}  // namespace mirabolt
