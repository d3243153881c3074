/*
 * Flattens a script's tree into the words of its file. One recursive walk fills an Assembly with
 * the code, the string table and the number of locals in use. After it, encode writes a 12-byte
 * header, the code and the strings in that order, as the header needs the size of the code. A
 * trigger becomes a small record with a script number and a name.
 */
#include <algorithm>
#include <stdexcept>

#include "gamebuilder/record.h"
#include "gamebuilder/script.h"

namespace gamebuilder {
namespace {

using script::Expr;
using script::Kind;

struct Assembly {
    std::vector<int> code;
    Bytes strings;
    int locals = 0;
};

Bytes long_word_bytes(const std::vector<int>& words) {
    std::vector<int> halves;
    // The low half goes first: 0x00012345 becomes 0x2345 and 1. Negative numbers keep their sign
    // in the upper half.
    for (const int word : words) halves.insert(halves.end(), {word, word >> 16});
    return word_bytes(halves);
}

// Gives the text's place, counted in 32-bit words.
int add_string(Assembly& assembly, const std::string& text) {
    // Exact, since each string is padded to a multiple of four bytes.
    const int place = static_cast<int>(assembly.strings.size()) / 4;
    append(assembly.strings, long_word_bytes({static_cast<int>(text.size())}));
    append(assembly.strings, text_bytes(text));
    // "abcde" takes 4 + 5 = 9 bytes, padded to 12, so the next text has place 3.
    assembly.strings.resize((assembly.strings.size() + 3) / 4 * 4);
    return place;
}

// How many locals the statement itself needs. "for" and the three assignments name theirs by a negative id.
int locals_needed(const Expr& statement) {
    if (statement.kind == Kind::Local) return statement.value + 1;
    // 7 is Flow::For, and 16 to 18 are Math::Set, Increase and Decrease. These must follow the
    // enums in script.cpp.
    const bool is_for = statement.kind == Kind::Flow && statement.value == 7;
    const bool assigns = statement.kind == Kind::Math && statement.value >= 16 && statement.value <= 18;
    if (!(is_for || assigns) || statement.arguments.empty()) return 0;
    const Expr& variable = statement.arguments.front();
    // Id -3 is local 2 and needs 3 locals. A global gives zero or less, which the maximum in
    // assemble ignores.
    return variable.kind == Kind::Number ? -variable.value : 0;
}

// Kind, value, the number of arguments and the place of each; the arguments follow.
void assemble(Assembly& assembly, const Expr& statement) {
    std::vector<int>& code = assembly.code;
    code.push_back(number(statement.kind));
    code.push_back(statement.text ? add_string(assembly, *statement.text) : statement.value);
    assembly.locals = std::max(assembly.locals, locals_needed(statement));
    code.push_back(static_cast<int>(statement.arguments.size()));
    std::size_t slot = code.size();
    // The slots are reserved before the recursion, which appends behind them. They are reached by
    // index because the vector may reallocate. A Do around the number 5 gives 2, 0, 1, 4 and then
    // 1, 5, 0: the argument starts at word 4.
    code.resize(slot + statement.arguments.size());
    for (const Expr& argument : statement.arguments) {
        code[slot++] = static_cast<int>(code.size());
        assemble(assembly, argument);
    }
}

}  // namespace

Bytes encode(const Script& script) {
    if (script.file) return *script.file;

    // Arguments are the first locals, so they count even if the body never uses them.
    Assembly assembly{.locals = script.arguments};
    // The outer Do gives the code a single root at word 0, also for an empty body.
    assemble(assembly, script::do_(script.body));
    const bool has_strings = !assembly.strings.empty();
    if (script.format <= 0 && has_strings) throw std::invalid_argument("strings need 32-bit words");
    const Bytes code = script.format <= 0 ? word_bytes(assembly.code) : long_word_bytes(assembly.code);

    // Four 16-bit words and one 32-bit word make the 12 bytes named in the first word.
    Bytes bytes = word_bytes({12, script.locals.value_or(assembly.locals), script.arguments, script.format});
    // Where the strings start, counted in bytes from the start of the file, or 0 without strings.
    append(bytes, long_word_bytes({has_strings ? 12 + static_cast<int>(code.size()) : 0}));
    append(bytes, code);
    append(bytes, assembly.strings);
    return bytes;
}

Bytes encode(const Trigger& trigger) {
    Record record(40);
    record.word(0, trigger.script);
    record.packed_text(1, trigger.name, 36);
    return record.finish();
}

}  // namespace gamebuilder
