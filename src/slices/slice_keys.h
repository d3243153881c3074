// One list of a record's keys serves both writing and reading a slice file:
//
//     void describe_keys(auto& keys, auto& text) {
//         keys.number("col", text.colour, 0);
//         keys.flag("wrap", text.wrap, false);
//     }
//
// The last argument is the usual value, which is not written.
#pragma once

#include "slices/slice_file.h"
#include "slices/slice_routines.h"

namespace mirabolt {

struct SliceKeyWriter {
    SliceFileWrite& writer;

    template <class Number>
    void number(std::string_view name, Number field, int usual) {
        SliceFileWriteInt(writer, name, static_cast<int>(field), usual);
    }
    void flag(std::string_view name, bool field, bool usual) {
        SliceFileWriteBool(writer, name, field, usual);
    }
    void text(std::string_view name, std::string_view field) {
        SliceFileWriteString(writer, name, field, Quoting::Quoted, "");
    }
};

// Sets the one field that `key` names.
struct SliceKeyReader {
    const SliceKey& key;
    KeyUse use = KeyUse::Unknown;

    template <class Number>
    void number(std::string_view name, Number& field, int /*usual*/) {
        if (name != key.name) return;
        field = static_cast<Number>(key.number);
        use = KeyUse::Number;
    }
    void flag(std::string_view name, bool& field, bool usual) { number(name, field, usual); }
    void text(std::string_view name, std::string& field) {
        if (name != key.name) return;
        field = StripQuotes(key.text);
        use = KeyUse::Text;
    }
};

// The keys that every slice has, whatever its type.
void describe_common_keys(auto& keys, auto& slice) {
    keys.number("x", slice.x, 0);
    keys.number("y", slice.y, 0);
    keys.number("w", slice.width, 0);
    keys.number("h", slice.height, 0);
    keys.flag("vis", slice.visible, true);
    keys.number("alh", slice.horizontal_align, 0);
    keys.number("alv", slice.vertical_align, 0);
    keys.number("anh", slice.horizontal_anchor, 0);
    keys.number("anv", slice.vertical_anchor, 0);
    keys.number("padt", slice.top_padding, 0);
    keys.number("padl", slice.left_padding, 0);
    keys.number("padr", slice.right_padding, 0);
    keys.number("padb", slice.bottom_padding, 0);
    keys.flag("fill", slice.fill, false);
}

}  // namespace mirabolt
