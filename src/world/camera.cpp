/*
 * Moves the camera one tick at a time and turns map pixels into screen positions. update_camera
 * picks the movement from the mode and the words in `gen`, changes camera_x and camera_y, then
 * applies the map's edge rule through clamp_camera. Movements that finish, or that an edge stops,
 * write their end back to `gen` by zeroing a speed or setting the mode to Fixed. The screen
 * queries read the same two coordinates, so they answer for the camera as last moved.
 */
#include "world/camera.h"

#include "engine/backend/display_types.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "world/hero_movement.h"
#include "world/npcs.h"

namespace mirabolt {
namespace {

constexpr int debug_pan_speed = 5;

// The copies of a wrapping map that are tried for a walkabout, in whole maps.
constexpr MapPoint neighbouring_copies[] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                            {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

MapPoint camera_position() {
    return {camera_x, camera_y};
}

void put_camera(MapPoint pixel) {
    camera_x = pixel.x;
    camera_y = pixel.y;
}

// Scripts can write the camera's words, so what it follows may not exist. It then stays where it is.
void follow_trail_entry(int entry) {
    if (is_index_of(trail_x, entry)) put_camera(camera_centred_on(trail_position(entry)));
}

void follow_npc(int instance) {
    if (is_index_of(npcl, instance)) put_camera(camera_centred_on(npc_walker(npcl[instance]).position()));
}

// The last step and the return to Fixed happen in the same tick. A pan that starts with no steps
// left moves nothing and just ends.
void pan() {
    int& steps_left = gen[Gen::CameraPanStepsLeft];
    if (steps_left > 0) {
        const auto direction = static_cast<Direction>(gen[Gen::CameraPanDirection]);
        put_camera(move_in_direction(camera_position(), direction, gen[Gen::CameraPanSpeed]));
        --steps_left;
    }
    if (steps_left <= 0) set_camera_mode(CameraMode::Fixed);
}

// An axis that has arrived has a speed of 0.
void focus_axis(int& position, int target, int& speed) {
    const int distance = saturating_sub(target, position);
    if (speed > 0 && !in_range(distance, -speed, speed)) {
        position += sign_of(distance) * speed;
    } else {
        position = target;
        speed = 0;
    }
}

void focus() {
    int& speed_x = gen[Gen::CameraFocusSpeedX];
    int& speed_y = gen[Gen::CameraFocusSpeedY];
    focus_axis(camera_x, gen[Gen::CameraFocusX], speed_x);
    focus_axis(camera_y, gen[Gen::CameraFocusY], speed_y);
    // Clamping comes before the test because an edge may zero a speed, and speed_x and speed_y
    // refer to those same words. If one axis is stopped while the other still moves, its zero
    // speed sets it to the target each tick and this call brings it back to the edge.
    clamp_camera();
    if (speed_x == 0 && speed_y == 0) set_camera_mode(CameraMode::Fixed);
}

void keep_axis_inside(int& position, int limit, Gen focus_speed) {
    const int kept = clamp_int(position, 0, limit);
    // A position already inside must leave the mode alone, or a pan would end on its first tick.
    if (kept == position) return;
    position = kept;
    if (camera_mode() == CameraMode::Pan) set_camera_mode(CameraMode::Fixed);
    if (camera_mode() == CameraMode::Focus) gen[focus_speed] = 0;
}

// Both axes wrap half a screen's width before the edge, so the seam is crossed without a jump.
int wrapped_axis(int position, int extent) {
    constexpr int margin = page_width / 2;
    // The result runs from -margin up to, but not including, extent - margin. With a margin of 160
    // and an extent of 1000, 845 becomes 1005, then 5, then -155.
    return floor_mod(saturating_add(position, margin), extent) - margin;
}

MapPoint relative_to_camera(MapPoint pixel) {
    return {saturating_sub(pixel.x, camera_x), saturating_sub(pixel.y, camera_y)};
}

}  // namespace

MapPoint camera_centred_on(MapPoint pixel) {
    // Half of what the tile leaves free goes on either side. If the page were 320 wide and a tile
    // 20, the camera would stand 150 pixels to the left.
    return {saturating_sub(pixel.x, (page_width - tile_size) / 2),
            saturating_sub(pixel.y, (page_height - tile_size) / 2)};
}

void update_camera() {
    switch (camera_mode()) {
    case CameraMode::Fixed: break;
    case CameraMode::FollowHero: follow_trail_entry(gen[Gen::CameraTrailEntry]); break;
    case CameraMode::FollowNpc: follow_npc(gen[Gen::CameraNpc]); break;
    case CameraMode::Pan: pan(); break;
    case CameraMode::Focus: focus(); break;
    }
    // Runs for Fixed too, so a position that was written directly, or that a new map no longer
    // allows, is corrected on the next tick.
    clamp_camera();
}

// A map that neither crops nor wraps leaves the camera free to go past its edges.
void clamp_camera() {
    const MapPoint extent = map_extent(MapUnit::Pixels);
    if (gmap.edge_mode() == EdgeMode::Crop) {
        keep_axis_inside(camera_x, extent.x - page_width, Gen::CameraFocusSpeedX);
        keep_axis_inside(camera_y, extent.y - page_height, Gen::CameraFocusSpeedY);
    } else if (gmap.wraps()) {
        put_camera({wrapped_axis(camera_x, extent.x), wrapped_axis(camera_y, extent.y)});
    }
}

// Replaces whatever the camera was doing. pan() uses up the single step on the next update and
// leaves the mode Fixed, so following does not resume by itself.
void debug_pan_step(Direction direction) {
    set_camera_mode(CameraMode::Pan);
    gen[Gen::CameraPanDirection] = to_int(direction);
    gen[Gen::CameraPanStepsLeft] = 1;
    gen[Gen::CameraPanSpeed] = debug_pan_speed;
}

bool near_screen(MapPoint pixel) {
    const MapPoint on_screen = relative_to_camera(pixel);
    return in_range(on_screen.x, -tile_size, page_width + tile_size) &&
           in_range(on_screen.y, -tile_size, page_height);
}

std::optional<MapPoint> walkabout_screen_pos(MapPoint pixel) {
    if (near_screen(pixel)) return relative_to_camera(pixel);
    if (!gmap.wraps()) return std::nullopt;

    const MapPoint extent = map_extent(MapUnit::Pixels);
    // The first copy near the screen wins, with straight neighbours tried before diagonal ones.
    // With camera_x at 830 on a map 1000 wide, a walkabout at x 10 lies at -820, but its copy one
    // map to the right is at 1010 and appears at 180.
    for (const MapPoint maps : neighbouring_copies) {
        const MapPoint copy{saturating_add(pixel.x, maps.x * extent.x),
                            saturating_add(pixel.y, maps.y * extent.y)};
        if (near_screen(copy)) return relative_to_camera(copy);
    }
    return std::nullopt;
}

}  // namespace mirabolt
