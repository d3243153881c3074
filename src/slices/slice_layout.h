// Where slices are on the screen, drawing them there, and whether they touch.
#pragma once

#include "slices/slice.h"

namespace mirabolt {

// The slice that this one is positioned against.
Slice& SliceAttachParent(const Slice& slice);

// The screen position of the align point.
int SliceAlignX(const Slice& slice, const Slice& attach_parent);
int SliceAlignY(const Slice& slice, const Slice& attach_parent);

// From the slice's left or top edge.
int SliceAnchorX(const Slice& slice);
int SliceAnchorY(const Slice& slice);
int SliceEdgeOffsetX(const Slice& slice, SliceEdge edge);
int SliceEdgeOffsetY(const Slice& slice, SliceEdge edge);

// With its descendants: a child covers its parent and its elder siblings.
void DrawSlice(Slice* slice, Page page);

// A slice positioned against the screen stays where it was last drawn.
void RefreshSliceScreenPos(Slice* slice);

// By the screen position as it stands.
bool SliceCollidePoint(const Slice* slice, int x, int y);

// Tests corners only, so two slices that form a cross do not collide.
bool SliceCollide(Slice* a, Slice* b);
bool SliceContains(Slice* outer, Slice* inner);

// Moves `moved` until it lies within `bounds`.
void SliceClamp(Slice* bounds, Slice* moved);

}  // namespace mirabolt
