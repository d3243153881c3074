/*
 * Small text functions that keep no state between calls. The trimming functions return views into
 * the text they were given, which must outlive them; the other functions that give text build new
 * strings. Splitting into lines also serves to measure a text in pixels, and sums and products of
 * numbers saturate instead of overflowing.
 */
#include "engine/base/text.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/numbers.h"

namespace mirabolt {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string shift_letters(std::string_view text, char from_a, char to_a) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from_a && c <= from_a + ('z' - 'a')) c = static_cast<char>(c - from_a + to_a);
    }
    return result;
}

}  // namespace

std::string to_lower(std::string_view text) {
    return shift_letters(text, 'A', 'a');
}

std::string to_upper(std::string_view text) {
    return shift_letters(text, 'a', 'A');
}

std::string_view trim_blanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return trim_trailing_blanks(text);
}

std::string_view trim_trailing_blanks(std::string_view text) {
    // When there are only blanks, npos + 1 wraps to 0 and gives an empty text.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string word_wrap(std::string_view text, int width, char separator) {
    const std::size_t limit = max_int(width, 1);
    std::string wrapped;
    for (;;) {
        // One character more than fits, so that a blank or separator right after a full line still
        // ends it. At width 5, "hello world" is cut at index 5, and the blank vanishes in the
        // break.
        const std::string_view head = text.substr(0, limit + 1);
        std::size_t line_end = head.find(separator);
        if (line_end == npos) {
            if (text.size() <= limit) return wrapped.append(text);
            line_end = head.rfind(' ');
        }
        // Without a blank, npos is cut to `limit` and the word is broken: at width 4, "abcdefg"
        // gives "abcd" and "efg".
        wrapped.append(text.substr(0, std::min(line_end, limit))).push_back(separator);
        text.remove_prefix(line_end == npos ? limit : line_end + 1);
    }
}

std::vector<std::string> split_string(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        string_array_append(pieces, text.substr(0, end));
        if (end == npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

int text_width_px(std::string_view text) {
    int longest = 0;
    for (const std::string& line : split_string(text)) longest = max_int(longest, size_of(line));
    return saturating_mul(longest, 8);
}

void string_array_append(std::vector<std::string>& array, std::string_view text) {
    array.emplace_back(text);
}

std::string string_copy(std::string_view text) {
    return std::string(text);
}

std::string escape_chars(std::string_view text, std::string_view set) {
    std::string escaped;
    for (const char c : text) {
        if (set.find(c) != npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string text_by_sign(int n, std::string_view negative, std::string_view zero, std::string_view positive) {
    return std::string(n < 0 ? negative : n == 0 ? zero : positive);
}

std::string number_or_default_text(int n, std::string_view default_text, int offset) {
    // Zero is tested before the offset is added: with offset 1, 0 gives the default text, while -1
    // gives "0".
    return n == 0 ? std::string(default_text) : int_text_plain(saturating_add(n, offset));
}

std::string int_text_plain(int value) {
    return std::to_string(value);
}

std::string int_text_spaced(int value) {
    return fmt::format("{: }", value);
}

std::string double_text_spaced(double value) {
    return fmt::format("{: }", value);
}

std::string single_text_spaced(float value) {
    return fmt::format("{: }", value);
}

bool wildcard_match(std::string_view name, std::string_view mask) {
    if (mask.empty()) return true;
    std::size_t at_name = 0;
    std::size_t at_mask = 0;
    std::size_t retry_name = 0;
    std::size_t retry_mask = npos;  // just after the last "*" met
    while (at_name < name.size()) {
        const bool mask_left = at_mask < mask.size();
        if (mask_left && mask[at_mask] == '*') {
            if (++at_mask == mask.size()) return true;
            retry_mask = at_mask;
            // The star takes one character at once and one more on each later mismatch; only the
            // last star met is retried. With the mask "a*bd", "abcbd" matches once the star holds
            // "bc", while "abd" fails because the star has used up the b.
            retry_name = ++at_name;
        } else if (mask_left && (mask[at_mask] == '?' || mask[at_mask] == name[at_name])) {
            ++at_mask;
            ++at_name;
        } else if (retry_mask != npos) {
            at_mask = retry_mask;
            at_name = ++retry_name;
        } else {
            return false;
        }
    }
    // Stars left over may stand for nothing here: "ab" matches "ab*".
    return mask.find_first_not_of('*', at_mask) == npos;
}

}  // namespace mirabolt
