// Typing a text on the keyboard, a frame at a time.
#pragma once

#include <string>

namespace mirabolt {

// Deletes one character at most and adds one at most. True when the text changed.
bool type_into_string(std::string& text, int max_length);

}  // namespace mirabolt
