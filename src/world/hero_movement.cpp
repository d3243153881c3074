/*
 * Moves the party over the map, one tick at a time. hero_input turns a held control into a pending
 * step of the leader, and hero_movement then bars or walks the pending steps, shifts the trail,
 * and serves the tile that the leader reaches. The trail arrays are the shared state: hero n
 * stands at entry 5n, so followers need no steps of their own while the caterpillar runs. Steps
 * must be checked before the trail shifts, and the trail must shift before the leader moves.
 */
#include "world/hero_movement.h"

#include <algorithm>
#include <utility>

#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "script/instances.h"
#include "world/camera.h"
#include "world/controls.h"
#include "world/encounters.h"
#include "world/map_entry.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

// The first that is held wins.
constexpr std::pair<Control, Direction> walking_controls[] = {
    {Control::Up, Direction::Up},
    {Control::Down, Direction::Down},
    {Control::Left, Direction::Left},
    {Control::Right, Direction::Right},
};

// Before a step.

bool passes_through_everything(int hero) {
    // A vehicle with any stage set ignores walls and NPCs altogether; otherwise the vehicle's pass
    // mode is tested against the tile the hero stands on.
    if (walk_through_walls || veh.stages.any() || veh.flags.has(VehicleFlag::PassesWallsAndNpcs)) return true;
    return vehicle_pass_test(veh.passes_through, pass_byte_at(tile_at(hero_walker(hero).position())), false);
}

void push_npc(int instance, Direction towards) {
    NPCInstance& npc = npcl[instance];
    if (npc.is_walking() || !definition_of(npc).can_be_pushed(towards)) return;
    // The walk is begun before the collision test and taken back if the NPC would run into another
    // one.
    start_walk(npc_walker(npc), towards);
    if (!has_option(GameOption::PushedNpcsPassThroughNpcs) && collides_with_another_npc(instance)) {
        npc_walker(npc).stop();
    }
}

void bump_into_npcs(int hero) {
    const Walker walker = hero_walker(hero);
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        NPCInstance& npc = npcl[instance];
        if (!npc.is_visible() || !is_solid(definition_of(npc))) continue;
        if (!step_collides(npc_walker(npc), walker)) continue;
        // The hero is stopped before the NPC is pushed, so this step is lost even when the NPC
        // gives way. The loop goes on, so one step can bump into several NPCs.
        walker.stop();
        push_npc(instance, trail_dir[trail_entry_of(hero)]);
        if (hero == 0) touch_npc_if_near(instance);
    }
}

void check_step(int hero) {
    const Walker walker = hero_walker(hero);
    if (!begins_step(walker) || passes_through_everything(hero)) return;
    if (!is_suspended(Suspend::HeroWalls)) {
        // On foot no terrain is exempted by a vehicle.
        wall_check(walker, veh.riding ? veh.blocked_by : VehiclePassMode::None);
    }
    if (!is_suspended(Suspend::Obstruction)) bump_into_npcs(hero);
}

// During it.

void advance_trail_and_frames() {
    // Without the caterpillar each hero walks by itself and the trail stays put. With it, each
    // tick of the leader's walk moves the entries down by one, so the first follower is five ticks
    // behind: 20 pixels at the default speed of 4. Entry 0 keeps its value until walk_heroes moves
    // the leader.
    if (is_suspended(Suspend::Caterpillar)) {
        for (int hero = 0; hero < walking_hero_count; ++hero) {
            if (hero_walker(hero).is_walking()) advance_walk_frame(hero_frame[hero]);
        }
    } else if (leader_walker().is_walking()) {
        std::shift_right(trail_x.begin(), trail_x.end(), 1);
        std::shift_right(trail_y.begin(), trail_y.end(), 1);
        std::shift_right(trail_dir.begin(), trail_dir.end(), 1);
        std::ranges::for_each(hero_frame, advance_walk_frame);
    }
}

void suffer_harm_tile(int hero) {
    const MapPoint tile = tile_at(crop_position(hero_walker(hero).position(), MapUnit::Pixels));
    const std::optional<int> slot = party_slot_of_rank(hero);
    // A place in the line with no hero behind it takes no harm.
    if (!slot || (pass_byte_at(tile) & pass_bit::harm) == 0) return;

    int& hp = heroes[*slot].stats.current[Stat::Hp];
    hp = max_int(saturating_sub(hp, gmap[Gmap::HarmTileDamage]), 0);
    if (gmap[Gmap::HarmFlashColour] != 0) harm_flash_pending = true;
    game_over = party_defeated();
}

// True when the leader moved.
bool walk_heroes() {
    std::array<bool, walking_hero_count> moved{};
    for (int hero = 0; hero < walking_hero_count; ++hero) {
        // The leader goes first, so moved[0] is settled when the followers look at it below.
        moved[hero] = advance_walk(hero_walker(hero), hero_walk_speed[hero]);

        // A hero who is dragged along the trail finishes a step when the leader does.
        const int pacer = is_suspended(Suspend::Caterpillar) ? hero : 0;
        const bool is_on_show = hero == 0 || has_option(GameOption::ShowWholeParty);
        // Harm falls only on the tick in which a step ends, not on each tick spent over the tile.
        if (is_on_show && moved[pacer] && !hero_walker(pacer).is_walking()) suffer_harm_tile(hero);

        keep_on_map(hero_walker(hero));
    }
    return moved[0];
}

// After it.

bool can_step_on(int instance) {
    // On foot every NPC qualifies. A rider needs the vehicle's flag, and the ridden vehicle's own
    // NPC is left out.
    return !veh.riding || (veh.flags.has(VehicleFlag::TriggersStepOnNpcs) && instance != veh.npc);
}

void step_on_npcs() {
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        NPCInstance& npc = npcl[instance];
        if (npc.is_visible() && definition_of(npc).activation == NpcActivation::StepOn &&
            npc_walker(npc).position() == leader_position() && can_step_on(instance)) {
            use_npc(instance, NpcUse::Touch);
        }
    }
}

void arrive_on_tile(bool by_walking) {
    // Cleared before the tile is served, so that a request raised by anything below survives until
    // the next tick.
    force_step_check = false;
    if (!is_suspended(Suspend::Obstruction)) step_on_npcs();
    // A forced check without movement serves the tile but leaves its door alone.
    if (by_walking) try_door_under_leader();
    count_step_toward_battle();
    if (const int script = gmap[Gmap::EachStepScript]; script > 0) {
        const MapPoint tile = leader_tile();
        start_event_script(script, "eachstep", {tile.x, tile.y, to_int(leader_direction())});
    }
}

}  // namespace

void clear_hero_movement() {
    trail_x = trail_y = trail_z = {};
    trail_dir = {};
    hero_walk_x = hero_walk_y = hero_frame = {};
    hero_walk_speed.fill(default_walk_speed);
}

void place_party(MapPoint pixel) {
    trail_x.fill(pixel.x);
    trail_y.fill(pixel.y);
}

void gather_party() {
    place_party(leader_position());
    trail_dir.fill(leader_direction());
    trail_z = {};
}

void respace_hero_trail() {
    // Covers the three gaps between entries 0, 5, 10 and 15. With the hero ahead at x 0 and the
    // one behind at x 20, the gap is 20 / 4 = 5 and entries 1 to 4 become 5, 10, 15 and 20.
    for (int ahead = 0; ahead + trail_spacing < trail_length; ahead += trail_spacing) {
        const int behind = ahead + trail_spacing;
        // Widened before the subtraction, so that distant positions cannot overflow an int.
        const double gap_x = (static_cast<double>(trail_x[behind]) - trail_x[ahead]) / (trail_spacing - 1);
        const double gap_y = (static_cast<double>(trail_y[behind]) - trail_y[ahead]) / (trail_spacing - 1);
        for (int entry = ahead + 1; entry < behind; ++entry) {
            trail_x[entry] = round_int(trail_x[entry - 1] + gap_x);
            trail_y[entry] = round_int(trail_y[entry - 1] + gap_y);
            trail_dir[entry] = trail_dir[ahead];
        }
    }
}

void hero_input() {
    // A step under way runs to its end before a new direction or a use is accepted.
    if (leader_walker().is_walking()) return;
    for (const auto& [control, direction] : walking_controls) {
        if (!control_down(control)) continue;
        start_walk(leader_walker(), direction);
        trail_dir[0] = direction;
        return;
    }
    if (control_pressed(Control::Use) && !veh.riding) use_npc_ahead();
}

void hero_movement() {
    for (int hero = 0; hero < walking_hero_count; ++hero) check_step(hero);
    advance_trail_and_frames();
    const bool leader_moved = walk_heroes();
    // Tests for a multiple of the tile size, not for zero, so a walk of several tiles is served at
    // the tile borders on its way too. The leader must also have moved, or a standing party would
    // arrive anew each tick.
    const bool is_between_steps = hero_walk_x[0] % tile_size == 0 && hero_walk_y[0] % tile_size == 0;
    if (is_between_steps && (leader_moved || force_step_check)) arrive_on_tile(leader_moved);
    update_camera();
}

}  // namespace mirabolt
