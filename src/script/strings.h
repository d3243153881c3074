// The 32 registers in which scripts hold text, and can show it over the map.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum_array.h"

namespace mirabolt {

// Scripts may also set bits 2..15, which mean nothing.
enum class StringFlag { Shown = 0, PlainFont = 1 };

struct ScriptString {
    std::string text;
    int x = 0;
    int y = 0;
    int foreground = 15;
    int background = 0;  // for the plain font only
    Flags<StringFlag> flags;
};

constexpr int string_register_count = 32;
inline std::array<ScriptString, string_register_count> string_registers;

void clear_script_strings();

// Gives every register, and the plain font, the text colour of the interface.
void reset_string_colors();

// Logs, under the caller's name, a number that is no register.
bool check_string_arg(int id, std::string_view caller);

// The ways for a script to make a text longer. Past this length it is taken to be running away: it gets a
// script error and the text stays as it was.
constexpr int longest_script_string = 1 << 20;
void set_script_string(ScriptString& string, std::string text);
void append_script_string(ScriptString& string, std::string_view text);

// The text `offset` words into the running script's string table. Nothing when the script has no table,
// or the text does not lie within the script.
std::optional<std::string> script_table_string(int offset);

// Draws the registers that are shown onto the drawing page.
void draw_script_strings();

}  // namespace mirabolt
