// Where the lumps of the opened game lie, and how large their records are.
#pragma once

#include <string>
#include <string_view>

namespace mirabolt {

// The game as it was chosen: a packed file or a folder. Saved games and screenshots go beside it.
inline std::string game_source_path;

// The folder that holds the lumps.
inline std::string working_folder;

// `working_folder`, "/" and the game's lump prefix. It serves messages and tells games apart; a lump's
// path always comes from the functions below.
inline std::string game_base_path;

// A lump is found under whatever case its name has. One that does not exist gets a lower-case name, so
// the same path serves reading and writing and no twin is ever made.
std::string lump_path(std::string_view name);            // "menus.bin"
std::string game_lump_path(std::string_view extension);  // "gen", without the point
std::string map_lump_path(int map, std::string_view extension);

// The folder is listed once for each `working_folder`. Opening a game calls this, in case its files
// were renamed since it was last open.
void forget_lump_names();

// The extensions of a map's own lumps.
namespace map_lump {
constexpr std::string_view tiles = "t";
constexpr std::string_view pass = "p";
constexpr std::string_view foes = "e";
constexpr std::string_view npc_instances = "l";
constexpr std::string_view npc_definitions = "n";
constexpr std::string_view door_links = "d";
}  // namespace map_lump

// The lumps whose records grew over the format versions; "binsize.bin" holds their sizes.
enum class BinsizeId {
    AttackExtension = 0,
    ShopStuff = 1,
    SongData = 2,
    SfxData = 3,
    Map = 4,
    Menus = 5,
    MenuItems = 6,
    UiColors = 7,
    TextBoxes = 8,
};
constexpr int binsize_id_count = 9;

// In bytes. A legacy size of 0 means that old games lack the lump.
int legacy_record_size(BinsizeId id);
int current_record_size(BinsizeId id);

// The size the lump was written with: anything in 0..65535, so never divide by it unchecked.
int stored_record_size(BinsizeId id);
bool store_record_size(BinsizeId id, int bytes);

// Enough words for a record of either the current or the stored size.
int record_words(BinsizeId id);

// Copies a lump out of a game, packed or not, that need not be the opened one. The copy has a
// lower-case name.
void copy_lump_out(const std::string& game, std::string_view name, const std::string& destination,
                   bool only_when_present = false);

}  // namespace mirabolt
