/*
 * Moves walkers over the current map and answers where they may go. A walk is set by start_walk,
 * wall_check cancels a step that is about to begin against a wall, advance_walk moves one tick,
 * and keep_on_map then wraps or crops the position. Walls have to be checked before the walk
 * advances, because they are tested only at the start of a step. The live map's size and
 * passability and the wrap setting in gmap decide the results.
 */
#include "world/movement.h"

#include <cstdlib>

#include "world/current_map.h"

namespace mirabolt {
namespace {

constexpr int walls_all_round =
    pass_bit::wall_up | pass_bit::wall_right | pass_bit::wall_down | pass_bit::wall_left;

constexpr EnumArray<Direction, int, direction_count> wall_on_side{
    {pass_bit::wall_up, pass_bit::wall_right, pass_bit::wall_down, pass_bit::wall_left}};

bool advance_axis(int& position, int& walk, int speed) {
    if (walk == 0 || speed <= 0) return false;
    // A whole number of tiles has remainder 0, so the full tile is taken instead; otherwise the
    // walk would never start. With 5 pixels left of a step and a speed of 4, one tick moves 4 and
    // the next 1.
    const int rest_of_step = is_tile_step(walk) ? tile_size : std::abs(walk % tile_size);
    const int pixels = sign_of(walk) * min_int(speed, rest_of_step);
    walk -= pixels;
    position = saturating_sub(position, pixels);
    return true;
}

bool wrapped_axis_near(int a, int b, int extent) {
    // Folding one tile short of the extent makes the two edge tiles of the map neighbours.
    const int fold = extent - tile_size;
    // On an axis one tile long the fold is 0 and would be a division by zero; there everything is
    // near. On 10 tiles the fold is 9 tiles, so tiles 9 and 0, which are 9 apart, fold to 0 and
    // count as near.
    return fold == 0 || std::abs((std::int64_t{a} - b) % fold) <= tile_size;
}

}  // namespace

void start_walk(Walker walker, Direction direction, int tiles) {
    const std::int64_t pixels = std::int64_t{tiles} * tile_size;
    switch (direction) {
    case Direction::Up: walker.walk_y = saturate(pixels); break;
    case Direction::Right: walker.walk_x = saturate(-pixels); break;
    case Direction::Down: walker.walk_y = saturate(-pixels); break;
    case Direction::Left: walker.walk_x = saturate(pixels); break;
    }
}

bool advance_walk(Walker walker, int speed) {
    // Both axes are advanced before the results are joined; an || between the calls would skip the
    // second axis whenever the first one moved.
    const bool moved_across = advance_axis(walker.x, walker.walk_x, speed);
    const bool moved_along = advance_axis(walker.y, walker.walk_y, speed);
    return moved_across || moved_along;
}

MapPoint map_extent(MapUnit unit) {
    return {tilemap.width * to_int(unit), tilemap.height * to_int(unit)};
}

bool is_on_map(MapPoint tile) {
    return in_range(tile.x, 0, tilemap.width - 1) && in_range(tile.y, 0, tilemap.height - 1);
}

MapPoint move_in_direction(MapPoint point, Direction direction, int distance) {
    switch (direction) {
    case Direction::Up: return {point.x, saturating_sub(point.y, distance)};
    case Direction::Right: return {saturating_add(point.x, distance), point.y};
    case Direction::Down: return {point.x, saturating_add(point.y, distance)};
    case Direction::Left: return {saturating_sub(point.x, distance), point.y};
    }
    return point;
}

MapPoint step_in_direction(MapPoint point, Direction direction, int distance, MapUnit unit) {
    const MapPoint moved = move_in_direction(point, direction, distance);
    return gmap.wraps() ? wrap_position(moved, map_extent(unit)) : moved;
}

MapPoint wrap_position(MapPoint point, MapPoint extent) {
    // A floored remainder stays in range for negative numbers too: with an extent of 30, -1
    // becomes 29 and 30 becomes 0.
    return {floor_mod(point.x, extent.x), floor_mod(point.y, extent.y)};
}

MapPoint crop_position(MapPoint point, MapUnit unit) {
    const MapPoint extent = map_extent(unit);
    if (gmap.wraps()) return wrap_position(point, extent);
    return {clamp_int(point.x, 0, extent.x - to_int(unit)), clamp_int(point.y, 0, extent.y - to_int(unit))};
}

bool keep_on_map(Walker walker) {
    // The walker only refers to its numbers, so the old position has to be copied before place
    // changes them.
    const MapPoint before = walker.position();
    walker.place(crop_position(before, MapUnit::Pixels));
    if (gmap.wraps()) return false;
    if (walker.x != before.x) walker.walk_x = 0;
    if (walker.y != before.y) walker.walk_y = 0;
    return walker.position() != before;
}

int pass_byte_at(MapPoint tile) {
    return is_on_map(tile) ? pass_read_block(tile.x, tile.y) : walls_all_round;
}

bool vehicle_pass_test(VehiclePassMode mode, int pass_byte, bool otherwise) {
    const bool a = (pass_byte & pass_bit::vehicle_a) != 0;
    const bool b = (pass_byte & pass_bit::vehicle_b) != 0;
    switch (mode) {
    case VehiclePassMode::None: break;
    case VehiclePassMode::A: return a;
    case VehiclePassMode::B: return b;
    case VehiclePassMode::AAndB: return a && b;
    case VehiclePassMode::AOrB: return a || b;
    case VehiclePassMode::NotA: return !a;
    case VehiclePassMode::NotB: return !b;
    case VehiclePassMode::NeitherANorB: return !a && !b;
    case VehiclePassMode::Everywhere: return true;
    }
    return otherwise;
}

bool wall_blocks(MapPoint tile, Direction direction, VehiclePassMode blocked_by) {
    const int* own_wall = wall_on_side.find(to_int(direction));
    if (own_wall == nullptr) return false;
    // On a map that does not wrap, a tile past the edge reads as walled all round, so the edge
    // itself bars the step.
    const int beyond = pass_byte_at(step_in_direction(tile, direction, 1, MapUnit::Tiles));
    // Either side can hold the wall: a step right is barred by the right wall of this tile or the
    // left wall of the next.
    return (pass_byte_at(tile) & *own_wall) != 0 || (beyond & wall_on_side[opposite(direction)]) != 0 ||
           vehicle_pass_test(blocked_by, beyond, false);
}

bool wall_check(Walker walker, VehiclePassMode blocked_by) {
    const MapPoint tile = tile_at(walker.position());
    const auto stop_at_wall = [&](int& walk, Direction when_positive) {
        const Direction direction = walk > 0 ? when_positive : opposite(when_positive);
        // A walk in the middle of a step is left alone, so a wall does not halt a walker between
        // tiles.
        const bool barred = is_tile_step(walk) && wall_blocks(tile, direction, blocked_by);
        if (barred) walk = 0;
        return barred;
    };
    const bool stopped_along = stop_at_wall(walker.walk_y, Direction::Up);
    const bool stopped_across = stop_at_wall(walker.walk_x, Direction::Left);
    return stopped_along || stopped_across;
}

MapPoint step_destination(Walker walker) {
    const auto tile_reached = [](int position, int walk) {
        return saturating_sub(position, clamp_int(walk, -tile_size, tile_size)) / tile_size;
    };
    const MapPoint tile{tile_reached(walker.x, walker.walk_x), tile_reached(walker.y, walker.walk_y)};
    // One tile left of column 0 is -1, which on a wrapping map 30 tiles wide becomes column 29.
    return gmap.wraps() && !is_on_map(tile) ? wrap_position(tile, map_extent(MapUnit::Tiles)) : tile;
}

bool step_collides(Walker a, Walker b) {
    return step_destination(a) == step_destination(b);
}

bool positions_near(MapPoint a, MapPoint b) {
    if (gmap.wraps()) {
        const MapPoint extent = map_extent(MapUnit::Pixels);
        return wrapped_axis_near(a.x, b.x, extent.x) && wrapped_axis_near(a.y, b.y, extent.y);
    }
    return std::abs(std::int64_t{a.x} - b.x) <= tile_size && std::abs(std::int64_t{a.y} - b.y) <= tile_size;
}

}  // namespace mirabolt
