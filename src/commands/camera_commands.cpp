// The commands that steer the camera. They only set its words; it moves in the tick.

#include "commands/families.h"
#include "gamedata/general.h"
#include "world/camera.h"
#include "world/hero_movement.h"
#include "world/npcs.h"

namespace mirabolt {
namespace {

void camera_follows_hero(Call& call) {
    set_camera_mode(CameraMode::FollowHero);
    gen[Gen::CameraTrailEntry] = trail_entry_of(clamp_int(call.arg(0), 0, walking_hero_count - 1));
}

void camera_follows_npc(Call& call) {
    const std::optional<int> instance = resolve_npc_ref(call.arg(0));
    // A reference to no NPC leaves the camera's mode and target as they were.
    if (!instance) return;
    set_camera_mode(CameraMode::FollowNpc);
    gen[Gen::CameraNpc] = *instance;
}

void pan_camera(Call& call) {
    const int tiles = max_int(call.arg(1), 0);
    // At least 1, because the number of steps below is found by dividing by it.
    const int speed = max_int(call.arg(2), 1);
    set_camera_mode(CameraMode::Pan);
    gen[Gen::CameraPanDirection] = clamp_int(call.arg(0), 0, direction_count - 1);
    // Divides as a double and rounds only at the end. Were a tile 20 pixels, 2 tiles at speed 3
    // would take 13.33, so 13 steps, where whole division would give 6 * 2 = 12.
    gen[Gen::CameraPanStepsLeft] = round_int(double{tile_size} / speed * tiles);
    gen[Gen::CameraPanSpeed] = speed;
}

void focus_camera(Call& call) {
    const MapPoint target = camera_centred_on(corner_of({call.arg(0), call.arg(1)}));
    // The speed without its sign: -4 * -1 is 4. It saturates because the lowest int has no
    // positive counterpart.
    const int speed = saturating_mul(call.arg(2), sign_of(call.arg(2)));
    set_camera_mode(CameraMode::Focus);
    gen[Gen::CameraFocusX] = target.x;
    gen[Gen::CameraFocusY] = target.y;
    gen[Gen::CameraFocusSpeedX] = gen[Gen::CameraFocusSpeedY] = speed;
}

void put_camera(Call& call) {
    set_camera_mode(CameraMode::Fixed);
    camera_x = call.arg(0);
    camera_y = call.arg(1);
    // A script may give any two numbers, so this must come after both are stored.
    clamp_camera();
}

constexpr Command commands[] = {
    {38, "camera follows hero", camera_follows_hero},
    {39, "camera follows NPC", camera_follows_npc},
    {40, "pan camera", pan_camera},
    {41, "focus camera", focus_camera},
    {137, "put camera", put_camera},
    {142, "camera pixel x", [](Call& call) { call.answer(camera_x); }},
    {143, "camera pixel y", [](Call& call) { call.answer(camera_y); }},
};

}  // namespace

// families.h declares this extern. Without that include a const here would be private to the file,
// and dispatch.cpp would not link.
const CommandTable camera_commands = commands;

}  // namespace mirabolt
