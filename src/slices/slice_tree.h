// Making, moving and deleting slices, and the slices that every game has. A misuse is logged and changes
// nothing. No operation recurses, so a tree may be of any depth.
#pragma once

#include <span>
#include <vector>

#include "slices/slice.h"

namespace mirabolt {

// A Special slice, as the parent's last child; an orphan without one. It lives until it or an ancestor is
// deleted.
Slice* NewSlice(Slice* parent = nullptr);

// With all its descendants.
void DeleteSlice(Slice* slice);

// How many slices exist.
int slices_in_use();

void OrphanSlice(Slice* slice);

// Makes it the last child. A slice that would become its own ancestor is left an orphan.
void SetSliceParent(Slice* slice, Slice* parent);

// Puts `inserted` just before `slice`.
void InsertSiblingSlice(Slice* slice, Slice* inserted);
void SwapSiblingSlices(Slice* a, Slice* b);

// True when `slice` is neither `parent` nor an ancestor of it.
bool VerifySliceLineage(const Slice* slice, const Slice* parent);

Slice* LastChild(const Slice* slice);

// Takes the list of children apart, to be put together in another order straight away.
std::vector<Slice*> UnlinkChildren(Slice* parent);
void RelinkChildren(Slice* parent, std::span<Slice* const> children);

// Equal children keep their order.
void YSortChildSlices(Slice* parent);
void CustomSortChildSlices(Slice* parent, bool reset_sort_orders);

// `slice` takes the type and data of the orphan `model`, which is deleted.
void ReplaceSliceType(Slice* slice, Slice* model);

// What slices without a parent are positioned against.
Slice& ScreenSlice();

// The game's root and its children, from back to front. Scripts make their slices in the script layer.
inline SliceRef RootSlice;
inline SliceRef BackLayerSlice;
inline SliceRef ScriptLayerSlice;
inline SliceRef LayerSlice3;
inline SliceRef LayerSlice4;
inline SliceRef LayerSlice5;

inline std::array<SliceRef, 101> slice_handle_table;

void SliceModuleInit();
void CreateGameSliceTree();

// Every slice goes, since scripts can leave orphans that nothing else would reach.
void DestroyGameSliceTree();

// `DeleteSlice` for scripts, which can move the game's layers under a slice of their own: such a layer goes
// back to its place among the root's children, with its own children, instead of being deleted. The root
// and the layers themselves stay.
void delete_slice_sparing_layers(Slice* slice);

}  // namespace mirabolt
