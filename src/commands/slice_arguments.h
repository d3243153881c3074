// What the three families of slice commands share. The first argument of nearly all is a slice's handle.
#pragma once

#include "commands/call.h"
#include "script/slice_handles.h"

namespace mirabolt {

// Null, and logged, when the argument names no slice.
inline Slice* check_slice_arg(const Call& call, int n = 0) {
    return valid_plotslice(call.arg(n), call.name());
}

template <SliceType type>
void slice_is(Call& call) {
    if (const Slice* slice = check_slice_arg(call)) call.answer_truth(slice->type == type);
}

// Answers the handle of a new slice, whose size is the first two arguments. Null when there is no room.
inline Slice* create_sized_slice(Call& call, SliceType type) {
    Slice* slice = new_script_slice(type);
    if (slice == nullptr) return nullptr;
    slice->width = call.arg(0);
    slice->height = call.arg(1);
    call.answer(new_plotslice_handle(*slice));
    return slice;
}

}  // namespace mirabolt
