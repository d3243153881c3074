// Making slices of each type, and changing their data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "slices/slice.h"

namespace mirabolt {

Slice* NewSliceByType(SliceType type, Slice* parent = nullptr);

// A rectangle starts without a style or a border, and a sprite in its default palette, whatever the model.
Slice* NewRectangleSlice(Slice* parent, const RectangleSliceData& model = {});
Slice* NewTextSlice(Slice* parent, const TextSliceData& model = {});
Slice* NewSpriteSlice(Slice* parent, const SpriteSliceData& model = {});
Slice* NewMenuSlice(Slice* parent, const MenuSliceData& model = {});
Slice* NewMenuItemSlice(Slice* parent, const MenuItemSliceData& model = {});

template <class Data>
Data* slice_data_of(Slice* slice) {
    return slice != nullptr ? std::get_if<Data>(&slice->data) : nullptr;
}

// Null for a slice of another type.
inline constexpr auto RectangleSliceDataOf = slice_data_of<RectangleSliceData>;
inline constexpr auto TextSliceDataOf = slice_data_of<TextSliceData>;
inline constexpr auto SpriteSliceDataOf = slice_data_of<SpriteSliceData>;
inline constexpr auto MenuSliceDataOf = slice_data_of<MenuSliceData>;
inline constexpr auto MenuItemSliceDataOf = slice_data_of<MenuItemSliceData>;

// A change names only what it changes: `ChangeSpriteSlice(slice, {.frame = 2})`. A number below its field's
// range (0, or -1 for a style, a border or a palette) changes nothing either, so a script's may be passed on.

// The change that a script means by a flag.
constexpr std::optional<bool> slice_flag_change(int flag) {
    if (flag < -1) return std::nullopt;
    return flag != 0;
}

// A colour or a border takes the style away; a style in the same change overrides them.
struct RectangleSliceChange {
    std::optional<int> style;
    std::optional<int> bg;
    std::optional<int> fg;
    std::optional<int> border;
    std::optional<bool> translucent;
};
void ChangeRectangleSlice(Slice* slice, const RectangleSliceChange& change);
void ApplyRectangleStyle(RectangleSliceData& rectangle);

struct TextSliceChange {
    std::optional<std::string> text;
    std::optional<int> colour;
    std::optional<bool> outline;
    std::optional<bool> wrap;
    std::optional<int> background;
};
void ChangeTextSlice(Slice* slice, const TextSliceChange& change);
std::vector<std::string> WrapTextSliceLines(Slice& slice);
// Fits the slice to its text.
void UpdateTextSlice(Slice& slice);

struct SpriteSliceChange {
    std::optional<SpriteType> type;
    std::optional<int> picture;
    std::optional<int> palette;
    std::optional<int> frame;
    std::optional<bool> flip_horizontal;
    std::optional<bool> flip_vertical;
};
void ChangeSpriteSlice(Slice* slice, const SpriteSliceChange& change);

// Fits the slice to its caption.
void UpdateMenuItemSlice(Slice& slice);

}  // namespace mirabolt
