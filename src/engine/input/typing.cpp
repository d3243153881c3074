/*
 * Turns the key presses of the latched frame into characters and edits a string with them. The
 * characters come from a table indexed by scancode and built at compile time.
 */
#include "engine/input/typing.h"

#include <array>
#include <string_view>

#include "engine/base/numbers.h"
#include "engine/input/keyboard.h"

namespace mirabolt {
namespace {

// Both are 0 for a key that types nothing.
struct KeyCharacters {
    char plain = 0;
    char shifted = 0;
};

// By scancode, which run along each row of the keyboard.
constexpr auto build_key_char_table() {
    std::array<KeyCharacters, to_int(Key::Slash) + 1> table;
    const auto add_row = [&](Key first, std::string_view plain, std::string_view shifted) {
        // Place in the string is distance from the first key: i = 2 in the Q row puts 'e' and 'E'
        // at Q + 2. The length of `plain` rules the loop, so `shifted` must be as long.
        for (int i = 0; i < size_of(plain); ++i) table[to_int(first) + i] = {plain[i], shifted[i]};
    };
    add_row(Key::Digit1, "1234567890-=", "!@#$%^&*()_+");
    add_row(Key::Q, "qwertyuiop[]", "QWERTYUIOP{}");
    add_row(Key::A, "asdfghjkl;'`", "ASDFGHJKL:\"~");
    add_row(Key::Backslash, "\\zxcvbnm,./", "|ZXCVBNM<>?");
    return table;
}

constexpr auto key_char_table = build_key_char_table();

}  // namespace

bool shift_down() {
    return key_down(Key::LeftShift) || key_down(Key::RightShift);
}

std::optional<char> typed_character(bool shift) {
    for (int scancode = 0; scancode < size_of(key_char_table); ++scancode) {
        const char character = shift ? key_char_table[scancode].shifted : key_char_table[scancode].plain;
        // Keys that type nothing are passed over before their state is asked.
        if (character != 0 && key_pressed(static_cast<Key>(scancode))) return character;
    }
    return std::nullopt;
}

bool type_into_string(std::string& text, int max_length) {
    const std::string before = text;
    // Deleting comes before the length test, so Backspace and a letter in one frame can replace
    // the last character of a full text.
    if (key_pressed(Key::Backspace) && !text.empty()) text.pop_back();
    if (size_of(text) < max_length) {
        const bool shift = shift_down();
        if (const auto character = key_pressed(Key::Space) ? ' ' : typed_character(shift)) text += *character;
    }
    // Deleting an "a" and typing another in the same frame counts as no change.
    return text != before;
}

}  // namespace mirabolt
