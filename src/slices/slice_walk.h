// Visiting a slice and its descendants without recursion: scripts and files can make a tree of any depth.
#pragma once

namespace mirabolt {

// Calls `enter` before a slice's children and `leave` after them. When `enter` gives false, the children
// are skipped. `leave` may delete the slice that it is given.
template <class SliceOrConst, class Enter, class Leave>
void walk_slices(SliceOrConst& root, Enter enter, Leave leave) {
    SliceOrConst* slice = &root;
    for (;;) {
        while (enter(*slice) && slice->first_child != nullptr) slice = slice->first_child;

        SliceOrConst* next = nullptr;
        while (next == nullptr) {
            const bool finished = slice == &root;
            SliceOrConst* parent = slice->parent;
            next = slice->next_sibling;
            leave(*slice);
            if (finished) return;
            slice = parent;
        }
        slice = next;
    }
}

template <class SliceOrConst, class Enter>
void walk_slices(SliceOrConst& root, Enter enter) {
    walk_slices(root, enter, [](SliceOrConst&) {});
}

}  // namespace mirabolt
