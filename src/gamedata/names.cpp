/*
 * Turns the numbers of game things into names for display. Names lie in fixed-size records, so a
 * number times the record size finds one; some begin with a length byte, others are word strings.
 * Script names take two ways: trigger ids go through a lookup lump by position, while other ids
 * need a search through "plotscr.lst". As that means opening files, `script_display_name` keeps
 * its latest answers until the game changes or `forget_script_names` is called.
 */
#include "gamedata/names.h"

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "gamedata/attacks.h"
#include "gamedata/enemies.h"
#include "gamedata/heroes.h"
#include "gamedata/items.h"
#include "gamedata/record_io.h"
#include "gamedata/shops.h"
#include "gamedata/word_strings.h"

namespace mirabolt {
namespace {

constexpr int byte_name_record_size = 80;
constexpr int longest_map_name = 39;
constexpr int longest_short_name = 15;
constexpr int tag_name_record_size = 42;
constexpr int longest_tag_name = 20;
constexpr int browse_record_size = 40;
constexpr int longest_browse_line = 38;

// A missing name is no cause for a line in the log.
Bytes read_name_record(const std::string& file, int number, int size) {
    return read_file_range(file, std::int64_t{number} * size, size);
}

// A length byte, then the characters.
std::string read_byte_name(const std::string& file, int number, int maximum) {
    const Bytes record = read_name_record(file, number, byte_name_record_size);
    // The limit guards against a wrong length byte: a map name that claims 60 characters is read
    // as 39.
    return std::string(as_text(record).substr(1, min_int(record[0], maximum)));
}

std::string read_word_name(const std::string& file, int number, int size, int maximum) {
    return read_word_string(words_from_bytes(read_name_record(file, number, size)), 0, maximum);
}

constexpr int script_name_record_size = 40;
constexpr int longest_script_name = 36;

void describe(RecordIo& io, ScriptName& script) {
    io.word(0, script.id);
    io.word_string(1, script.name, longest_script_name);
}

std::optional<ScriptName> read_script_name(File& file) {
    Bytes record = file.read_bytes(script_name_record_size);
    // A short read is also what ends the search in `find_script_name`.
    if (record.size() != script_name_record_size) return std::nullopt;
    return unpack_record(std::move(record), describe);
}

// A trigger that is bound to no script has its name in brackets.
std::optional<std::string> find_trigger_name(int trigger, TriggerKind kind) {
    const std::optional<ScriptName> script = read_trigger(trigger, kind);
    if (!script) return std::nullopt;
    return script->id == 0 ? "[" + script->name + "]" : script->name;
}

std::optional<std::string> find_script_name(int id) {
    File file(lump_path("plotscr.lst"), File::Mode::Read);
    // Reads from the start of the list on each call, and the first record with the id wins.
    while (const std::optional<ScriptName> script = read_script_name(file)) {
        if (script->id == id) return script->name;
    }
    return std::nullopt;
}

std::string look_up_script_name(int id, TriggerKind trigger_kind) {
    if (id == 0) return "[none]";
    // Without a trigger kind, even an id of 16384 or more is searched for in the list. An id found
    // in neither place, such as 7, becomes "[id 7]".
    return (is_trigger(id, trigger_kind) ? find_trigger_name(id, trigger_kind) : find_script_name(id))
        .value_or(fmt::format("[id {}]", id));
}

// The kind is part of the key, because the same id can lead to different names with and without
// it.
struct RememberedName {
    int id;
    TriggerKind trigger_kind;
    std::string name;
};

// Being found again does not renew an entry. A menu that shows 26 different scripts in the same
// order on every frame would therefore look up each one every time.
constexpr std::size_t most_remembered_names = 25;
std::deque<RememberedName> remembered_names;  // the oldest first
std::string game_of_remembered_names;

}  // namespace

std::string hero_name(int hero) {
    return hero < 0 ? std::string() : load_hero_def(hero).name;
}

std::string item_name(int item) {
    return read_record_name(item, game_lump_path("itm"), item_record_size, 0, longest_item_name);
}

std::string attack_name(int attack) {
    constexpr int name_word = 24;
    return read_record_name(attack, game_lump_path("dt6"), attack_dt6_record_size, name_word,
                            longest_attack_name, 1);
}

std::string enemy_name(int enemy) {
    return read_record_name(enemy, enemy_lump_path(LumpCopy::Original), enemy_record_size, 0,
                            longest_enemy_name);
}

std::string shop_name(int shop) {
    return read_record_name(shop, game_lump_path("sho"), shop_record_size, 0, longest_shop_name);
}

std::string map_name(int map) {
    return read_byte_name(game_lump_path("mn"), map, longest_map_name);
}

std::string song_name(int song, bool with_number) {
    if (song == -1) return "-none-";
    const std::string name = read_word_name(sized_lump_path(BinsizeId::SongData), song,
                                            record_size(BinsizeId::SongData), longest_audio_name);
    return with_number ? fmt::format("{} {}", song, name) : name;
}

std::string sfx_name(int sound) {
    return read_word_name(sized_lump_path(BinsizeId::SfxData), sound, record_size(BinsizeId::SfxData),
                          longest_audio_name);
}

std::string read_short_name_record(const std::string& file, int number) {
    return read_byte_name(file, number, longest_short_name);
}

bool write_short_name_record(const std::string& file, std::string_view name, int number) {
    const ByteView characters = as_bytes(name.substr(0, longest_short_name));
    // The old record is read first so that the bytes after the name, from 16 on, are written back
    // as they were.
    Bytes record = read_name_record(file, number, byte_name_record_size);
    put_byte(record, 0, size_of(characters));
    // Runs over all 15 places and not just the new length, so that no letters of a longer old name
    // remain.
    for (int i = 0; i < longest_short_name; ++i) put_byte(record, 1 + i, byte_at(characters, i));
    return write_record(file, number, record);
}

std::string tag_name(TagCondition tag) {
    if (tag == 0) return {};
    if (tag == 1) return "Never";
    if (tag == -1) return "Always";
    // The sign only says whether the tag is to be on or off, so 5 and -5 share a name. The lowest
    // int has no positive counterpart in 32 bits, hence the wider type and `saturate`.
    const int number = saturate(std::abs(std::int64_t{tag}));
    return read_record_name(number, game_lump_path("tmn"), tag_name_record_size, 0, longest_tag_name);
}

bool save_tag_name(std::string_view name, int tag) {
    // Starts from a new record, so nothing of the old name is kept. The number is used as it is,
    // so the caller has to pass it without a condition's minus sign.
    Words record(tag_name_record_size / 2);
    write_char_word_string(name, record, 0, longest_tag_name);
    return write_record(game_lump_path("tmn"), tag, bytes_from_words(record));
}

std::string on_off_text(TagCondition tag) {
    // Tag 0 counts as "ON".
    return choose_text(tag < 0, "OFF", "ON");
}

std::string tag_check_text(TagCondition tag, std::string_view prefix, std::string_view for_zero,
                           std::string_view for_one, std::string_view for_minus_one) {
    std::string name = in_range(tag, -1, 1) ? text_by_sign(tag, for_minus_one, for_zero, for_one) : "";
    if (name.empty()) name = tag_name(tag);

    std::string text = fmt::format("{}{}{}={}", prefix, prefix.empty() ? "" : " ",
                                   std::abs(std::int64_t{tag}), on_off_text(tag));
    if (!trim_blanks(name).empty()) text += fmt::format(" ({})", trim_blanks(name));
    return text;
}

std::string tag_setter_text(TagChange tag, std::string_view prefix) {
    // With the prefix "Set", tag 0 gives "Set 0=ON (N/A)".
    return tag_check_text(tag, prefix, "N/A", "Unchangeable", "Unchangeable");
}

std::string choose_text(bool flag, std::string_view if_set, std::string_view if_clear) {
    return std::string(flag ? if_set : if_clear);
}

std::string read_browse_line(const std::string& file, BrowseLine line) {
    return read_word_name(file, to_int(line), browse_record_size, longest_browse_line);
}

std::string game_title(std::string_view fallback) {
    const std::string title = read_browse_line(lump_path("browse.txt"), BrowseLine::LongName);
    return choose_text(title.empty(), fallback, title);
}

std::optional<ScriptName> read_trigger(int trigger, TriggerKind kind) {
    File file(lump_path(fmt::format("lookup{}.bin", to_int(kind))), File::Mode::Read);
    // Trigger 16384 is record 0, so 16386 starts at byte 80. A smaller id than the first would
    // give a negative position.
    file.seek((std::int64_t{trigger} - first_trigger_id) * script_name_record_size);
    return read_script_name(file);
}

std::string script_display_name(int id, TriggerKind trigger_kind) {
    // Has to come before the search, or an id could bring up the name it had in the previous game.
    if (game_of_remembered_names != game_base_path) forget_script_names();

    const auto known = std::ranges::find_if(remembered_names, [&](const RememberedName& entry) {
        return entry.id == id && entry.trigger_kind == trigger_kind;
    });
    if (known != remembered_names.end()) return known->name;

    if (remembered_names.size() == most_remembered_names) remembered_names.pop_front();
    remembered_names.push_back({id, trigger_kind, look_up_script_name(id, trigger_kind)});
    return remembered_names.back().name;
}

void forget_script_names() {
    remembered_names.clear();
    // Noting the path here keeps the next `script_display_name` from clearing the names again.
    game_of_remembered_names = game_base_path;
}

}  // namespace mirabolt
