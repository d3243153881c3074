// The records of a map: its general data, tiles, walls, foes, doors and door links.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/records.h"
#include "engine/graphics/tile_map.h"
#include "gamedata/game_types.h"

namespace mirabolt {

// Script words hold 0 or less for none.
enum class Gmap {
    Tileset = 0,
    Music = 1,  // song + 1, `map_music_silence` or `map_music_unchanged`
    MinimapAllowed = 2,
    SavingAllowed = 3,
    NameTicks = 4,
    EdgeMode = 5,
    EdgeTile = 6,
    AutorunScript = 7,
    AutorunArgument = 8,
    HarmTileDamage = 9,
    HarmFlashColour = 10,  // 0 for no flash
    WalkaboutOffsetY = 11,
    AfterBattleScript = 12,
    InsteadOfBattleScript = 13,
    EachStepScript = 14,
    OnKeyScript = 15,
    WalkaboutLayering = 16,
    NpcMemory = 17,
    TileMemory = 18,
    LayerBits = 19,
    SaveOffsetX = 20,  // in tiles; the places in a saved game count from here
    SaveOffsetY = 21,
    FirstLayerTileset = 22,  // see `layer_tileset`
};

constexpr int gmap_word_count = 25;
constexpr int gmap_script_word_count = 20;  // scripts can put any int into these

constexpr int map_music_silence = 0;
constexpr int map_music_unchanged = -1;

enum class EdgeMode { Crop = 0, Wrap = 1, EdgeTile = 2 };

// What becomes of a map's NPCs or tiles between visits.
enum class MapMemory {
    RestoreOnly,  // a remembered state is used, but leaving does not make one
    Remember,
    AlwaysReload,
};

struct MapGeneralData : EnumArray<Gmap, int, gmap_word_count> {
    // The word a script names by number; null when it may not.
    int* find_script_word(int index) { return index < gmap_script_word_count ? find(index) : nullptr; }

    std::optional<int> song() const { return from_plus_one((*this)[Gmap::Music]); }
    bool allows_minimap() const { return (*this)[Gmap::MinimapAllowed] != 0; }
    bool allows_saving() const { return (*this)[Gmap::SavingAllowed] != 0; }
    EdgeMode edge_mode() const { return static_cast<EdgeMode>((*this)[Gmap::EdgeMode]); }
    bool wraps() const { return edge_mode() == EdgeMode::Wrap; }
    bool draws_npcs_over_heroes() const { return (*this)[Gmap::WalkaboutLayering] == 1; }
    MapMemory npc_memory() const;
    MapMemory tile_memory() const;

    // Layers count 0..2. Layer 0 is always drawn, and a layer without a tileset has the map's.
    bool draws_layer(int layer) const;
    std::optional<int> own_tileset(int layer) const;
    int layer_tileset(int layer) const;
    void set_layer_tileset(int layer, std::optional<int> tileset);
};

// Of the map being played.
inline MapGeneralData gmap;

// What the lump lacks reads as 0.
MapGeneralData load_map_general_record(int map);

// The bits of a pass map's bytes.
namespace pass_bit {
constexpr int wall_up = 1;
constexpr int wall_right = 2;
constexpr int wall_down = 4;
constexpr int wall_left = 8;
constexpr int vehicle_a = 16;
constexpr int vehicle_b = 32;
constexpr int harm = 64;
constexpr int overhead = overhead_pass_bit;
}  // namespace pass_bit

constexpr int pass_map_layer_count = 1;

struct MapSize {
    int width = 0;
    int height = 0;

    bool operator==(const MapSize&) const = default;
};

// A tile map's lump is an array dump of its width, its height and its tiles.
constexpr int map_size_bytes = 4;
constexpr int first_tile_offset = array_dump_header_size + map_size_bytes;

// As the file claims it; 0 by 0 when there is no file.
MapSize read_tile_map_size(const std::string& file);

// Always at least 1 by 1, with all its layers. A file that is missing, or whose size makes no sense, is
// logged and gives a blank map of one screen.
TileMapArray load_tile_map(const std::string& file, int layers);
bool save_tile_map(const std::string& file, const TileMapArray& map, int layers);
void resize_tile_map(TileMapArray& map, int width, int height, int layers);

// For each tile, the formation set of its random battles.
struct FoeMap {
    Bytes tiles;
};

// Nothing when the lump is missing.
std::optional<FoeMap> load_foe_map(int map);

// The set + 1, or 0 for none or past the end. The width is the tile map's, whatever the lump says.
int read_map_byte(int x, int y, int width, const FoeMap& foes);

constexpr int doors_per_map = 100;
constexpr int door_links_per_map = 200;

enum class DoorFlag { Exists = 0 };

struct Door {
    int column = 0;
    int row = -1;  // the tile's own row; the lump stores it plus one
    Flags<DoorFlag> flags;

    bool exists() const { return flags.has(DoorFlag::Exists); }
    bool operator==(const Door&) const = default;
};

using Doors = std::array<Door, doors_per_map>;

// Nothing when the file cannot be read.
std::optional<Doors> load_doors(const std::string& file, int map);
bool save_doors(const std::string& file, const Doors& doors, int map);
void clear_doors(Doors& doors);

constexpr int disabled_link = -1;  // as a source door

// None of the numbers is checked.
struct DoorLink {
    int source_door = disabled_link;
    int destination_door = 0;
    int destination_map = 0;
    std::array<TagCondition, 2> conditions{};

    bool operator==(const DoorLink&) const = default;
};

using DoorLinks = std::array<DoorLink, door_links_per_map>;

// Nothing when the file cannot be read, which is logged. Saving is all or nothing.
std::optional<DoorLinks> load_door_links(const std::string& file);
bool save_door_links(const std::string& file, const DoorLinks& links, bool with_header = true);
void clear_door_links(DoorLinks& links);

}  // namespace mirabolt
