// The commands for slices of any type: their layout, their place in the tree, and whether they touch.

#include <type_traits>

#include "commands/families.h"
#include "commands/slice_arguments.h"
#include "engine/base/debug_log.h"
#include "slices/slice_layout.h"
#include "slices/slice_tree.h"

namespace mirabolt {
namespace {

// Turns a function on a slice into a command: argument 0 is the handle, and the function reads its
// own arguments from 1 on. With a bad handle it isn't called, and the script gets no answer.
template <void (*act)(Call&, Slice&)>
void on_slice(Call& call) {
    if (Slice* slice = check_slice_arg(call)) act(call, *slice);
}

// Both are checked, so both may be logged.
template <void (*act)(Call&, Slice&, Slice&)>
void on_two_slices(Call& call) {
    Slice* first = check_slice_arg(call, 0);
    Slice* second = check_slice_arg(call, 1);
    // The two handles may name the same slice, in which case both references are to one object.
    // The functions passed in must allow for that.
    if (first != nullptr && second != nullptr) act(call, *first, *second);
}

// The member is a template argument, so one body serves numbers and flags alike, as long as Call
// can answer the member's type.
template <auto field>
void get(Call& call) {
    if (const Slice* slice = check_slice_arg(call)) call.answer(slice->*field);
}

// Any number is stored as it is.
template <auto field>
void set(Call& call) {
    if (Slice* slice = check_slice_arg(call)) {
        // The expression inside decltype is an lvalue and yields a reference type, so the
        // reference is taken off to get the member's own type. The cast lets the same template
        // fill a member that an int doesn't convert to by itself, such as a scoped enum. For a
        // bool member, 5 would become true.
        slice->*field = static_cast<std::remove_reference_t<decltype(slice->*field)>>(call.arg(1));
    }
}

// Layout.

void place_slice(Call& call, Slice& slice) {
    // Only the position within the parent is stored. The screen position isn't worked out here,
    // which is why the commands that need it refresh it first.
    slice.x = call.arg(1);
    slice.y = call.arg(2);
}

// Width and height don't go through the plain setter because the slice must also pass the check
// for being resizeable. A slice that fails it keeps its size.
template <int Slice::*size>
void resize(Call& call) {
    if (Slice* slice = valid_resizeable_slice(call.arg(0), call.name())) slice->*size = call.arg(1);
}

void fill_parent(Call& call) {
    // Here a slice that already fills its parent has to pass the check, or the script could never
    // switch the filling off again.
    Slice* slice = valid_resizeable_slice(call.arg(0), call.name(), /*fill_allowed=*/true);
    if (slice != nullptr) slice->fill = call.flag(1);
}

// The answer is where the anchor point lies on the screen, not the left side: with screen_x at 100
// and an anchor 8 further in, it is 108. The refresh comes first because screen_x may date from
// before the last move. A sum beyond the range of int stays at the limit and doesn't wrap.
void slice_screen_x(Call& call, Slice& slice) {
    RefreshSliceScreenPos(&slice);
    call.answer(saturating_add(slice.screen_x, SliceAnchorX(slice)));
}

void slice_screen_y(Call& call, Slice& slice) {
    RefreshSliceScreenPos(&slice);
    call.answer(saturating_add(slice.screen_y, SliceAnchorY(slice)));
}

std::optional<SliceEdge> check_edge_arg(const Call& call) {
    // arg_in serves only as the test. Once it has passed, the same argument can be turned into a
    // SliceEdge without naming a value outside the enum.
    if (!call.arg_in(1, to_int(SliceEdge::Start), to_int(SliceEdge::End), "edge")) return std::nullopt;
    return SliceEdge{call.arg(1)};
}

// Works from x, not screen_x, so no refresh is needed. With x at 10, an edge offset of 40 and an
// anchor offset of 20, the answer is 30. As x is widened first, the whole sum runs in 64 bits and
// is cut to the range of int only at the end.
void slice_edge_x(Call& call, Slice& slice) {
    if (const auto edge = check_edge_arg(call)) {
        call.answer(saturate(std::int64_t{slice.x} + SliceEdgeOffsetX(slice, *edge) - SliceAnchorX(slice)));
    }
}

void slice_edge_y(Call& call, Slice& slice) {
    if (const auto edge = check_edge_arg(call)) {
        call.answer(saturate(std::int64_t{slice.y} + SliceEdgeOffsetY(slice, *edge) - SliceAnchorY(slice)));
    }
}

// The tree.

template <Slice* Slice::*link>
void follow(Call& call) {
    // At the end of a chain, or for a slice without children, the link is null and goes to
    // find_plotslice_handle like that.
    if (const Slice* slice = check_slice_arg(call)) call.answer(find_plotslice_handle(slice->*link));
}

// Root and special slices are refused and logged, so scripts can't take away the slices that the
// tree hangs from. After the deletion the reference must not be used again.
void free_slice(Call& call, Slice& slice) {
    if (slice.type == SliceType::Root || slice.type == SliceType::Special) {
        debug("free slice: cannot free {} slice {}", SliceTypeNameOf(slice), call.arg(0));
    } else {
        delete_slice_sparing_layers(&slice);
    }
}

// The lineage is checked before anything moves. A slice hung below its own descendant would close
// the tree into a loop, and a walk through it would find no end.
void set_parent(Call& call, Slice& slice, Slice& parent) {
    if (VerifySliceLineage(&slice, &parent)) {
        SetSliceParent(&slice, &parent);
    } else {
        debug("set parent: cannot make slice {} a child of its own child {}", call.arg(0), call.arg(1));
    }
}

// Makes the same test as set_parent but moves nothing, so a script can ask beforehand whether the
// move would be refused.
void check_parentage(Call& call, Slice& slice, Slice& parent) {
    call.answer_truth(VerifySliceLineage(&slice, &parent));
}

// Attaching the slice anew to the parent it already has is what moves it among its siblings.
// slice_to_back goes the other way and puts it before the first child.
void slice_to_front(Call&, Slice& slice) {
    SetSliceParent(&slice, slice.parent);
}

void slice_to_back(Call&, Slice& slice) {
    // The first child is read through the parent, so there must be one. A slice that has a parent
    // is itself among the children, so that first child exists.
    if (slice.parent != nullptr) {
        InsertSiblingSlice(slice.parent->first_child, &slice);
    } else {
        debug("slice to back: null parent");
    }
}

void y_sort_children(Call&, Slice& slice) {
    YSortChildSlices(&slice);
}

// Sorting happens only on request: "set sort order" and "set slice y" store their number and leave
// the children in the order they had.
void sort_children(Call& call, Slice& slice) {
    CustomSortChildSlices(&slice, call.flag(1));
}

// An index outside the extra array gives no answer, and set_slice_extra ignores it in the same
// way.
void get_slice_extra(Call& call, Slice& slice) {
    if (is_index_of(slice.extra, call.arg(1))) call.answer(slice.extra[call.arg(1)]);
}

void set_slice_extra(Call& call, Slice& slice) {
    if (is_index_of(slice.extra, call.arg(1))) slice.extra[call.arg(1)] = call.arg(2);
}

// Collisions.

void slice_collide_point(Call& call, Slice& slice) {
    // The point is compared with the slice's place on the screen, which has to be brought up to
    // date first in case the slice or a parent has moved.
    RefreshSliceScreenPos(&slice);
    call.answer_truth(SliceCollidePoint(&slice, call.arg(1), call.arg(2)));
}

void slice_collide(Call& call, Slice& a, Slice& b) {
    call.answer_truth(SliceCollide(&a, &b));
}

// The order of the handles counts: the first is the slice that should enclose, the second the one
// that should lie within.
void slice_contains(Call& call, Slice& outer, Slice& inner) {
    call.answer_truth(SliceContains(&outer, &inner));
}

// The script names the slice to move first and the bounds second, while SliceClamp wants the
// bounds first. Swapping them here would move the wrong slice.
void clamp_slice(Call&, Slice& moved, Slice& bounds) {
    SliceClamp(&bounds, &moved);
}

// Two numbers, 325 and 417, lead to the same visibility setter. "place sprite" takes slices of any
// type in spite of its name, since on_slice doesn't look at the type.
constexpr Command commands[] = {
    {324, "place sprite", on_slice<place_slice>},
    {348, "slice x", get<&Slice::x>},
    {349, "slice y", get<&Slice::y>},
    {350, "set slice x", set<&Slice::x>},
    {351, "set slice y", set<&Slice::y>},
    {352, "slice width", get<&Slice::width>},
    {353, "slice height", get<&Slice::height>},
    {372, "set slice width", resize<&Slice::width>},
    {373, "set slice height", resize<&Slice::height>},
    {325, "set slice visible", set<&Slice::visible>},
    {417, "set slice visible", set<&Slice::visible>},
    {418, "get slice visible", get<&Slice::visible>},
    {367, "slice screen x", on_slice<slice_screen_x>},
    {368, "slice screen y", on_slice<slice_screen_y>},
    {419, "slice edge x", on_slice<slice_edge_x>},
    {420, "slice edge y", on_slice<slice_edge_y>},

    {354, "set horiz align", set<&Slice::horizontal_align>},
    {355, "set vert align", set<&Slice::vertical_align>},
    {356, "set horiz anchor", set<&Slice::horizontal_anchor>},
    {357, "set vert anchor", set<&Slice::vertical_anchor>},
    {392, "set top padding", set<&Slice::top_padding>},
    {393, "get top padding", get<&Slice::top_padding>},
    {394, "set left padding", set<&Slice::left_padding>},
    {395, "get left padding", get<&Slice::left_padding>},
    {396, "set bottom padding", set<&Slice::bottom_padding>},
    {397, "get bottom padding", get<&Slice::bottom_padding>},
    {398, "set right padding", set<&Slice::right_padding>},
    {399, "get right padding", get<&Slice::right_padding>},
    {400, "fill parent", fill_parent},
    {401, "is filling parent", get<&Slice::fill>},

    {360, "sprite layer", [](Call& call) { call.answer(find_plotslice_handle(ScriptLayerSlice)); }},
    {364, "create container", [](Call& call) { create_sized_slice(call, SliceType::Container); }},
    {369, "slice is container", slice_is<SliceType::Container>},
    {361, "free slice", on_slice<free_slice>},
    {362, "first child", follow<&Slice::first_child>},
    {404, "last child", follow<&Slice::last_child>},
    {363, "next sibling", follow<&Slice::next_sibling>},
    {408, "previous sibling", follow<&Slice::previous_sibling>},
    {365, "set parent", on_two_slices<set_parent>},
    {366, "check parentage", on_two_slices<check_parentage>},
    {402, "slice to front", on_slice<slice_to_front>},
    {403, "slice to back", on_slice<slice_to_back>},
    {405, "y sort children", on_slice<y_sort_children>},
    {406, "set sort order", set<&Slice::sort_order>},
    {409, "get sort order", get<&Slice::sort_order>},
    {407, "sort children", on_slice<sort_children>},
    {410, "get slice extra", on_slice<get_slice_extra>},
    {411, "set slice extra", on_slice<set_slice_extra>},

    {384, "slice collide point", on_slice<slice_collide_point>},
    {385, "slice collide", on_two_slices<slice_collide>},
    {386, "slice contains", on_two_slices<slice_contains>},
    {387, "clamp slice", on_two_slices<clamp_slice>},
};

}  // namespace

const CommandTable slice_commands = commands;

}  // namespace mirabolt
