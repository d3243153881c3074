// The geometry of the current map, which heroes, NPCs, vehicles and scripts share: edges, walls and
// collisions. Any numbers are safe.
#pragma once

#include "engine/graphics/tile_map.h"
#include "gamedata/game_types.h"
#include "gamedata/vehicles.h"

namespace mirabolt {

// In pixels or in tiles.
struct MapPoint {
    int x = 0;
    int y = 0;

    bool operator==(const MapPoint&) const = default;
};

// What the coordinates of a point count. The value is how many of them make a tile.
enum class MapUnit { Tiles = 1, Pixels = tile_size };

constexpr MapPoint tile_at(MapPoint pixel) {
    return {floor_div(pixel.x, tile_size), floor_div(pixel.y, tile_size)};
}

constexpr MapPoint corner_of(MapPoint tile) {
    return {saturating_mul(tile.x, tile_size), saturating_mul(tile.y, tile_size)};
}

// A view of the four numbers that move a hero or an NPC. A walk is the pixels still to go on one axis:
// positive is up or left.
struct Walker {
    int& x;
    int& y;
    int& walk_x;
    int& walk_y;

    MapPoint position() const { return {x, y}; }
    bool is_walking() const { return walk_x != 0 || walk_y != 0; }

    void place(MapPoint pixel) const {
        x = pixel.x;
        y = pixel.y;
    }
    void stop() const { walk_x = walk_y = 0; }
};

// Whether the walk is about to leave a tile: the one moment at which walls and others can stop it.
constexpr bool is_tile_step(int walk) {
    return walk != 0 && walk % tile_size == 0;
}

inline bool begins_step(Walker walker) {
    return is_tile_step(walker.walk_x) || is_tile_step(walker.walk_y);
}

// Replaces the walk on that direction's axis, and leaves the other. Not a direction: nothing.
void start_walk(Walker walker, Direction direction, int tiles = 1);

// One tick of walking, true when it moved. No tick goes past the end of a step, whatever the speed.
bool advance_walk(Walker walker, int speed);

// Edges.

MapPoint map_extent(MapUnit unit);
bool is_on_map(MapPoint tile);

[[nodiscard]] MapPoint move_in_direction(MapPoint point, Direction direction, int distance);

// The same, round the edges of a wrapping map.
[[nodiscard]] MapPoint step_in_direction(MapPoint point, Direction direction, int distance, MapUnit unit);

[[nodiscard]] MapPoint wrap_position(MapPoint point, MapPoint extent);

// Wrapped on a wrapping map; on any other, kept to where a whole walkabout fits.
[[nodiscard]] MapPoint crop_position(MapPoint point, MapUnit unit);

// The same for a walker. True when it ran into an edge, which also ends its walk on that axis.
bool keep_on_map(Walker walker);

// Walls.

// Every side of a tile outside the map is a wall.
int pass_byte_at(MapPoint tile);

bool vehicle_pass_test(VehiclePassMode mode, int pass_byte, bool otherwise);

// Whether a step from the tile is barred, by a wall or because `blocked_by` holds where it would end.
bool wall_blocks(MapPoint tile, Direction direction, VehiclePassMode blocked_by = VehiclePassMode::None);

// Ends each walk that is about to begin a barred step. True when it ended one.
bool wall_check(Walker walker, VehiclePassMode blocked_by = VehiclePassMode::None);

// Others.

// The tile that the walker stands on, or is stepping onto.
MapPoint step_destination(Walker walker);

bool step_collides(Walker a, Walker b);

// Within a tile of each other on both axes.
bool positions_near(MapPoint a, MapPoint b);

}  // namespace mirabolt
