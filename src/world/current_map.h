// The map being played: its number, tiles, walls and doors, and loading each of its parts from the game.
#pragma once

#include <optional>
#include <string>

#include "gamedata/maps.h"
#include "gamedata/tilesets.h"

namespace mirabolt {

struct CurrentMap {
    int map = 0;                 // a script or a saved game may name one that the game lacks
    std::optional<int> lastmap;  // the one whose parts are loaded; none before the first entry of a game
    bool samemap = false;        // the party is entering the map that it is already on
    int name_ticks_left = 0;
    std::string name;
    Doors doors;
    DoorLinks door_links;
    bool last_battle_won = false;
    std::optional<int> saved_song;  // what was playing when the last battle began
    int battle_countdown = 0;       // a random battle is due at 0
};

inline CurrentMap current_map;

// Never smaller than one tile. Read and write them through `map_read_block` and its kin.
inline TileMapArray tilemap{1, 1, Bytes(map_layer_count)};
inline TileMapArray passmap{1, 1, Bytes(pass_map_layer_count)};

inline LayerTilesets layer_tilesets;

// Makes `tilemap` and `passmap` the maps that the engine reads, writes and draws. Loading either does so.
void attach_current_map();

// Puts the party's map at the game's starting one, not yet entered.
void init_current_map();

// The same for the start of a game: also forgets the last battle, and restarts the countdown to the next.
void reset_current_map();

// Lets go of everything that was loaded for the map: for when a game is closed.
void unload_current_map();

// The parts of a map that can be loaded and remembered apart. Scripts name a set of them by its bits.
enum class MapPart { General = 0, NpcLocations = 1, NpcDefinitions = 2, Tiles = 3, Passability = 4 };
using MapStateParts = Flags<MapPart>;

void load_map_general(int map);
void load_npc_locations(int map);
void load_npc_definitions(int map);
void load_map_tiles(int map);
void load_map_passability(int map);
void reload_map_parts(int map, MapStateParts parts);

// How a part takes effect, whether it came from the game or from a remembered state.
void apply_map_general();
void set_map_tiles(TileMapArray tiles);
void set_map_passability(TileMapArray pass);

void load_map_doors(int map);

// Whether a picture stands in for the map: a text box's, or else a script's.
bool backdrop_shown();

// Loads that picture into `Page::Backdrop`. Whoever else draws on that page calls this afterwards.
void load_backdrop_page();

}  // namespace mirabolt
