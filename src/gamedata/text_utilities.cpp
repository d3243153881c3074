/*
 * Turns seconds into clock text, digits into ints, and special characters into backslash codes and
 * back. Decoding feeds `BackslashDecoder` one character at a time, and its numeric codes go
 * through `text_to_int`. Bad codes and arguments out of range are logged, while text that is no
 * number gives the caller's fallback.
 */
#include "gamedata/text_utilities.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "engine/base/numbers.h"

namespace mirabolt {
namespace {

// The characters that have a letter of their own after a backslash, and those letters.
constexpr std::string_view named_characters = "\n\r\t\\";
// Paired by position with `named_characters`, as an index found in one is used in the other: both
// need the same length and order.
constexpr std::string_view code_letters = "nrt\\";

constexpr bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

// Capitals give two-digit clock parts and small letters whole totals: at 3725 seconds, M is 02 but
// m is 62.
std::string time_code_text(char code, int seconds) {
    switch (code) {
    case 'H': return fmt::format("{:02}", seconds / 3600 % 60);
    case 'M': return fmt::format("{:02}", seconds / 60 % 60);
    case 'S': return fmt::format("{:02}", seconds % 60);
    case 'h': return std::to_string(seconds / 3600);
    case 'm': return std::to_string(seconds / 60);
    case 's': return std::to_string(seconds);
    case '%': return "%";
    default: return "";
    }
}

// Takes one character at a time.
class BackslashDecoder {
public:
    enum class Mode { Plain = 0, AfterBackslash = 1, InNumber = 2 };

    // False when the character spoils a numeric code.
    bool take(char character) {
        // The mode falls back to `Plain` before the handler runs, so a handler sets it only when
        // the code goes on.
        switch (std::exchange(mode, Mode::Plain)) {
        case Mode::Plain: take_plain(character); return true;
        case Mode::AfterBackslash: take_code_letter(character); return true;
        case Mode::InNumber: return take_digit(character);
        }
        return true;
    }

    Mode mode = Mode::Plain;
    std::string decoded;

private:
    void take_plain(char character) {
        if (character == '\\') {
            mode = Mode::AfterBackslash;
        } else {
            decoded += character;
        }
    }

    // A numeric code starts with 0 to 2, as a byte ends at 255. An unknown letter keeps its
    // backslash.
    void take_code_letter(char letter) {
        if (const std::size_t index = code_letters.find(letter); index != std::string_view::npos) {
            decoded += named_characters[index];
        } else if (in_range(letter, '0', '2')) {
            digits_ = letter;
            mode = Mode::InNumber;
        } else {
            decoded += {'\\', letter};
        }
    }

    bool take_digit(char digit) {
        // The spoiling character and the digits before it are lost: `\12x9` decodes to 9.
        if (!is_digit(digit)) return false;
        digits_ += digit;
        if (digits_.size() < 3) {
            mode = Mode::InNumber;
            return true;
        }
        // There are three decimal digits by now: 065 gives A, while 256 to 299 add nothing and
        // report failure.
        const int code = text_to_int(digits_, 0);
        if (code <= 255) decoded += static_cast<char>(code);
        return code <= 255;
    }

    std::string digits_;
};

}  // namespace

std::string format_seconds(int seconds, std::string_view format) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            text += format[i];
        } else if (++i < format.size()) {
            text += time_code_text(format[i], seconds);
        }
    }
    return text;
}

bool check_arg_range(int value, int min, int max, std::string_view context, std::string_view what) {
    if (in_range(value, min, max)) return true;
    debug("{}: invalid {} {}", context, what, value);
    return false;
}

std::string number_or_text(int n, std::string_view text) {
    return n == -1 ? std::string(text) : std::to_string(n);
}

std::string pad_text(std::string_view text, std::string_view fill, int length) {
    // A negative length is raised to 0, since `substr` would take it as a huge unsigned count and
    // cut nothing.
    std::string padded(text.substr(0, max_int(length, 0)));
    while (!fill.empty() && size_of(padded) < length) padded += fill;
    return padded;
}

int text_to_int(std::string_view text, int fallback) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.empty()) return fallback;

    const int sign = text.starts_with('-') ? -1 : 1;
    if (sign < 0) text.remove_prefix(1);
    if (!std::ranges::all_of(text, is_digit)) return fallback;

    int value = 0;
    // Each digit is added with the sign, so the lowest int is reached without passing its positive
    // twin, which no int holds. The 64-bit product cannot overflow before `saturate` sees it.
    for (const char digit : text) value = saturate(std::int64_t{value} * 10 + sign * (digit - '0'));
    return value;
}

std::string decode_backslash_codes(std::string_view text) {
    BackslashDecoder decoder;
    for (const char character : text) {
        if (!decoder.take(character)) debug("Bogus backslash ascii code in string \"{}\"", text);
    }
    // An unfinished code at the end is left out of the result.
    if (decoder.mode != BackslashDecoder::Mode::Plain) {
        debug("decode_backslash_codes: exited while parsing a backslash code (mode={})",
              to_int(decoder.mode));
    }
    return decoder.decoded;
}

std::string escape_backslash_codes(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // Looked up first, as a backslash is itself printable and would otherwise pass through
        // unescaped.
        if (const std::size_t index = named_characters.find(character); index != std::string_view::npos) {
            escaped += {'\\', code_letters[index]};
        } else if (in_range(character, ' ', '~')) {
            escaped += character;
        } else {
            // The cast keeps the code at 0 to 255 where `char` is signed: byte 200 gives 200, not
            // -56. The decoder needs all three digits.
            escaped += fmt::format("\\{:03}", int{static_cast<std::uint8_t>(character)});
        }
    }
    return escaped;
}

}  // namespace mirabolt
