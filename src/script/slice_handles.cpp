/*
 * Keeps the table through which scripts reach slices, and guards the work they ask for. A handle
 * from a script passes through valid_plotslice, and the stricter checks add tests of type, data or
 * resizing on top. A refusal is logged where it is found and travels on as null, so callers simply
 * stop. Creating slices and setting text are also held to limits, and going past one raises a
 * script error instead.
 */
#include "script/slice_handles.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "gamedata/text_utilities.h"
#include "script/errors.h"
#include "script/interpreter.h"
#include "slices/slice_tree.h"

namespace mirabolt {
namespace {

constexpr int table_growth = 32;

// One past the table when it is full.
int lowest_free_handle() {
    // A deleted slice leaves a null entry, so its number is given out again. With no null entry
    // the search stops at the end, and a full table of 64 yields 65.
    const auto entry = std::ranges::find(plotslice_table, nullptr, &SliceRef::get);
    return static_cast<int>(entry - plotslice_table.begin()) + 1;
}

Slice* refuse_handle(int handle, std::string_view command, std::string_view complaint) {
    debug("{}: slice handle {} {}", command, handle, complaint);
    return nullptr;
}

Slice* valid_slice_of_type(int handle, std::string_view command, SliceType type, std::string_view complaint) {
    Slice* slice = valid_plotslice(handle, command);
    // Null passes straight through because valid_plotslice has already logged it; only a slice of
    // the wrong type gets the complaint here.
    return slice == nullptr || slice->type == type ? slice : refuse_handle(handle, command, complaint);
}

Slice* valid_wrapping_text(Slice* slice, int handle, std::string_view command) {
    const TextSliceData* text = TextSliceDataOf(slice);
    if (text == nullptr) {
        debug("sanity check fail, text slice {} has null data", handle);
    } else if (!text->wrap) {
        debug("{}: text slice handle {} cannot be resized unless wrap is enabled", command, handle);
    }
    // Both failures were logged above, each with its own reason, and end as null here.
    return text != nullptr && text->wrap ? slice : nullptr;
}

// The excepted slice is left out because its present text is about to be replaced and should not
// count against the new one. Only slices with handles are counted. The sum is 64 bits wide, so
// adding up many texts cannot overflow it.
std::int64_t characters_in_slices_other_than(const Slice& excepted) {
    std::int64_t total = 0;
    for (Slice* slice : plotslice_table) {
        const TextSliceData* text = TextSliceDataOf(slice);
        if (text != nullptr && slice != &excepted) total += size_of(text->text);
    }
    return total;
}

std::string sprite_context(std::string_view operation, SpriteType type) {
    return fmt::format("{}/{}", operation, sprite_types[type].name);
}

bool check_sprite_number(SpriteType type, int picture, std::string_view context) {
    // Both ends are included: picture 0 and the last one pass.
    return check_arg_range(picture, 0, last_sprite_number(type), context, "sprite number");
}

}  // namespace

void init_plotslice_table() {
    // Also brings a grown table back to its first size, whereas clear_plotslice_handles empties
    // the entries and keeps the size.
    plotslice_table.assign(first_plotslice_table_size, {});
}

void clear_plotslice_handles() {
    std::ranges::fill(plotslice_table, SliceRef());
}

int new_plotslice_handle(Slice& slice) {
    const int handle = lowest_free_handle();
    // Handle 65 in a table of 64 grows it to 96, leaving 31 null entries for the next slices. The
    // handle is at most one past the end, so one growth is enough.
    if (handle > size_of(plotslice_table)) plotslice_table.resize(plotslice_table.size() + table_growth);
    plotslice_table[handle - 1] = &slice;
    // The slice remembers its handle so that find_plotslice_handle need not search the table.
    slice.script_handle = handle;
    return handle;
}

int find_plotslice_handle(Slice* slice) {
    if (slice == nullptr) return 0;
    // The table may have been cleared since the slice was given its handle.
    const int entry = slice->script_handle - 1;
    // The remembered number counts only if the table agrees. If a slice remembers 5 but entry 4 is
    // now null or holds another slice, it gets a new handle. A remembered 0 gives entry -1, which
    // is no index, and leads to a new handle too.
    const bool has_handle = is_index_of(plotslice_table, entry) && plotslice_table[entry] == slice;
    return has_handle ? slice->script_handle : new_plotslice_handle(*slice);
}

Slice* valid_plotslice(int handle, std::string_view command) {
    // The range is tested before the table is read, so 0, negative and too large handles from a
    // script end here.
    if (!in_range(handle, 1, size_of(plotslice_table))) {
        debug("{}: invalid slice handle {}", command, handle);
        return nullptr;
    }
    Slice* slice = plotslice_table[handle - 1];
    // A null entry within the table is reported as deleted.
    return slice != nullptr ? slice : refuse_handle(handle, command, "has already been deleted");
}

Slice* valid_spriteslice(int handle, std::string_view command) {
    Slice* slice = valid_slice_of_type(handle, command, SliceType::Sprite, "is not a sprite");
    // The type is tested first, then the data; whichever test fails has logged its own reason.
    return slice != nullptr && valid_spriteslice_dat(slice) ? slice : nullptr;
}

Slice* valid_rectslice(int handle, std::string_view command) {
    return valid_slice_of_type(handle, command, SliceType::Rectangle, "is not a rect");
}

Slice* valid_textslice(int handle, std::string_view command) {
    Slice* slice = valid_slice_of_type(handle, command, SliceType::Text, "is not text");
    // A null slice was logged by the type check, so it leaves here without a second message.
    if (slice == nullptr || TextSliceDataOf(slice) != nullptr) return slice;
    debug("{}: text slice handle {} has null data", command, handle);
    return nullptr;
}

Slice* valid_resizeable_slice(int handle, std::string_view command, bool fill_allowed) {
    Slice* slice = valid_plotslice(handle, command);
    if (slice == nullptr) return nullptr;
    switch (slice->type) {
    case SliceType::Container:
    case SliceType::Rectangle:
        // A slice that fills its parent is accepted only when the caller passes fill_allowed. That
        // flag has no bearing on text, which depends on wrapping alone.
        if (fill_allowed || !slice->fill) return slice;
        return refuse_handle(handle, command, "cannot be resized while filling parent");
    case SliceType::Text: return valid_wrapping_text(slice, handle, command);
    default: return refuse_handle(handle, command, "is not resizeable");
    }
}

bool valid_spriteslice_dat(const Slice* slice) {
    if (slice == nullptr) {
        debug("null slice ptr in valid_spriteslice_dat");
        return false;
    }
    // Holding std::monostate means that the slice has no data of its own type.
    if (!std::holds_alternative<std::monostate>(slice->data)) return true;
    debug("{} handle {} has null dat pointer", SliceTypeNameOf(*slice), command_args[0]);
    return false;
}

Slice* new_script_slice(SliceType type) {
    // The limit is tested before creation: with 99,999 in use one more is made, with 100,000 none.
    // Callers must expect null.
    if (slices_in_use() < most_script_slices) return NewSliceByType(type, ScriptLayerSlice);
    Scripterr("Out of memory: there may be at most {} slices", most_script_slices);
    return nullptr;
}

void set_script_slice_text(Slice& slice, const std::string& text) {
    // Every slice there can be could hold a text this short, so the usual ones need no counting.
    const bool is_short = size_of(text) <= most_slice_characters / most_script_slices;
    // Short means up to 167 characters (16,777,216 / 100,000, rounded down), which spares a walk
    // through the whole table. A text of 200 is counted, and fits if the others hold at most
    // 16,777,016. On refusal the slice keeps its old text.
    if (is_short || characters_in_slices_other_than(slice) + size_of(text) <= most_slice_characters) {
        ChangeTextSlice(&slice, {.text = text});
    } else {
        Scripterr("Out of memory: slices may hold at most {} characters", most_slice_characters);
    }
}

int load_sprite_plotslice(SpriteType type, int picture, int palette) {
    // Checked before the slice is made, so a bad picture leaves no unused sprite behind.
    if (!check_sprite_number(type, picture, sprite_context("load_sprite_plotslice", type))) return 0;
    Slice* sprite = new_script_slice(SliceType::Sprite);
    if (sprite == nullptr) return 0;
    ChangeSpriteSlice(sprite, {.type = type, .picture = picture, .palette = palette});
    return new_plotslice_handle(*sprite);
}

void change_sprite_plotslice(int handle, SpriteType type, int picture, SpriteSliceChange rest) {
    const std::string context = sprite_context("change_sprite_plotslice", type);
    Slice* slice = valid_plotslice(handle, context);
    if (slice == nullptr || !check_sprite_number(type, picture, context)) return;
    // The type and picture that were just checked replace whatever `rest` held in those fields.
    rest.type = type;
    rest.picture = picture;
    ChangeSpriteSlice(slice, rest);
}

void change_rect_plotslice(int handle, const RectangleSliceChange& change) {
    Slice* slice = valid_plotslice(handle, "change_rect_plotslice");
    if (slice == nullptr) return;
    if (slice->type == SliceType::Rectangle) {
        ChangeRectangleSlice(slice, change);
    } else {
        debug("change_rect_plotslice: {} is not a rect", SliceTypeNameOf(*slice));
    }
}

}  // namespace mirabolt
