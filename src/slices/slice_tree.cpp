/*
 * Keeps the slices in one map keyed by id and maintains the parent, sibling and child links
 * between them. The links and child counts are edited in two places, link_child and OrphanSlice;
 * sorting, swapping and inserting take children off with one and put them back with the other.
 * SetSliceParent and InsertSiblingSlice check the lineage first, because a cycle would make the
 * loops that climb through the parents endless. Deleting walks the subtree and erases a slice
 * after its children. The game's root and layers are ordinary slices here, and
 * delete_slice_sparing_layers moves them out of the way before it deletes.
 */
#include "slices/slice_tree.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/debug_log.h"
#include "slices/slice_layout.h"
#include "slices/slice_routines.h"
#include "slices/slice_types.h"
#include "slices/slice_walk.h"

namespace mirabolt {
namespace {

// Holds the memory of every slice, by id. The tree only links them, so no destructor recurses and an
// orphan cannot leak.
std::unordered_map<std::uint64_t, Slice> all_slices;
// Not reset when the slices are destroyed, so a later tree does not reuse the ids of an earlier
// one.
std::uint64_t last_slice_id = 0;

// ScreenSlice makes this on demand, and slices_in_use leaves it out of its count.
SliceRef screen_slice;

// Links an orphan in before `next`, or at the end when that is null.
void link_child(Slice& parent, Slice& child, Slice* next) {
    // These are references to the links themselves. Without a `next` the link to fill is the
    // parent's last_child, and without a previous sibling it is first_child, so the ends of the
    // list need no cases of their own.
    Slice*& link_from_next = next != nullptr ? next->previous_sibling : parent.last_child;
    Slice* previous = link_from_next;
    Slice*& link_from_previous = previous != nullptr ? previous->next_sibling : parent.first_child;

    child.parent = &parent;
    child.previous_sibling = previous;
    child.next_sibling = next;
    // In an empty parent this sets first_child and last_child, both to the child. `previous` has
    // to be read before this overwrites the link.
    link_from_previous = link_from_next = &child;
    ++parent.child_count;
}

bool is_present(const Slice* slice, std::string_view problem) {
    if (slice == nullptr) debug(problem);
    return slice != nullptr;
}

void sort_children(Slice& parent, int Slice::*key) {
    // Taking the children off first lets the sort work on a plain vector; relinking then appends
    // them in sorted order.
    std::vector<Slice*> children = UnlinkChildren(&parent);
    std::ranges::stable_sort(children, {}, key);
    RelinkChildren(&parent, children);
}

std::array<SliceRef*, 5> game_layers() {
    return {&BackLayerSlice, &ScriptLayerSlice, &LayerSlice3, &LayerSlice4, &LayerSlice5};
}

// Counts the steps up to the topmost ancestor: 0 for an orphan or null, 1 for a child of the root
// when the root is an orphan.
int depth_of(const Slice* slice) {
    int depth = 0;
    for (; slice != nullptr && slice->parent != nullptr; slice = slice->parent) ++depth;
    return depth;
}

// Puts a layer back among the root's children where it belongs, so that the layers are still drawn from
// back to front.
void return_layer_to_root(std::size_t layer) {
    const auto layers = game_layers();
    // Looks for the nearest later layer that is still a child of the root. If layer 1 returns
    // while layer 2 is elsewhere, it goes just before layer 3; with no later layer there, it goes
    // last.
    for (std::size_t later = layer + 1; later < layers.size(); ++later) {
        if (*layers[later] != nullptr && (*layers[later])->parent == RootSlice) {
            InsertSiblingSlice(*layers[later], *layers[layer]);
            return;
        }
    }
    SetSliceParent(*layers[layer], RootSlice);
}

}  // namespace

Slice* NewSlice(Slice* parent) {
    ++last_slice_id;
    // An unordered_map does not move its elements when it grows, so the pointers that link the
    // slices stay valid.
    Slice& slice = all_slices.try_emplace(last_slice_id, last_slice_id).first->second;
    if (parent != nullptr) link_child(*parent, slice, nullptr);
    return &slice;
}

void DeleteSlice(Slice* slice) {
    if (slice == nullptr) return;
    // Done first so that no parent or sibling outside the subtree is left pointing at an erased
    // slice.
    OrphanSlice(slice);
    const auto release = [](Slice& doomed) {
        routines_of(doomed).free_data(doomed);
        // Erasing takes its key by reference, so the id is copied out of the slice that is about
        // to be destroyed.
        all_slices.erase(std::uint64_t{doomed.id});
    };
    // Descendants are erased without being unlinked, since their parents go too. That works
    // because walk_slices reads a slice's parent and next sibling before it calls `release`.
    walk_slices(
        *slice, [](Slice&) { return true; }, release);
}

int slices_in_use() {
    return size_of(all_slices) - (screen_slice != nullptr ? 1 : 0);
}

void OrphanSlice(Slice* slice) {
    if (slice == nullptr || slice->parent == nullptr) return;
    Slice& parent = *std::exchange(slice->parent, nullptr);
    Slice* previous = std::exchange(slice->previous_sibling, nullptr);
    Slice* next = std::exchange(slice->next_sibling, nullptr);

    (previous != nullptr ? previous->next_sibling : parent.first_child) = next;
    (next != nullptr ? next->previous_sibling : parent.last_child) = previous;
    --parent.child_count;
}

void SetSliceParent(Slice* slice, Slice* parent) {
    // Comes before the check, so a null parent simply makes an orphan, and giving a slice its
    // present parent again moves it to the end.
    OrphanSlice(slice);
    if (parent == nullptr) return;
    if (VerifySliceLineage(slice, parent)) {
        link_child(*parent, *slice, nullptr);
    } else {
        debug("Detected inbreeding in slice system!");
    }
}

void InsertSiblingSlice(Slice* slice, Slice* inserted) {
    if (!is_present(slice, "InsertSiblingSlice: null sl")) return;
    if (!is_present(inserted, "InsertSiblingSlice: null newsl") || slice == inserted) return;
    if (!is_present(slice->parent, "InsertSiblingSlice: Root shouldn't have siblings")) return;
    // Checked before anything is unlinked, so a refused slice stays where it was.
    if (!VerifySliceLineage(inserted, slice->parent)) {
        debug("slice inbreeding detected");
        return;
    }
    // Must come before link_child, which reads the previous sibling of `slice`: until now that may
    // be `inserted` itself.
    OrphanSlice(inserted);
    link_child(*slice->parent, *inserted, slice);
}

void SwapSiblingSlices(Slice* a, Slice* b) {
    if (a == nullptr || b == nullptr || a == b) return;
    Slice* parent = a->parent;
    if (parent == nullptr || parent != b->parent) {
        debug("SwapSiblingSlices: slices are not siblings");
        return;
    }
    // Rebuilding the whole list handles neighbours and distant siblings alike, with no special
    // case for two that link to each other.
    std::vector<Slice*> children = UnlinkChildren(parent);
    std::iter_swap(std::ranges::find(children, a), std::ranges::find(children, b));
    RelinkChildren(parent, children);
}

bool VerifySliceLineage(const Slice* slice, const Slice* parent) {
    if (slice == nullptr) return false;
    // Climbs from `parent` to the top, looking for `slice`. A null `parent` passes, and a null
    // `slice` fails.
    for (const Slice* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent) {
        if (ancestor == slice) return false;
    }
    return true;
}

Slice* LastChild(const Slice* slice) {
    return slice != nullptr ? slice->last_child : nullptr;
}

std::vector<Slice*> UnlinkChildren(Slice* parent) {
    std::vector<Slice*> children;
    if (!is_present(parent, "UnlinkChildren: null ptr")) return children;
    // Orphaning the first child brings the next one to the front, so the loop ends when the list
    // is empty.
    while (Slice* child = parent->first_child) {
        children.push_back(child);
        OrphanSlice(child);
    }
    return children;
}

void RelinkChildren(Slice* parent, std::span<Slice* const> children) {
    if (!is_present(parent, "RelinkChildren: null ptr")) return;
    // The children must be orphans: link_child overwrites their links without taking them out of
    // another list.
    for (Slice* child : children) link_child(*parent, *child, nullptr);
}

void YSortChildSlices(Slice* parent) {
    if (is_present(parent, "YSortChildSlices: null ptr")) sort_children(*parent, &Slice::y);
}

void CustomSortChildSlices(Slice* parent, bool reset_sort_orders) {
    if (!is_present(parent, "CustomSortChildSlices: null ptr")) return;
    sort_children(*parent, &Slice::sort_order);
    if (!reset_sort_orders) return;
    for (Slice* child = parent->first_child; child != nullptr; child = child->next_sibling) {
        child->sort_order = 0;
    }
}

void ReplaceSliceType(Slice* slice, Slice* model) {
    if (slice == nullptr || model == nullptr || slice == model) return;
    if (model->parent != nullptr) {
        debug("ReplaceSliceType: Only works with orphaned slices");
        return;
    }
    // The old data go down with the model.
    std::swap(slice->type, model->type);
    // Type and data have to move together, because DeleteSlice picks free_data by the type and
    // that routine relies on data of the matching kind. The children, position and size of `slice`
    // stay as they are.
    std::swap(slice->data, model->data);
    DeleteSlice(model);
}

Slice& ScreenSlice() {
    if (screen_slice == nullptr) {
        screen_slice = NewSlice();
        screen_slice->width = page_width;
        screen_slice->height = page_height;
    }
    return *screen_slice;
}

void SliceModuleInit() {
    DestroyGameSliceTree();
}

void CreateGameSliceTree() {
    DestroyGameSliceTree();
    RootSlice = NewSliceByType(SliceType::Root);
    // The root has to exist first. The layers are appended in array order, which makes them run
    // from back to front.
    for (SliceRef* layer : game_layers()) *layer = NewSlice(RootSlice);
    ScriptLayerSlice->fill = true;
    RefreshSliceScreenPos(ScriptLayerSlice);
}

void DestroyGameSliceTree() {
    all_slices.clear();
}

void delete_slice_sparing_layers(Slice* slice) {
    if (slice == nullptr || slice == RootSlice) return;
    for (const SliceRef* layer : game_layers()) {
        if (*layer == slice) return;
    }
    // A script may have put the root itself under `slice`; it is then cut loose so that it
    // survives.
    if (!VerifySliceLineage(slice, RootSlice)) OrphanSlice(RootSlice);

    // The outermost first: a layer that a script put under another stays there.
    const auto layers = game_layers();
    // Suppose `slice` holds layer A, which holds layer B. A goes back to the root first; B's
    // ancestors are then A and the root, so B passes the check below and stays in A. The depths
    // are measured before a layer moves.
    std::array<std::size_t, 5> outermost_first{0, 1, 2, 3, 4};
    std::ranges::stable_sort(outermost_first, {},
                             [&](std::size_t layer) { return depth_of(*layers[layer]); });
    for (const std::size_t layer : outermost_first) {
        if (!VerifySliceLineage(slice, *layers[layer])) return_layer_to_root(layer);
    }
    DeleteSlice(slice);
}

}  // namespace mirabolt
