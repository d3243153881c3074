// What a slot of the battle looks like: its sprite, where it is and how it is moving.
#pragma once

#include <optional>
#include <string>

#include "gamedata/sprite_types.h"

namespace mirabolt {

// Frames of the sprites, as values of `BattleActor::pose`.
namespace hero_pose {
constexpr int standing = 0;
constexpr int stepping = 1;
constexpr int wind_up = 2;
constexpr int cheering = 2;
constexpr int follow_through = 3;
constexpr int casting = 4;
constexpr int hurt = 5;
constexpr int weak = 6;
constexpr int dead = 7;
}  // namespace hero_pose

namespace weapon_pose {
constexpr int wind_up = 0;
constexpr int follow_through = 1;
}  // namespace weapon_pose

// A move along one axis, one step a tick. A negative `steps` or a negative `speed` reverses it.
struct AxisMove {
    int steps = 0;
    int speed = 0;
};

// Coordinates stay within a 16-bit word.
struct BattleActor {
    std::string name;
    Sprite sprite;
    int pose = 0;  // the frame shown
    bool flipped = false;
    bool visible = false;  // also whether it can be targeted
    bool walking = false;

    PixelOffset home;  // where attacks leave it
    int x = 0;         // of the top left corner
    int y = 0;
    int z = 0;  // height above the ground
    int width = 0;
    int height = 0;
    AxisMove move_x;
    AxisMove move_y;
    AxisMove move_z;

    int dying = 0;  // ticks of it left; a hero's never run down
    bool runs_off = false;
    std::optional<int> dissolve_style;  // none for the game's default
    int dissolve_ticks = 0;             // 0 for half its width

    int sequence_index = 0;  // an attack sprite's place in its frame sequence

    int bottom() const { return y + height; }
    double centre_x() const { return x + width * 0.5; }
    double centre_y() const { return y + height * 0.5; }
    bool is_moving() const { return move_x.steps != 0 || move_y.steps != 0 || move_z.steps != 0; }
    int dissolve_length() const { return dissolve_ticks != 0 ? dissolve_ticks : round_int(width / 2.0); }

    void take_size_of(SpriteType type) {
        width = sprite_types[type].width;
        height = sprite_types[type].height;
    }

    void go_home() {
        x = home.x;
        y = home.y;
    }
};

}  // namespace mirabolt
