// What each type of slice does for itself. Only the slices folder needs this.
#pragma once

#include <string_view>

#include "slices/slice.h"

namespace mirabolt {

struct SliceFileWrite;

// One "key:value" line of a slice file.
struct SliceKey {
    std::string_view name;
    std::string_view text;
    int number = 0;
};

// A value that was taken as a number is then checked to have been one.
enum class KeyUse { Unknown, Number, Text };

void DefaultSliceDraw(Slice& slice, Page page);
void DefaultSliceFreeData(Slice& slice);
void DefaultSliceRefresh(Slice& slice);
void DefaultSliceSave(const Slice& slice, SliceFileWrite& writer);
KeyUse DefaultSliceLoad(Slice& slice, const SliceKey& key);

struct SliceRoutines {
    decltype(&DefaultSliceDraw) draw = DefaultSliceDraw;  // the screen position is up to date
    decltype(&DefaultSliceFreeData) free_data = DefaultSliceFreeData;
    decltype(&DefaultSliceRefresh) refresh = DefaultSliceRefresh;
    decltype(&DefaultSliceSave) save = DefaultSliceSave;
    decltype(&DefaultSliceLoad) load = DefaultSliceLoad;
};

extern const SliceRoutines rectangle_slice_routines;
extern const SliceRoutines sprite_slice_routines;
extern const SliceRoutines text_slice_routines;
extern const SliceRoutines menu_slice_routines;
extern const SliceRoutines menu_item_slice_routines;

const SliceRoutines& routines_of(const Slice& slice);

Slice* new_slice_with_data(Slice* parent, SliceType type, SliceData data);

// Logs why not, as in "Attempt to use Text slice 7 as a rectangle".
bool can_change_slice(const Slice* slice, SliceType type, std::string_view operation, std::string_view role);

// Sets the field when the change has a value of at least `lowest`.
inline bool take_change(int& field, std::optional<int> change, int lowest) {
    if (!change || *change < lowest) return false;
    field = *change;
    return true;
}

}  // namespace mirabolt
