// Riding a vehicle: getting on, rising, the buttons during the ride, landing and getting off.
#pragma once

#include <string_view>

#include "gamedata/vehicles.h"
#include "world/movement.h"

namespace mirabolt {

inline VehicleState veh;

// The goal of `RideStage::WalkingOff`, in pixels.
inline int dismount_target_x = 0;
inline int dismount_target_y = 0;

inline bool is_ridden_vehicle(int npc) {
    return veh.riding && veh.npc == npc;
}

// Riding, and neither on the way in nor on the way out.
bool party_is_aboard();

// Does nothing where the vehicle cannot be mounted from the leader's tile.
void mount_vehicle(int vehicle, int npc);

// Takes up the ride of a saved game, once the party is in its place.
void resume_ride(const VehicleState& saved);

// What a tick of the ride asks the game to do: one of the two, or nothing.
struct VehicleRequest {
    BoxOrScript box_or_script;
    bool opens_menu = false;
};

// One tick of the ride.
[[nodiscard]] VehicleRequest update_vehicle();

// Starts the script, or shows the box, that a vehicle names. `description` is the script's event.
void run_vehicle_event(BoxOrScript event, std::string_view description);

// Gets off at once, wherever that is. Does nothing on foot.
void dismount_vehicle();

}  // namespace mirabolt
