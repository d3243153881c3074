/*
 * Sorts the words of the command line into options, their numbers and positional arguments.
 * parse_command_line takes words off the front of a span and lends that span to take_number, so an
 * option's number is gone before the loop goes on. Window settings go straight to the gfx
 * functions. Version and help texts gather in console_text, which show_console_text can later
 * print.
 */
#include "gameloop/command_line.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/backend/gfx.h"
#include "engine/backend/window_options.h"
#include "engine/base/ending.h"
#include "engine/base/records.h"
#include "engine/graphics/text_drawing.h"
#include "gameloop/version.h"

namespace mirabolt {
namespace {

constexpr int most_positional_args = 8;

enum class Option { Unknown, Windowed, FullScreen, Version, Help, Smooth, Zoom, Border, Depth };

struct OptionNames {
    std::string_view letter;
    std::string_view word;
    Option option;
};

constexpr OptionNames known_options[] = {
    {"w", "windowed", Option::Windowed}, {"f", "fullscreen", Option::FullScreen},
    {"v", "version", Option::Version},   {"?", "help", Option::Help},
    {"s", "smooth", Option::Smooth},     {"z", "zoom", Option::Zoom},
    {"b", "border", Option::Border},     {"d", "depth", Option::Depth},
};

// Names are compared whole and with their case, after the prefix is cut off, so "-w", "--w" and
// "/windowed" mean the same.
Option option_named(std::string_view name) {
    for (const OptionNames& known : known_options) {
        if (name == known.letter || name == known.word) return known.option;
    }
    return Option::Unknown;
}

// Nothing for a positional argument. "/" starts absolute paths too, so only a known name makes it an option.
std::optional<Option> option_of(std::string_view word) {
    if (word.starts_with("--")) return option_named(word.substr(2));
    // The word must not be empty, or substr throws; the loop in parse_command_line stops before
    // such a word.
    const Option option = option_named(word.substr(1));
    // "-x" is an unknown option, while "/home/quest.rpg" is positional and "/f" asks for full
    // screen.
    if (word.starts_with('-') || (word.starts_with('/') && option != Option::Unknown)) return option;
    return std::nullopt;
}

// Takes the next word if it starts with a digit. An empty one is taken too, and is no number.
std::optional<int> take_number(std::span<const std::string>& words) {
    if (words.empty()) return std::nullopt;
    const std::string& word = words.front();
    // A word such as "-2" stays in the list and is read as an option next.
    if (!word.empty() && (word[0] < '0' || word[0] > '9')) return std::nullopt;
    words = words.subspan(1);
    if (word.empty()) return std::nullopt;
    int number = 0;  // and stays so if the word is too large, which no option accepts either
    // Reads only the leading digits, so "2x" gives 2.
    std::from_chars(word.data(), word.data() + word.size(), number);
    return number;
}

void take_window_option(std::string_view name, std::span<const std::string>& words) {
    // Without a number the option changes nothing.
    if (const std::optional<int> number = take_number(words)) gfx_set_option(name, *number);
}

std::string help_text() {
    return "-? -help            Display this help screen\r\n"
           "-v -version         Show version and build info\r\n"
           "-f -fullscreen      Start in full-screen mode if possible\r\n"
           "-w -windowed        Start in windowed mode (default)\r\n" +
           gfx_option_help() + "\r\n";
}

// A terminal, a pipe or a file. A program started from a desktop often has the null device, or nothing.
bool has_text_console() {
    struct stat output {};
    // A pipe or file is no character device and passes at once. The null device is one, as a
    // terminal is, and isatty tells them apart. If standard output is closed, fstat fails.
    return ::fstat(STDOUT_FILENO, &output) == 0 && (!S_ISCHR(output.st_mode) || ::isatty(STDOUT_FILENO) != 0);
}

void show_text_window(const std::string& text) {
    FontData font{};
    copy_default_font(font);
    gfx_show_text_window(text, bytes_from_words(font));
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string> words) {
    CommandLine line;
    // An empty word ends the parsing, and what follows it is ignored. One right after "-zoom"
    // doesn't, because take_number has removed it.
    while (!words.empty() && !words.front().empty()) {
        const std::string& word = words.front();
        words = words.subspan(1);
        const std::optional<Option> option = option_of(word);
        if (!option) {
            // Words past the limit are dropped without a message.
            if (line.arg_count() < most_positional_args) line.positional_args.push_back(word);
            continue;
        }
        switch (*option) {
        case Option::Windowed: gfx_set_windowed(true); break;
        case Option::FullScreen: gfx_set_windowed(false); break;
        // Texts are appended, so "-v -?" shows the version and then the help.
        case Option::Version: line.console_text += version_text(); break;
        case Option::Help: line.console_text += help_text(); break;
        // Takes no number: in "-smooth 2" the 2 becomes a positional argument.
        case Option::Smooth: gfx_set_option("smooth", 1); break;
        case Option::Zoom: take_window_option("zoom", words); break;
        case Option::Border: take_window_option("border", words); break;
        case Option::Depth: take_window_option("depth", words); break;
        // The number of an unknown option is thrown away, so that "-foo 3" does not leave "3"
        // among the names of games.
        case Option::Unknown: take_number(words); break;
        }
    }
    return line;
}

void show_console_text(const std::string& text) {
    if (has_text_console()) {
        std::fputs(text.c_str(), stdout);
        // Flushed here, so the text is out before exit_program runs, however that ends the
        // process.
        std::fflush(stdout);
    } else {
        show_text_window(text);
    }
    exit_program(false);
}

}  // namespace mirabolt
