// The command line: options for the window, requests for help, and the names among which the game is sought.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace mirabolt {

struct CommandLine {
    // Eight at most.
    std::vector<std::string> positional_args;

    // Help or version text that was asked for, to be shown in place of a game.
    std::string console_text;

    int arg_count() const { return static_cast<int>(positional_args.size()); }
    // Counts from 1; empty past the last.
    std::string arg_value(int n) const { return n >= 1 && n <= arg_count() ? positional_args[n - 1] : ""; }
};

// `words` lacks the program's own name. The window options take effect at once.
CommandLine parse_command_line(std::span<const std::string> words);

// Prints the text, or shows it in a window when standard output leads nowhere, and ends the program.
[[noreturn]] void show_console_text(const std::string& text);

}  // namespace mirabolt
