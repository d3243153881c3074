// The names of things, looked up in the game's lumps. What has no record has an empty name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/game_types.h"

namespace mirabolt {

std::string hero_name(int hero);
std::string item_name(int item);
std::string attack_name(int attack);
std::string enemy_name(int enemy);
std::string shop_name(int shop);
std::string map_name(int map);

constexpr int longest_audio_name = 30;

// "-none-" for -1.
std::string song_name(int song, bool with_number = false);
std::string sfx_name(int sound);

// Records of 80 bytes that hold a name of at most 15 characters.
std::string read_short_name_record(const std::string& file, int number);
bool write_short_name_record(const std::string& file, std::string_view name, int number);

std::string tag_name(TagCondition tag);
bool save_tag_name(std::string_view name, int tag);
std::string on_off_text(TagCondition tag);

// Such as "Prefix 5=OFF (Name)". The three texts stand in for the names of the tags 0, 1 and -1.
std::string tag_check_text(TagCondition tag, std::string_view prefix, std::string_view for_zero = {},
                           std::string_view for_one = {}, std::string_view for_minus_one = {});
std::string tag_setter_text(TagChange tag, std::string_view prefix);

std::string choose_text(bool flag, std::string_view if_set, std::string_view if_clear);

// The two lines of a "browse.txt", which need not be the opened game's.
enum class BrowseLine { LongName = 0, About = 1 };
std::string read_browse_line(const std::string& file, BrowseLine line);

std::string game_title(std::string_view fallback);

// Script ids from here on are triggers, which a lookup lump turns into scripts.
constexpr int first_trigger_id = 16384;

// The lookup lump that such ids go through.
enum class TriggerKind { None = 0, Script = 1 };

// A record of the list of script names or of a lookup lump, where id 0 is a trigger bound to no script.
struct ScriptName {
    int id = 0;
    std::string name;
};

constexpr bool is_trigger(int id, TriggerKind kind) {
    return id >= first_trigger_id && kind != TriggerKind::None;
}

// Nothing when the lump is missing or too short.
std::optional<ScriptName> read_trigger(int trigger, TriggerKind kind);

// The latest names are remembered, since menus ask on every frame.
std::string script_display_name(int id, TriggerKind trigger_kind = TriggerKind::None);

// Opening a game calls this: two packed games can have the same `game_base_path`.
void forget_script_names();

}  // namespace mirabolt
