// The scrolling text on the visible page through which the upgrade tells what it is doing.
#pragma once

#include <string_view>

#include "engine/graphics/pages.h"

namespace mirabolt {

struct UpgradeConsole {
    int x = 0;  // of the next character
    int y = 0;
    int top = 0;
    int bottom = last_page_row;
    int colour = 0;          // of the background
    bool announced = false;  // this game has had its first message
};

inline UpgradeConsole upgrade_console;

// Clears the rows and starts again at the top one.
void console_reset(int top, int bottom, int colour);
void console_print(std::string_view text);
void console_print_line(std::string_view text);

// To the console and the debug log. The first message of a game opens the console.
void rpgfix_log(std::string_view text);

}  // namespace mirabolt
