// The commands that fill, edit, test and place the string registers. Positions count from 1.

#include <cstring>

#include "commands/arguments.h"
#include "commands/families.h"
#include "engine/backend/display_types.h"
#include "engine/base/debug_log.h"
#include "engine/base/text.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "gamedata/text_boxes.h"
#include "gamedata/text_utilities.h"
#include "world/embed_codes.h"
#include "world/party.h"

namespace mirabolt {
namespace {

// Each handler works on a string register named by the first argument of a script's call, and the
// table at the end binds it to a command number. The wrappers `on_string`, `on_two_strings` and
// `on_string_and_hero` look up and check what the call names, so a handler gets references it can
// use at once and is not run when a check fails. The handlers read their remaining arguments
// themselves, change the string in place and answer through the call where the command has a
// result. An item, index, position or character code out of range leaves the string as it was,
// while box, line and colour numbers are clamped instead.
constexpr int last_character_code = 255;
constexpr int last_string_bit = 15;

// The handler is a template argument, so each use gives a plain function of one `Call&`, which is
// what the table holds. Argument 0 is used up here, so handlers count their own arguments from 1.
template <void (*act)(Call&, ScriptString&)>
void on_string(Call& call) {
    if (ScriptString* string = check_string_arg(call, 0)) act(call, *string);
}

// Both are checked, so both may be logged. They may be one and the same.
template <void (*act)(Call&, ScriptString&, const std::string&)>
void on_two_strings(Call& call) {
    ScriptString* first = check_string_arg(call, 0);
    const ScriptString* second = check_string_arg(call, 1);
    if (first != nullptr && second != nullptr) act(call, *first, second->text);
}

// Answers true only after `act` has run; when either check fails, neither the string nor the hero
// is touched and no answer is given here. `act` gets the party slot itself, not a copy, which is
// how `set_hero_name` renames the hero.
template <void (*act)(ScriptString&, PartySlot&)>
void on_string_and_hero(Call& call) {
    ScriptString* string = check_string_arg(call, 0);
    const std::optional<int> slot = check_party_slot_arg(call, 1);
    if (string == nullptr || !slot) return;
    act(*string, heroes[*slot]);
    call.answer_truth(true);
}

// The game's own texts.

void get_hero_name(ScriptString& string, PartySlot& hero) {
    string.text = hero.name;
}

void set_hero_name(ScriptString& string, PartySlot& hero) {
    hero.name = string.text;
}

// The answer tells a valid item from a refused one. After a false answer the string still holds
// its old text, so a script can't judge by the text alone.
void get_item_name(Call& call, ScriptString& string) {
    const std::optional<int> item = check_item_arg(call, 1);
    if (item) string.text = item_name(*item);
    call.answer_truth(item.has_value());
}

// One body serves maps and attacks: `last` is the general entry given to `record_arg` for checking
// the number, and `name_of` turns the checked number into text.
template <Gen last, std::string (*name_of)(int)>
void get_record_name(Call& call, ScriptString& string) {
    const std::optional<int> record = record_arg(call, 1, last);
    if (record) string.text = name_of(*record);
    call.answer_truth(record.has_value());
}

void get_global_string(Call& call, ScriptString& string) {
    constexpr int longest = 255;
    const std::optional<int> index = call.arg_in(1, 0, last_global_text);
    if (index) string.text = global_text(*index, "", longest);
    call.answer_truth(index.has_value());
}

// A negative number leaves the string alone. Unlike the name commands above, this one gives no
// answer in either case.
void get_song_name(Call& call, ScriptString& string) {
    if (call.arg(1) >= 0) string.text = song_name(call.arg(1));
}

// Box and line numbers are clamped, not refused, so the string is set whatever they are: line -1
// reads the first line, and a box number past the end reads the last box.
void string_from_textbox(Call& call, ScriptString& string) {
    constexpr int keep_codes = -1;
    const TextBox box = LoadTextBox(clamp_int(call.arg(1), 0, gen[Gen::LastTextBox]));
    std::string line = box.lines[clamp_int(call.arg(2), 0, text_box_line_count - 1)];
    // Any value but -1 expands the codes, 0 included. This must come before the trimming below, so
    // that blanks which an expansion puts at the ends are trimmed too.
    if (call.arg(3) != keep_codes) line = expand_embed_codes(line);
    set_script_string(string, std::string(trim_blanks(line)));
}

// The table may have no string for the argument; the register then keeps its text and is not
// cleared.
void set_string_from_table(Call& call, ScriptString& string) {
    if (const auto text = script_table_string(call.arg(1))) set_script_string(string, *text);
}

void append_string_from_table(Call& call, ScriptString& string) {
    if (const auto text = script_table_string(call.arg(1))) append_script_string(string, *text);
}

// Editing.

std::optional<char> character_arg(const Call& call, int n) {
    if (!call.arg_in(n, 0, last_character_code)) return std::nullopt;
    // Where `char` is signed, codes from 128 up turn negative here: 200 is kept as -56.
    // `ascii_from_string` goes back through `unsigned char` and answers 200 again.
    return static_cast<char>(call.arg(n));
}

// The index of the character whose position is the second argument.
std::optional<int> index_arg(const Call& call, const ScriptString& string) {
    // For an empty string the range runs from 1 to 0 and holds nothing, so every position is
    // refused and callers never index into empty text.
    if (!call.arg_in(1, 1, size_of(string.text))) return std::nullopt;
    return call.arg(1) - 1;
}

void clear_string(Call&, ScriptString& string) {
    string.text.clear();
}

// `source` may be the text of `string` itself. Assigning a `std::string` to itself leaves it
// unchanged, so that case needs no test.
void copy_string(Call&, ScriptString& string, const std::string& source) {
    string.text = source;
}

// Also called by `append_ascii` and `append_number`, so all three answer alike. The length is read
// after appending and is therefore that of the whole new text, not of the tail.
void concatenate(Call& call, ScriptString& string, const std::string& tail) {
    append_script_string(string, tail);
    call.answer(size_of(string.text));
}

// With a code outside 0 to 255 nothing is appended and no length is answered.
void append_ascii(Call& call, ScriptString& string) {
    if (const auto character = character_arg(call, 1)) concatenate(call, string, std::string(1, *character));
}

void append_number(Call& call, ScriptString& string) {
    concatenate(call, string, int_text_plain(call.arg(1)));
}

// Position 2 of "cart" is index 1, which leaves "crt". The count of 1 matters: without it `erase`
// would drop everything from the index on.
void delete_char(Call& call, ScriptString& string) {
    if (const auto index = index_arg(call, string)) string.text.erase(*index, 1);
}

// Both arguments must be good before anything is written. The position has to exist already, so
// this can't lengthen the string.
void replace_char(Call& call, ScriptString& string) {
    const std::optional<int> index = index_arg(call, string);
    const std::optional<char> character = character_arg(call, 2);
    if (index && character) string.text[*index] = *character;
}

void trim_string(Call& call, ScriptString& string) {
    constexpr int only_blanks = -1;
    const int start = call.arg(1);
    const int length = call.arg(2);
    // This test comes first because -1 would otherwise pass for a low start and be raised to 1
    // below. The length is ignored here.
    if (start == only_blanks) {
        string.text = std::string(trim_blanks(string.text));
    } else if (start > size_of(string.text) || length < 1) {
        string.text.clear();
    } else {
        // A start below 1 counts as 1. `substr` cuts the length to what is left: from "abcdef",
        // start 3 and length 2 give "cd", and length 99 gives "cdef". It would throw for an index
        // past the end, which the branch above rules out.
        string.text = string.text.substr(max_int(start, 1) - 1, length);
    }
}

void expand_string(Call&, ScriptString& string) {
    set_script_string(string, expand_embed_codes(string.text));
}

// Reading.

void string_length(Call& call, ScriptString& string) {
    call.answer(size_of(string.text));
}

void ascii_from_string(Call& call, ScriptString& string) {
    if (const auto index = index_arg(call, string)) {
        call.answer(static_cast<unsigned char>(string.text[*index]));
    }
}

void number_from_string(Call& call, ScriptString& string) {
    call.answer(text_to_int(string.text, call.arg(1)));
}

// Equal means the same length and the same bytes, so case and blanks count.
void string_compare(Call& call, ScriptString& string, const std::string& other) {
    call.answer_negative_truth(string.text == other);
}

// Not `find`, which takes seconds over two long texts that nearly match everywhere.
void search_string(Call& call, ScriptString& string, const std::string& sought) {
    // The order of the two limits matters. For an empty string the inner one gives 0 and the outer
    // one lifts it to 1, so `start - 1` below is 0, which `substr` accepts. A start past the end
    // becomes the last character.
    const int start = max_int(min_int(call.arg(2), size_of(string.text)), 1);
    const std::string_view rest = std::string_view(string.text).substr(start - 1);
    if (const void* found = memmem(rest.data(), rest.size(), sought.data(), sought.size())) {
        // The offset within `rest` plus `start` is a position in the whole string. For "an" in
        // "banana" from 3, `rest` is "nana", the offset is 1 and the answer is 4. Without a match
        // no answer is given here.
        call.answer(start + static_cast<int>(static_cast<const char*>(found) - rest.data()));
    }
}

void trace(Call&, ScriptString& string) {
    debug("TRACE: {}", string.text);
}

// On the screen.

void position_string(Call& call, ScriptString& string) {
    string.x = call.arg(1);
    string.y = call.arg(2);
}

// The coordinate is a pointer to member fixed at compile time, so one body serves both "string X"
// and "string Y".
template <int ScriptString::*coordinate>
void get_coordinate(Call& call, ScriptString& string) {
    call.answer(string.*coordinate);
}

void string_color(Call& call, ScriptString& string) {
    string.foreground = clamp_int(call.arg(1), 0, palette_size - 1);
    string.background = clamp_int(call.arg(2), 0, palette_size - 1);
}

// The range is tested before the number becomes a `StringFlag`, so no bit outside 0 to 15 reaches
// the flags.
void set_string_bit(Call& call, ScriptString& string) {
    if (const auto bit = call.arg_in(1, 0, last_string_bit)) string.flags.set(StringFlag{*bit}, call.flag(2));
}

void get_string_bit(Call& call, ScriptString& string) {
    if (const auto bit = call.arg_in(1, 0, last_string_bit)) {
        call.answer_truth(string.flags.has(StringFlag{*bit}));
    }
}

// The wrapper has to fit the handler's parameters: those that take a second text go through
// `on_two_strings`, and the two for hero names through `on_string_and_hero`.
constexpr Command commands[] = {
    {204, "get hero name", on_string_and_hero<get_hero_name>},
    {205, "set hero name", on_string_and_hero<set_hero_name>},
    {206, "get item name", on_string<get_item_name>},
    {207, "get map name", on_string<get_record_name<Gen::LastMap, map_name>>},
    {208, "get attack name", on_string<get_record_name<Gen::LastAttack, attack_name>>},
    {209, "get global string", on_string<get_global_string>},
    {233, "get song name", on_string<get_song_name>},
    {240, "string from textbox", on_string<string_from_textbox>},
    {251, "set string from table", on_string<set_string_from_table>},
    {252, "append string from table", on_string<append_string_from_table>},

    {211, "clear string", on_string<clear_string>},
    {214, "copy string", on_two_strings<copy_string>},
    {215, "concatenate string", on_two_strings<concatenate>},
    {212, "append ascii", on_string<append_ascii>},
    {213, "append number", on_string<append_number>},
    {217, "delete char", on_string<delete_char>},
    {218, "replace char", on_string<replace_char>},
    {239, "trim string", on_string<trim_string>},
    {241, "expand string", on_string<expand_string>},

    {216, "string length", on_string<string_length>},
    {219, "ascii from string", on_string<ascii_from_string>},
    {358, "number from string", on_string<number_from_string>},
    {229, "string compare", on_two_strings<string_compare>},
    {238, "search string", on_two_strings<search_string>},
    {232, "trace", on_string<trace>},

    {220, "position string", on_string<position_string>},
    {224, "string X", on_string<get_coordinate<&ScriptString::x>>},
    {225, "string Y", on_string<get_coordinate<&ScriptString::y>>},
    {223, "string color", on_string<string_color>},
    {221, "set string bit", on_string<set_string_bit>},
    {222, "get string bit", on_string<get_string_bit>},
};

}  // namespace

// The handlers and the array sit in the unnamed namespace, so this table is the only way to reach
// them from other files.
const CommandTable string_commands = commands;

}  // namespace mirabolt
