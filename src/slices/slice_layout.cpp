/*
 * Works out where slices stand on the screen and compares their areas. A slice is placed from the
 * screen position, size and padding of its attach parent, so that one has to be placed first:
 * DrawSlice walks from parents to children, and RefreshSliceScreenPos climbs the attachments and
 * places them in reverse. Both leave the result in screen_x and screen_y, which the functions for
 * collision, containment and clamping read. Sums are made in 64 bits and cut back to the range of
 * int when stored.
 */
#include "slices/slice_layout.h"

#include <vector>

#include "engine/base/debug_log.h"
#include "engine/input/quit_watch.h"
#include "slices/slice_routines.h"
#include "slices/slice_tree.h"
#include "slices/slice_walk.h"

namespace mirabolt {
namespace {

// A stretch of one screen axis; wide enough for whatever numbers scripts store.
struct Extent {
    std::int64_t start = 0;
    std::int64_t length = 0;

    std::int64_t end() const { return start + length; }
    // end() itself lies outside, so an extent with a length of 0 or less holds no point.
    bool holds(std::int64_t point) const { return point >= start && point < end(); }
};

Extent across(const Slice& slice) {
    return {slice.screen_x, slice.width};
}

Extent down(const Slice& slice) {
    return {slice.screen_y, slice.height};
}

Extent padded(Extent outer, int before, int after) {
    // Padding wider than the slice gives a negative length: 10 less 8 and 6 is -4.
    return {outer.start + before, outer.length - before - after};
}

Extent padded_across(const Slice& slice) {
    return padded(across(slice), slice.left_padding, slice.right_padding);
}

Extent padded_down(const Slice& slice) {
    return padded(down(slice), slice.top_padding, slice.bottom_padding);
}

int align_point(Extent area, SliceEdge edge) {
    switch (edge) {
    case SliceEdge::Start: return saturate(area.start);
    case SliceEdge::Centre: return saturate(area.start + area.length / 2);
    case SliceEdge::End: return saturate(area.end());
    }
    // Reached by numbers from scripts that are no SliceEdge. The result is 0 wherever the area
    // starts.
    return 0;
}

void place(Slice& slice) {
    const Slice& parent = SliceAttachParent(slice);
    // Filling overwrites the slice's size too, while its x, y, align and anchor count for nothing.
    if (slice.fill) {
        const Extent horizontal = padded_across(parent);
        const Extent vertical = padded_down(parent);
        slice.screen_x = saturate(horizontal.start);
        slice.screen_y = saturate(vertical.start);
        slice.width = saturate(horizontal.length);
        slice.height = saturate(vertical.length);
    } else {
        // With a parent at 100 that is 200 wide, both edges at Centre, an own width of 50 and x at
        // 10, this gives 200 + 10 - 25 = 185.
        slice.screen_x = saturate(std::int64_t{SliceAlignX(slice, parent)} + slice.x - SliceAnchorX(slice));
        slice.screen_y = saturate(std::int64_t{SliceAlignY(slice, parent)} + slice.y - SliceAnchorY(slice));
    }
}

bool holds_point(const Slice& slice, std::int64_t x, std::int64_t y) {
    return across(slice).holds(x) && down(slice).holds(y);
}

bool holds_main_diagonal_corner(const Slice& slice, const Slice& other) {
    return holds_point(slice, other.screen_x, other.screen_y) ||
           holds_point(slice, across(other).end(), down(other).end());
}

// False when either is missing.
bool refresh_both(Slice* a, Slice* b) {
    if (a == nullptr || b == nullptr) return false;
    RefreshSliceScreenPos(a);
    RefreshSliceScreenPos(b);
    return true;
}

// The distance to add to `moved`. For bounds from 0 to 100, a start of -5 gives 5, a stretch from
// 95 to 115 gives -15, and one that lies inside gives 0.
std::int64_t shift_into(Extent bounds, Extent moved) {
    if (moved.start < bounds.start) return bounds.start - moved.start;
    return moved.end() > bounds.end() ? bounds.end() - moved.end() : 0;
}

}  // namespace

Slice& SliceAttachParent(const Slice& slice) {
    if (slice.attach_mode == SliceAttachMode::Slice) {
        // A deleted attach_slice reads as null, so the slice falls back to its parent and, without
        // one, to the screen.
        if (slice.attach_slice != nullptr) return *slice.attach_slice;
        if (slice.parent != nullptr) return *slice.parent;
    }
    return ScreenSlice();
}

int SliceAlignX(const Slice& slice, const Slice& attach_parent) {
    return align_point(padded_across(attach_parent), slice.horizontal_align);
}

int SliceAlignY(const Slice& slice, const Slice& attach_parent) {
    return align_point(padded_down(attach_parent), slice.vertical_align);
}

int SliceAnchorX(const Slice& slice) {
    return SliceEdgeOffsetX(slice, slice.horizontal_anchor);
}

int SliceAnchorY(const Slice& slice) {
    return SliceEdgeOffsetY(slice, slice.vertical_anchor);
}

int SliceEdgeOffsetX(const Slice& slice, SliceEdge edge) {
    // Measured from the slice's own left edge, hence the start of 0.
    return align_point({0, slice.width}, edge);
}

int SliceEdgeOffsetY(const Slice& slice, SliceEdge edge) {
    return align_point({0, slice.height}, edge);
}

void DrawSlice(Slice* slice, Page page) {
    if (slice == nullptr) return;
    walk_slices(*slice, [page](Slice& visited) {
        // Ends the walk below a hidden slice, whose descendants are neither placed nor drawn and
        // keep their last screen positions.
        if (!visited.visible) return false;
        quit_watch.count_slice();
        place(visited);
        routines_of(visited).draw(visited, page);
        return true;
    });
}

void RefreshSliceScreenPos(Slice* slice) {
    if (slice == nullptr) return;
    // Attachments can run in a circle; no other chain is longer than there are slices.
    std::vector<Slice*> chain;
    while (&SliceAttachParent(*slice) != &ScreenSlice() && size_of(chain) < slices_in_use()) {
        chain.push_back(slice);
        slice = &SliceAttachParent(*slice);
    }
    // Goes from the outermost back to the slice asked for, because place reads the screen position
    // of the attach parent.
    for (; !chain.empty(); chain.pop_back()) place(*chain.back());
}

// Unlike SliceCollide and SliceContains this refreshes nothing, so it answers for the position
// last drawn or refreshed.
bool SliceCollidePoint(const Slice* slice, int x, int y) {
    return slice != nullptr && holds_point(*slice, x, y);
}

bool SliceCollide(Slice* a, Slice* b) {
    if (!refresh_both(a, b)) return false;
    return holds_main_diagonal_corner(*a, *b) || holds_main_diagonal_corner(*b, *a) ||
           holds_point(*a, across(*b).end(), b->screen_y) || holds_point(*a, b->screen_x, down(*b).end());
}

bool SliceContains(Slice* outer, Slice* inner) {
    if (!refresh_both(outer, inner)) return false;
    // The far corner is taken one inside its end, since end() is already outside. A slice that is
    // not empty therefore contains another of the same place and size.
    return holds_point(*outer, inner->screen_x, inner->screen_y) &&
           holds_point(*outer, across(*inner).end() - 1, down(*inner).end() - 1);
}

void SliceClamp(Slice* bounds, Slice* moved) {
    if (bounds == nullptr || moved == nullptr) return;
    // place ignores the x and y of a filling slice, so changing them would move nothing.
    if (moved->fill) {
        debug("SliceClamp cannot move slices with .Fill=ON");
        return;
    }
    refresh_both(bounds, moved);
    // x moves screen_x one for one, so a shift in screen pixels can be added as it is. screen_x
    // itself keeps the old place until the next draw or refresh.
    moved->x = saturate(moved->x + shift_into(across(*bounds), across(*moved)));
    moved->y = saturate(moved->y + shift_into(down(*bounds), down(*moved)));
}

}  // namespace mirabolt
