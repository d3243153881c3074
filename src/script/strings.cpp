/*
 * Holds the operations on the string registers that scripts write to and that are drawn on the
 * screen. Setting and appending share one length check and leave the old text alone when it fails.
 * Strings stored with a script's code are read only after their place and length have been
 * checked.
 */
#include "script/strings.h"

#include <utility>

#include "engine/graphics/text_drawing.h"
#include "engine/graphics/ui_colors.h"
#include "gamedata/text_utilities.h"
#include "gamedata/word_strings.h"
#include "script/cache.h"
#include "script/errors.h"

namespace mirabolt {
namespace {

bool check_string_length(std::size_t length) {
    if (length <= longest_script_string) return true;
    Scripterr("Out of memory: a string may hold at most {} characters", longest_script_string);
    return false;
}

}  // namespace

void clear_script_strings() {
    // Resets whole registers, including flags, places and colours, not just their text.
    string_registers.fill({});
}

void reset_string_colors() {
    for (ScriptString& string : string_registers) string.foreground = ui_colors[Ui::Text];
    set_text_colours(ui_colors[Ui::Text], 0);
}

bool check_string_arg(int id, std::string_view caller) {
    return check_arg_range(id, 0, string_register_count - 1, caller, "string ID");
}

void set_script_string(ScriptString& string, std::string text) {
    if (check_string_length(text.size())) string.text = std::move(text);
}

void append_script_string(ScriptString& string, std::string_view text) {
    // The joined length is checked before anything is added, so text is never cut short.
    if (check_string_length(string.text.size() + text.size())) string.text += text;
}

std::optional<std::string> script_table_string(int offset) {
    constexpr int characters_per_word = 4;

    const ScriptCacheEntry* script = any_script_running() ? top_script().script : nullptr;
    // A string table at 0 means that the script has none.
    if (script == nullptr || script->string_table == 0) return std::nullopt;

    const WordView words = script->code.words();
    // Saturates so that a huge offset cannot wrap round to a valid index.
    const int start = saturating_add(script->string_table, offset);
    if (!is_index_of(words, start)) return std::nullopt;
    // The first word is the length. With 10 words and a start of 6, 3 words follow, so at most 12
    // characters are accepted.
    if (!in_range(words[start], 0, (size_of(words) - start - 1) * characters_per_word)) return std::nullopt;
    return read_packed_string(words, start);
}

void draw_script_strings() {
    // Drawn in register order, so later strings cover earlier ones.
    for (const ScriptString& string : string_registers) {
        if (!string.flags.has(StringFlag::Shown)) continue;
        if (string.flags.has(StringFlag::PlainFont)) {
            set_text_colours(string.foreground, string.background);
            print_text(string.text, string.x, string.y, drawing_page);
        } else {
            print_text_outlined(string.text, string.x, string.y, string.foreground, drawing_page);
        }
    }
}

}  // namespace mirabolt
