/*
 * Carries the party through a ride kept in `veh`, whose stages say what is under way.
 * `mount_vehicle` fills it, `update_vehicle` then works through the stages tick by tick, and
 * `end_ride` empties it. Getting off leads from the button through falling, the landing check and
 * perhaps a walk to the dismounting itself. A tick does not start scripts, boxes or menus but
 * hands them back as a request; `dismount_vehicle` skips the stages and starts its event directly.
 */
#include "world/vehicles.h"

#include <cstdlib>
#include <utility>

#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "script/instances.h"
#include "world/controls.h"
#include "world/encounters.h"
#include "world/hero_movement.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/tags.h"
#include "world/text_box.h"

namespace mirabolt {
namespace {

constexpr int boarding_speed = 10;
constexpr int least_snap_distance = 4;
constexpr int fastest_climb = 4;

bool lands_on_tile_ahead() {
    return veh.flags.has(VehicleFlag::DismountsAhead) && veh.flags.has(VehicleFlag::WalksOffAhead);
}

void ask_for(VehicleRequest& request, BoxOrScript box_or_script) {
    // A code of 0 names nothing, and then a request made earlier in the tick stays.
    if (box_or_script.code != 0) request = {box_or_script};
}

// Walking on and off.

// Positive when the target lies at smaller coordinates, like a walk. On a wrapping map, the short way round.
int walk_between(int position, int target, int extent) {
    const int direct = saturating_sub(position, target);
    if (!gmap.wraps()) return direct;
    // On a map 1000 wide, the direct way from 10 to 990 is -980. The remainder, 20, is not over
    // half the map, so the walk goes 20 to the left across the edge.
    const int backward = floor_mod(direct, extent);
    return backward > extent / 2 ? backward - extent : backward;
}

// One tick's steering of a hero. True when the hero is there.
bool steer_hero(int hero, MapPoint target) {
    const Walker walker = hero_walker(hero);
    const MapPoint extent = map_extent(MapUnit::Pixels);
    // At speed 10 a way of 9 or less is closed by a jump, as another step would overshoot; slow
    // heroes still snap from 3 pixels.
    const int reach = max_int(hero_walk_speed[hero], least_snap_distance) - 1;
    const auto way_left = [&](int& position, int goal, int axis_extent) {
        const int way = walk_between(position, goal, axis_extent);
        if (!in_range(way, -reach, reach)) return way;
        position = goal;
        walker.stop();
        return 0;
    };
    const int way_x = way_left(walker.x, target.x, extent.x);
    const int way_y = way_left(walker.y, target.y, extent.y);
    // The walks are set after both axes are measured, so a stop for one axis cannot cancel a walk
    // begun here for the other.
    if (walker.walk_x == 0) walker.walk_x = sign_of(way_x) * tile_size;
    if (walker.walk_y == 0) walker.walk_y = sign_of(way_y) * tile_size;
    return way_x == 0 && way_y == 0;
}

void vehicle_walk_to(MapPoint target, RideStage stage, VehicleRequest& request) {
    bool all_there = true;
    for (int hero = 0; hero < count_party_heroes(active_slots); ++hero) {
        // The call stands before the `&&` so that heroes behind a late one are steered too.
        all_there = steer_hero(hero, target) && all_there;
    }
    if (!all_there) return;

    veh.stages.clear(stage);
    ask_for(request, veh.on_mount);
    hero_walk_speed[0] = veh.pixels_per_tick();
    hero_walk_x = hero_walk_y = {};
    if (stage == RideStage::WalkingOff) veh.stages.set(RideStage::Dismounting);
    if (veh.elevation != 0) veh.stages.set(RideStage::Rising);
}

void board(VehicleRequest& request) {
    const Walker vehicle = npc_walker(npcl[veh.npc]);
    if (vehicle.is_walking()) return;
    // The heroes could never reach a vehicle that stands outside the map.
    vehicle_walk_to(crop_position(vehicle.position(), MapUnit::Pixels), RideStage::Mounting, request);
}

// Taking off and landing.

// Slowest at the top, both on the way up and on the way down.
int climb_rate(int height) {
    // Rising to 20, a height of 0 gives 10, which is cut to 4; a height of 16 gives 2. The least
    // rate of 1 keeps the climb from stalling near the top.
    return clamp_int(round_int((static_cast<double>(veh.elevation) - height) / 2), 1, fastest_climb);
}

void rise() {
    bool all_up = true;
    for (int hero = 0; hero < walking_hero_count; ++hero) {
        int& height = trail_z[trail_entry_of(hero)];
        if (height < veh.elevation) height += climb_rate(height);
        all_up = all_up && height >= veh.elevation;
    }
    if (all_up) veh.stages.clear(RideStage::Rising);
}

void fall() {
    bool all_down = true;
    for (int hero = 0; hero < walking_hero_count; ++hero) {
        int& height = trail_z[trail_entry_of(hero)];
        if (height > 0) height -= climb_rate(height);
        all_down = all_down && height <= 0;
    }
    if (!all_down) return;
    // The last step down can overshoot, such as from 3 by 4 to -1, so the heights are set level
    // again.
    for (int hero = 0; hero < walking_hero_count; ++hero) trail_z[trail_entry_of(hero)] = 0;
    veh.stages.clear(RideStage::Falling);
    veh.stages.set(RideStage::CheckingLanding);
}

void check_landing() {
    veh.stages.clear(RideStage::CheckingLanding);
    const MapPoint tile =
        step_in_direction(leader_tile(), leader_direction(), lands_on_tile_ahead() ? 1 : 0, MapUnit::Tiles);
    // Where the vehicle may not land, the ride goes on: it rises again, or on the ground just
    // drops the check.
    if (!is_on_map(tile) || !vehicle_pass_test(veh.lands_on, pass_byte_at(tile), true)) {
        if (veh.elevation != 0) veh.stages.set(RideStage::Rising);
        return;
    }

    gather_party();
    if (veh.flags.has(VehicleFlag::DismountsAhead)) {
        veh.stages.set(RideStage::WalkingOff);
        // The goal has to outlive this tick, because the walk can take several and
        // `update_vehicle` passes it on each time.
        dismount_target_x = corner_of(tile).x;
        dismount_target_y = corner_of(tile).y;
    } else {
        veh.stages.set(RideStage::Dismounting);
    }
}

// Getting off.

// The step is an ordinary one, which a wall can stop.
void step_off_if_asked() {
    if (veh.flags.has(VehicleFlag::DismountsAhead) && !lands_on_tile_ahead()) {
        start_walk(leader_walker(), leader_direction());
    }
}

void end_ride() {
    // The tag and the old speed are read from `veh`, so both must be dealt with before it is
    // emptied.
    set_tag(veh.riding_tag, false);
    hero_walk_speed[0] = speed_from_stored(veh.speed_on_foot);
    veh = {};
    restart_battle_countdown();
}

void finish_dismounting(VehicleRequest& request) {
    ask_for(request, veh.on_dismount);
    step_off_if_asked();
    npc_walker(npcl[veh.npc]).stop();
    end_ride();
    gather_party();
}

// The buttons.

void serve_button(Control control, VehicleButton button, VehicleRequest& request) {
    if (!control_pressed(control) || leader_walker().is_walking()) return;
    if (button.opens_menu()) {
        request = {.opens_menu = true};
    } else if (button.dismounts()) {
        veh.stages.set(veh.elevation != 0 ? RideStage::Falling : RideStage::CheckingLanding);
    } else if (const auto script = button.script()) {
        // Scripts travel as negative codes, so script 7 becomes -7.
        request = {BoxOrScript{-*script}};
    }
}

bool player_is_steering() {
    return veh.riding && !veh.stages.any() && !textbox_state.showing && !is_suspended(Suspend::Player);
}

}  // namespace

bool party_is_aboard() {
    return veh.riding && !veh.stages.has(RideStage::Mounting) && !veh.stages.has(RideStage::Dismounting) &&
           !veh.stages.has(RideStage::WalkingOff);
}

void mount_vehicle(int vehicle, int npc) {
    const VehicleDef definition = load_vehicle_def(vehicle);
    if (!vehicle_pass_test(definition.mounts_from, pass_byte_at(leader_tile()), true)) return;

    veh = {definition};
    veh.riding = true;
    veh.npc = npc;
    // The speed on foot is put away after `veh` is filled afresh, which would have wiped it, and
    // comes back in `end_ride`.
    veh.speed_on_foot = std::exchange(hero_walk_speed[0], boarding_speed);
    veh.stages.set(RideStage::Mounting);
    set_tag(veh.riding_tag, true);
}

void resume_ride(const VehicleState& saved) {
    veh = saved;
    // A save does not hold the goal of a party that is walking off: it is the tile they are stepping onto.
    const Direction direction = leader_direction();
    // Going right or down, the party's position still lies on the tile being left, so the far edge
    // is looked up instead. With tiles of 20, x 25 plus 19 is 44, on the tile that starts at 40.
    const bool ahead = direction == Direction::Right || direction == Direction::Down;
    const MapPoint goal =
        corner_of(tile_at(move_in_direction(leader_position(), direction, ahead ? tile_size - 1 : 0)));
    dismount_target_x = goal.x;
    dismount_target_y = goal.y;
}

VehicleRequest update_vehicle() {
    // A stage that ends hands over to a later one within the same tick.
    VehicleRequest request;
    if (veh.stages.has(RideStage::Mounting)) board(request);
    if (veh.stages.has(RideStage::Rising)) rise();
    if (veh.stages.has(RideStage::Falling)) fall();
    if (veh.stages.has(RideStage::CheckingLanding)) check_landing();
    if (veh.stages.has(RideStage::Dismounting)) finish_dismounting(request);
    // This comes after the dismounting stage, so a walk that ends now is followed by the getting
    // off on the next tick.
    if (veh.stages.has(RideStage::WalkingOff)) {
        vehicle_walk_to({dismount_target_x, dismount_target_y}, RideStage::WalkingOff, request);
    }
    if (player_is_steering()) {
        serve_button(Control::Use, veh.use_button, request);
        serve_button(Control::Menu, veh.menu_button, request);
    }
    return request;
}

void run_vehicle_event(BoxOrScript event, std::string_view description) {
    if (const auto script = event.script()) start_event_script(*script, description);
    if (const int box = event.text_box(); box > 0) show_textbox(box);
}

void dismount_vehicle() {
    if (!veh.riding) return;
    // This step and the event both read `veh`, so they come before `end_ride` clears it.
    step_off_if_asked();
    run_vehicle_event(veh.on_dismount, "dismount");
    end_ride();
    place_party(leader_position());
}

}  // namespace mirabolt
