// The heroes on the map: the leader walks, and the others follow along its trail like a caterpillar.
// Here a hero is a place in that line, 0..3; `party_slot_of_rank` gives its party slot.
#pragma once

#include <array>

#include "world/movement.h"

namespace mirabolt {

constexpr int walking_hero_count = 4;
constexpr int trail_spacing = 5;
constexpr int trail_length = 16;
constexpr int default_walk_speed = 4;

// Where the leader has been, one entry for each tick that it walked. Entry 0 is the leader itself.
inline std::array<int, trail_length> trail_x{};
inline std::array<int, trail_length> trail_y{};
inline std::array<Direction, trail_length> trail_dir{};
// Heights above the ground. Unlike the rest they do not travel down the trail.
inline std::array<int, trail_length> trail_z{};

inline std::array<int, walking_hero_count> hero_walk_x{};
inline std::array<int, walking_hero_count> hero_walk_y{};
inline std::array<int, walking_hero_count> hero_walk_speed{};  // pixels a tick
inline std::array<int, walking_hero_count> hero_frame{};

constexpr int trail_entry_of(int hero) {
    return hero * trail_spacing;
}

inline MapPoint trail_position(int entry) {
    return {trail_x[entry], trail_y[entry]};
}

inline void set_trail_position(int entry, MapPoint pixel) {
    trail_x[entry] = pixel.x;
    trail_y[entry] = pixel.y;
}

inline Walker hero_walker(int hero) {
    const int entry = trail_entry_of(hero);
    return {trail_x[entry], trail_y[entry], hero_walk_x[hero], hero_walk_y[hero]};
}

inline Walker leader_walker() {
    return hero_walker(0);
}

inline MapPoint leader_position() {
    return trail_position(0);
}

inline MapPoint leader_tile() {
    return tile_at(leader_position());
}

inline Direction leader_direction() {
    return trail_dir[0];
}

// Everyone stands still in the map's corner, on the ground, with the default speed.
void clear_hero_movement();

// The whole trail takes the position, and keeps its directions and heights.
void place_party(MapPoint pixel);

// The whole trail takes the leader's position and direction, on the ground.
void gather_party();

// Spreads the entries between the heroes evenly.
void respace_hero_trail();

// The direction and use controls, for a tick in which the player is in charge.
void hero_input();

// One tick: stops the steps that are barred, walks the rest, serves the tile that the leader arrives on,
// and moves the camera.
void hero_movement();

}  // namespace mirabolt
