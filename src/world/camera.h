// The camera: which part of the map is on the screen. What it is doing is kept in `gen`; see `CameraMode`.
#pragma once

#include <optional>

#include "world/movement.h"

namespace mirabolt {

// The map pixel in the screen's top left corner.
inline int camera_x = 0;
inline int camera_y = 0;

// Where the camera stands to have a walkabout at that pixel in the middle of the screen.
MapPoint camera_centred_on(MapPoint pixel);

// One tick of following, panning or focusing.
void update_camera();

// After every change of the camera. An edge that stops it also ends its pan, or its focus on that axis.
void clamp_camera();

// Pans a few pixels on the next tick.
void debug_pan_step(Direction direction);

// Whether any of a walkabout at that map pixel could be seen.
bool near_screen(MapPoint pixel);

// Where on the screen a walkabout at that map pixel appears; on a wrapping map perhaps across an edge.
std::optional<MapPoint> walkabout_screen_pos(MapPoint pixel);

}  // namespace mirabolt
