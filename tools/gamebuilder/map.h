// Maps, and the people, doors and vehicles on them. Positions are in tiles.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamebuilder/basics.h"
#include "gamebuilder/grid.h"

namespace gamebuilder {

// The bits of a cell of `Map::walls`.
namespace wall {
constexpr int up = 1;
constexpr int right = 2;
constexpr int down = 4;
constexpr int left = 8;
constexpr int all = up | right | down | left;
constexpr int vehicle_a = 16;
constexpr int vehicle_b = 32;
constexpr int harm = 64;
constexpr int overhead = 128;
}  // namespace wall

// A cell of `Map::foes`; 0 is a safe one.
constexpr int foes_of_set(int formation_set) {
    return formation_set + 1;
}

// The map tile that shows tile `index` of a tileset's animation 0 or 1.
constexpr int animated_tile(int animation, int index = 0) {
    return 160 + 48 * animation + index;
}

enum class Facing { Up, Right, Down, Left };
enum class Movement { Still, Wander, Pace, RightTurns, LeftTurns, RandomTurns, Chase, Avoid, WalkInPlace };
enum class Turning { ToHero, ToHeroAndBack, Never };
enum class Pushing { No, AnyWay, Vertical, Horizontal, Up, Right, Down, Left };
enum class Activation { Use, Touch, StepOn };

struct Npc {
    int picture = 0;
    int palette = default_palette;
    Movement movement = Movement::Still;
    int speed = 4;
    int text_box = 0;
    Turning turning = Turning::ToHero;
    int gives_item = none;
    Pushing pushing = Pushing::No;
    Activation activation = Activation::Use;
    int appears_if = 0;
    int and_if = 0;
    int one_time_use = 0;
    int script = 0;
    int script_argument = 0;
    int vehicle = none;
    RawWords words;
};

struct NpcPlace {
    int npc = none;
    int x = 0;
    int y = 0;
    Facing facing = Facing::Down;
    int frame = 0;
};

struct Door {
    int x = none;  // the door does not exist
    int y = 0;
};

struct DoorLink {
    int door = none;
    int to_door = 0;
    int to_map = 0;
    int only_if = 0;
    int and_if = 0;
};

enum class Edge { Crop, Wrap, EdgeTile };
enum class MapMemory { UseIfSaved, Remember, Reload };

// As a map's song; `none` is silence.
constexpr int same_song = -2;

struct Map {
    std::string name;
    int width = 20;
    int height = 15;
    int tileset = 0;
    std::array<int, 3> layer_tilesets = {none, none, none};
    int song = none;
    bool minimap_allowed = true;
    bool saving_allowed = true;
    int name_ticks = 0;
    Edge edge = Edge::Crop;
    int edge_tile = 0;
    int autorun_script = 0;
    int autorun_argument = 0;
    int after_battle_script = 0;
    int instead_of_battle_script = 0;
    int each_step_script = 0;
    int on_key_script = 0;
    int harm = 0;
    int harm_flash_colour = 0;
    int foot_offset = 0;
    bool npcs_over_heroes = false;
    MapMemory npc_memory = MapMemory::UseIfSaved;
    MapMemory tile_memory = MapMemory::UseIfSaved;
    bool draws_layer_1 = true;
    bool draws_layer_2 = true;
    RawWords words;

    std::array<Grid, 3> layers;
    Grid walls;
    Grid foes;
    Table<Npc> npcs;
    Table<NpcPlace> places;
    Table<Door> doors;
    Table<DoorLink> links;

    // Defines an NPC and places it once. Gives the definition's number.
    int add_npc(int x, int y, const Npc& npc = {}, Facing facing = Facing::Down);
};

// clang-format off
enum class VehicleBit {
    IgnoresWalls, TriggersStepOn = 2, UsesDoors, ShowsLeader, ShowsParty, LeavesAhead, LandsAhead, NoShadow,
};
// clang-format on

// A test of a tile's `wall::vehicle_a` and `wall::vehicle_b`.
enum class PassTest { Default, A, B, Both, Either, NotA, NotB, Neither, Always };

// What a button does on a vehicle, when it is not a script.
namespace button {
constexpr int nothing = -2;
constexpr int main_menu = -1;
constexpr int dismount = 0;
}  // namespace button

// As a vehicle's foes; 0 leaves the map's own.
constexpr int no_battles = -1;

struct Vehicle {
    int speed = 4;
    Flags<VehicleBit> bits;
    int foes = 0;
    int use_button = button::dismount;
    int menu_button = button::main_menu;
    int riding_tag = 0;
    int mount_box = 0;  // this or the script
    int mount_script = 0;
    int dismount_box = 0;
    int dismount_script = 0;
    PassTest passes_through = PassTest::Default;
    PassTest blocked_by = PassTest::Default;
    PassTest mounts_from = PassTest::Default;
    PassTest lands_on = PassTest::Default;
    int elevation = 0;
    RawWords words;
};

Bytes encode(const Npc& npc);
Bytes encode(const Vehicle& vehicle);

// A map's records in ".map", ".mn" and ".dox", and the lumps of its own by their letters.
Bytes encode(const Map& map);
Bytes encode_name(const Map& map);
Bytes encode_doors(const Map& map);
std::map<char, Bytes> own_lumps(const Map& map);

}  // namespace gamebuilder
