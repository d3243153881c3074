// Text helpers. A text is a string of bytes: case and blanks mean ASCII only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirabolt {

std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);
std::string_view trim_blanks(std::string_view text);
std::string_view trim_trailing_blanks(std::string_view text);

// Breaks the text into lines of at most `width` characters, at blanks where it can, joined by the
// separator. A width below 1 counts as 1.
std::string word_wrap(std::string_view text, int width, char separator = '\n');

// Always at least one piece.
std::vector<std::string> split_string(std::string_view text, char separator = '\n');

// The width of the longest line in the 8-pixel font.
int text_width_px(std::string_view text);

void string_array_append(std::vector<std::string>& array, std::string_view text);
std::string string_copy(std::string_view text);

// Puts a backslash before each character that occurs in `set`.
std::string escape_chars(std::string_view text, std::string_view set);

std::string text_by_sign(int n, std::string_view negative, std::string_view zero, std::string_view positive);
std::string number_or_default_text(int n, std::string_view default_text, int offset);

// The "spaced" forms have a blank where a negative number has its sign.
std::string int_text_plain(int value);
std::string int_text_spaced(int value);
std::string double_text_spaced(double value);
std::string single_text_spaced(float value);

// "?" is any one character. "*" is one or more, or any rest at the end of the mask. The empty mask
// matches every name. Case matters.
bool wildcard_match(std::string_view name, std::string_view mask);

}  // namespace mirabolt
