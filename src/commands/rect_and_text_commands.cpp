// The commands that put boxes and free text on the screen as slices.

#include "commands/arguments.h"
#include "commands/families.h"
#include "commands/slice_arguments.h"

namespace mirabolt {
namespace {

// The colour is read from argument 1, after the handle, in rectangle and text setters alike.
// Outside 0..palette_size - 1 the result is empty, and the callers then change nothing.
std::optional<int> check_colour_arg(const Call& call, std::string_view what) {
    return call.arg_in(1, 0, palette_size - 1, what);
}

// The place of the argument varies: 2 in create_rect, after the width and height, and 1 in the
// setters. The range begins at no_box_style, so a script may ask for no style or no border and
// still pass the check.
std::optional<int> check_style_arg(const Call& call, int n, std::string_view what) {
    return call.arg_in(n, no_box_style, box_style_count - 1, what);
}

// Rectangles. Their setters check the value before the handle.

void create_rect(Call& call) {
    // The handle is answered in here, before the style is looked at. A bad style therefore still
    // leaves the script with a rectangle, in its default look.
    Slice* slice = create_sized_slice(call, SliceType::Rectangle);
    if (slice == nullptr) return;
    if (const auto style = check_style_arg(call, 2, "style")) {
        // The border is switched off in the same change as the style, so it has to be asked for
        // with "set rect border" afterwards.
        ChangeRectangleSlice(slice, {.style = style, .border = no_box_style});
    }
}

// Null unless the handle names a rectangle, so callers must test the result before they read from
// it.
const RectangleSliceData* check_rect_arg(const Call& call) {
    return RectangleSliceDataOf(valid_rectslice(call.arg(0), call.name()));
}

// The member to read is a template argument, which makes each use in the table a plain function of
// the type that Command holds. Only int members fit.
template <int RectangleSliceData::*field>
void get_rect(Call& call) {
    if (const RectangleSliceData* rectangle = check_rect_arg(call)) call.answer(rectangle->*field);
}

// Kept apart from get_rect because the flag is answered through answer_negative_truth and not as a
// plain number.
void get_rect_trans(Call& call) {
    if (const RectangleSliceData* rectangle = check_rect_arg(call)) {
        call.answer_negative_truth(rectangle->translucent);
    }
}

// Only the style is named in the change. The border, the colours and the translucency keep the
// defaults of the change struct, as they do in the setters below for whatever those don't name.
void set_rect_style(Call& call) {
    if (const auto style = check_style_arg(call, 1, "style")) {
        change_rect_plotslice(call.arg(0), {.style = style});
    }
}

void set_rect_border(Call& call) {
    if (const auto style = check_style_arg(call, 1, "border")) {
        change_rect_plotslice(call.arg(0), {.border = style});
    }
}

void set_rect_fgcol(Call& call) {
    if (const auto colour = check_colour_arg(call, "fgcol")) {
        change_rect_plotslice(call.arg(0), {.fg = colour});
    }
}

void set_rect_bgcol(Call& call) {
    if (const auto colour = check_colour_arg(call, "bgcol")) {
        change_rect_plotslice(call.arg(0), {.bg = colour});
    }
}

// The value needs no range check here, since slice_flag_change turns whatever number the script
// gave into a change of the flag.
void set_rect_trans(Call& call) {
    change_rect_plotslice(call.arg(0), {.translucent = slice_flag_change(call.arg(1))});
}

// Texts. Their setters check the handle first.

void create_text(Call& call) {
    // Takes no arguments: the text, its colours and its flags come from later commands. If no
    // slice could be made, nothing is answered.
    if (Slice* slice = new_script_slice(SliceType::Text)) call.answer(new_plotslice_handle(*slice));
}

// Turns a function that wants a text slice into a command. The handle is checked once, here, so
// the functions passed in get a reference and need no null test of their own.
template <void (*act)(Call&, Slice&)>
void on_text(Call& call) {
    if (Slice* slice = valid_textslice(call.arg(0), call.name())) act(call, *slice);
}

// Reads through TextSliceDataOf without a test, which holds only because on_text has let nothing
// but text slices through. Don't put it in the table without that wrapper.
template <auto field>
void get_text(Call& call, Slice& slice) {
    call.answer(TextSliceDataOf(&slice)->*field);
}

// A string argument that fails its check leaves the old text standing.
void set_slice_text(Call& call, Slice& slice) {
    if (const ScriptString* string = check_string_arg(call, 1)) set_script_slice_text(slice, string->text);
}

void set_text_color(Call& call, Slice& slice) {
    if (const auto colour = check_colour_arg(call, "color")) ChangeTextSlice(&slice, {.colour = colour});
}

void set_text_bg(Call& call, Slice& slice) {
    if (const auto colour = check_colour_arg(call, "color")) ChangeTextSlice(&slice, {.background = colour});
}

void set_wrap(Call& call, Slice& slice) {
    ChangeTextSlice(&slice, {.wrap = slice_flag_change(call.arg(1))});
}

void set_outline(Call& call, Slice& slice) {
    ChangeTextSlice(&slice, {.outline = slice_flag_change(call.arg(1))});
}

// The wrappers nest at compile time: on_text<get_text<&TextSliceData::wrap>> is one ordinary
// function, so the table can be constexpr. Rectangle entries go in without a wrapper because they
// check their own handles.
constexpr Command commands[] = {
    {370, "create rect", create_rect},
    {371, "slice is rect", slice_is<SliceType::Rectangle>},
    {374, "get rect style", get_rect<&RectangleSliceData::style>},
    {375, "set rect style", set_rect_style},
    {376, "get rect fgcol", get_rect<&RectangleSliceData::fg>},
    {377, "set rect fgcol", set_rect_fgcol},
    {378, "get rect bgcol", get_rect<&RectangleSliceData::bg>},
    {379, "set rect bgcol", set_rect_bgcol},
    {380, "get rect border", get_rect<&RectangleSliceData::border>},
    {381, "set rect border", set_rect_border},
    {382, "get rect trans", get_rect_trans},
    {383, "set rect trans", set_rect_trans},

    {421, "create text", create_text},
    {427, "slice is text", slice_is<SliceType::Text>},
    {422, "set slice text", on_text<set_slice_text>},
    {423, "get text color", on_text<get_text<&TextSliceData::colour>>},
    {424, "set text color", on_text<set_text_color>},
    {428, "get text bg", on_text<get_text<&TextSliceData::background>>},
    {429, "set text bg", on_text<set_text_bg>},
    {425, "get wrap", on_text<get_text<&TextSliceData::wrap>>},
    {426, "set wrap", on_text<set_wrap>},
    {430, "get outline", on_text<get_text<&TextSliceData::outline>>},
    {431, "set outline", on_text<set_outline>},
};

}  // namespace

const CommandTable rect_and_text_commands = commands;

}  // namespace mirabolt
