// Typing a text on the keyboard, a frame at a time.
#pragma once

#include <optional>
#include <string>

namespace mirabolt {

// Either of the two.
bool shift_down();

// The character of the lowest key pressed in this frame. Space is not among them.
std::optional<char> typed_character(bool shift);

// Deletes one character at most and adds one at most. True when the text changed.
bool type_into_string(std::string& text, int max_length);

}  // namespace mirabolt
