/*
 * Copies a text while replacing the codes in it from the party, the globals and the script
 * strings. expand_embed_codes finds the braces, and text_of_code decides between three outcomes: a
 * value, an empty text for a valid code with nothing to show, or no result, which keeps the braces
 * as written. Inserted text is not scanned again in the same call.
 */
#include "world/embed_codes.h"

#include <optional>

#include "engine/base/text.h"
#include "gamedata/text_utilities.h"
#include "script/strings.h"
#include "script/variables.h"
#include "world/party.h"

namespace mirabolt {
namespace {

constexpr std::string_view code_opening = "${";

std::optional<int> code_number(std::string_view argument) {
    const int number = text_to_int(argument, 0);
    // Tells a real zero from a failed conversion, which also yields 0. "000" passes, and so does
    // an empty argument, so ${H} reads as ${H0}; "abc" and "-2" are refused.
    const bool is_written_zero = argument.find_first_not_of('0') == std::string_view::npos;
    return number > 0 || is_written_zero ? std::optional(number) : std::nullopt;
}

std::string name_in_slot(std::optional<int> slot, std::size_t longest) {
    return slot && heroes[*slot].occupied() ? heroes[*slot].name.substr(0, longest) : "";
}

// `code` is what stands between the braces. Nothing when it is no code.
std::optional<std::string> text_of_code(std::string_view code, std::size_t longest) {
    const std::optional<int> argument = code_number(code.substr(1));
    if (!argument) return std::nullopt;
    const int number = *argument;

    // The letter may be in either case. `code` must hold at least one character, which the
    // caller's search for the closing brace ensures.
    switch (to_upper(code.substr(0, 1)).front()) {
    case 'H': return name_in_slot(find_party_hero(number), longest);
    case 'P':
        return number < last_party_slot ? name_in_slot(number, longest) : "";  // the last is out of reach
    case 'C': return name_in_slot(party_slot_of_rank(number), longest);
    case 'V': return is_index_of(globals, number) ? int_text_plain(globals[number]) : "";
    case 'S':
        if (!check_string_arg(number, "${S#} text box insert")) return "";
        return string_registers[number].text.substr(0, longest);
    default: return std::nullopt;
    }
}

}  // namespace

std::string expand_embed_codes(std::string_view text, int limit) {
    // Strings that embed each other grow fast: stop as soon as the result is too long for any use.
    const std::size_t longest = limit >= 1 ? limit : longest_script_string + 1;

    std::string result;
    while (result.size() < longest) {
        const std::size_t start = text.find(code_opening);
        if (start == std::string_view::npos) break;
        const std::size_t letter = start + code_opening.size();
        // Starting one past the letter keeps the code from being empty: in "${}" this brace is
        // taken as the letter.
        const std::size_t end = text.find('}', letter + 1);
        if (end == std::string_view::npos) break;

        const std::optional<std::string> replacement =
            text_of_code(text.substr(letter, end - letter), longest);
        // Something that is no code is copied whole, closing brace included. With global 3 at 7,
        // "Hi ${V3}!" adds "Hi " and "7" here and leaves "!" for the next round. In "${x ${H3}"
        // the first opening reaches to the only brace, so all of it stays as written.
        result += text.substr(0, replacement ? start : end + 1);
        result += replacement.value_or("");
        text.remove_prefix(end + 1);
    }
    result += text;
    // The test is needed because resize would pad a shorter result with null characters.
    if (result.size() > longest) result.resize(longest);
    return result;
}

}  // namespace mirabolt
