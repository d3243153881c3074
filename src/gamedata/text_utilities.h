// Small operations on texts and numbers that scripts, menus and the battle share. None needs the state of
// a game in play: embed codes, play-time texts and the table of typed characters belong to world/.
#pragma once

#include <string>
#include <string_view>

namespace mirabolt {

// %H, %M and %S are two digits, 00..59 (the hours too); %h, %m and %s are totals; %% is a percent sign.
std::string format_seconds(int seconds, std::string_view format);

// Logs "context: invalid what value" when the value is outside min..max.
bool check_arg_range(int value, int min, int max, std::string_view context, std::string_view what);

// The text stands for -1.
std::string number_or_text(int n, std::string_view text);

// Cut to `length`, then filled up to at least that.
std::string pad_text(std::string_view text, std::string_view fill, int length);

// Leading blanks, perhaps a minus, then digits only; anything else gives the fallback.
int text_to_int(std::string_view text, int fallback);

// \n, \r, \t, \\ and three-digit decimal codes.
std::string decode_backslash_codes(std::string_view text);
std::string escape_backslash_codes(std::string_view text);

}  // namespace mirabolt
