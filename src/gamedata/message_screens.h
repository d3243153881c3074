// Messages that stop everything until a key is pressed.
#pragma once

#include <string_view>

namespace mirabolt {

// What `show_fatal_error` shows. Esc ends the program; any other key returns.
void fatal_error_screen(std::string_view text);

// One line in the middle of the screen, and in the log.
void debug_message_box(std::string_view text);

// As many lines as it takes, at the top of the screen.
void show_message_box(std::string_view text);

}  // namespace mirabolt
