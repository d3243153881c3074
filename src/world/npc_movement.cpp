/*
 * Runs one tick for the NPCs of the current map. The instances are served in order: a ridden
 * vehicle is put where the leader is, an NPC that is free to choose picks a step by its move type,
 * and one with pixels to go is walked, subject to walls, other NPCs and the leader. The
 * Destinations table holds the tile each NPC occupies or is entering. It is updated after each
 * visible NPC's turn, so later ones see where earlier ones went.
 */
#include <array>

#include "engine/base/random.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "world/hero_movement.h"
#include "world/npcs.h"
#include "world/text_box.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

// In percent, for each tick spent standing. Next to the leader a wanderer lingers, so as to be talked to.
constexpr int wander_chance = 25;
constexpr int wander_chance_near_leader = 5;

Direction random_direction() {
    return static_cast<Direction>(random_below(direction_count));
}

// Choosing a step.

// `lower` is the direction toward smaller coordinates.
Direction direction_along_axis(int from, int to, int extent, Direction lower) {
    if (from == to) return random_direction();
    const std::int64_t distance = std::int64_t{to} - from;
    // When the way across the edge is shorter, the sign of the distance points the long way round.
    // From 580 to 20 on an extent of 600 the distance is -560, outside -300 to 300, so the result
    // is the opposite of lower.
    const bool is_shorter_round_the_edge = gmap.wraps() && !in_range(distance, -extent / 2, extent / 2);
    return (distance < 0) != is_shorter_round_the_edge ? lower : opposite(lower);
}

Direction direction_toward_leader(const NPCInstance& npc) {
    const MapPoint leader = leader_position();
    const MapPoint extent = map_extent(MapUnit::Pixels);
    // An even chance picks the axis for each step. On an axis where the NPC is already level with
    // the leader, the direction is random.
    if (chance_of(50)) return direction_along_axis(npc.y, leader.y, extent.y, Direction::Up);
    return direction_along_axis(npc.x, leader.x, extent.x, Direction::Left);
}

void set_off(NPCInstance& npc, Direction direction) {
    npc.direction = direction;
    start_walk(npc_walker(npc), direction);
}

void wander(NPCInstance& npc) {
    const bool is_near = positions_near(npc_walker(npc).position(), leader_position());
    if (chance_of(is_near ? wander_chance_near_leader : wander_chance)) set_off(npc, random_direction());
}

void choose_step(NPCInstance& npc) {
    const NPCDefinition& definition = definition_of(npc);
    if (definition.speed <= 0 && definition.move_type != NpcMoveType::WalkInPlace) return;
    switch (definition.move_type) {
    case NpcMoveType::StandStill: break;
    case NpcMoveType::Wander: wander(npc); break;
    case NpcMoveType::Pace:
    case NpcMoveType::RightTurns:
    case NpcMoveType::LeftTurns:
    // These four keep their direction here; they differ only in how turn_away changes it when a
    // step is barred.
    case NpcMoveType::RandomTurns: set_off(npc, npc.direction); break;
    case NpcMoveType::Chase: set_off(npc, direction_toward_leader(npc)); break;
    case NpcMoveType::Avoid: set_off(npc, opposite(direction_toward_leader(npc))); break;
    case NpcMoveType::WalkInPlace: advance_walk_frame(npc.frame); break;
    }
}

bool is_free_to_choose(int instance) {
    // This only holds back new steps. A walk already begun goes on even while the NPC's text box
    // shows or NPCs are suspended.
    return !npcl[instance].is_walking() && textbox_state.npc != instance && !is_suspended(Suspend::Npcs);
}

// Walking it.

// The tile that each NPC stands on or is stepping onto. Worked out once a tick and not once for each pair,
// since a crowd asks tens of thousands of times.
class Destinations {
public:
    Destinations() {
        for (int instance = 0; instance < npc_instance_count; ++instance) update(instance);
    }

    void update(int instance) { tiles_[instance] = step_destination(npc_walker(npcl[instance])); }

    bool meets_another(int instance) const {
        // The NPC may have chosen a step after its entry in the table was made, so its own tile is
        // worked out afresh.
        const MapPoint destination = step_destination(npc_walker(npcl[instance]));
        for (int other = 0; other < npc_instance_count; ++other) {
            if (tiles_[other] == destination && other != instance && npcl[other].is_visible()) return true;
        }
        return false;
    }

private:
    std::array<MapPoint, npc_instance_count> tiles_;
};

void turn_away(NPCInstance& npc) {
    switch (definition_of(npc).move_type) {
    case NpcMoveType::Pace: npc.direction = opposite(npc.direction); break;
    case NpcMoveType::RightTurns: npc.direction = turned(npc.direction, 1); break;
    case NpcMoveType::LeftTurns: npc.direction = turned(npc.direction, -1); break;
    case NpcMoveType::RandomTurns: npc.direction = random_direction(); break;
    // Wander, Chase and Avoid need no turn, as they pick a direction when they next set off.
    default: break;
    }
}

enum class Obstacle { None, WallOrNpc, Leader };

Obstacle obstacle_ahead(int instance, const Destinations& destinations) {
    NPCInstance& npc = npcl[instance];
    const Walker walker = npc_walker(npc);
    if (!begins_step(walker)) return Obstacle::None;
    if (!is_suspended(Suspend::NpcWalls) && wall_check(walker)) return Obstacle::WallOrNpc;
    // This suspension lifts the tests against other NPCs and the leader, but not the wall test
    // above.
    if (is_suspended(Suspend::Obstruction)) return Obstacle::None;
    if (destinations.meets_another(instance)) return Obstacle::WallOrNpc;
    if (is_solid(definition_of(npc)) && step_collides(walker, leader_walker())) return Obstacle::Leader;
    return Obstacle::None;
}

void walk_npc(int instance, const Destinations& destinations) {
    NPCInstance& npc = npcl[instance];
    const Walker walker = npc_walker(npc);
    advance_walk_frame(npc.frame);

    // Before the leader an NPC treads on the spot until its frames come round, and only then turns.
    const Obstacle obstacle = obstacle_ahead(instance, destinations);
    const bool has_waited = npc.frame == walk_frame_count - 1;
    if (obstacle != Obstacle::None) walker.stop();
    if (obstacle == Obstacle::WallOrNpc || (obstacle == Obstacle::Leader && has_waited)) {
        turn_away(npc);
    } else {
        // When nothing moved, either the leader barred the step and the walk is already 0, or the
        // speed is not positive. Dropping the walk then keeps an NPC that cannot move from
        // counting as walking for ever.
        if (!advance_walk(walker, definition_of(npc).speed)) walker.stop();
        if (keep_on_map(walker)) turn_away(npc);
    }

    if (!textbox_state.showing) touch_npc_if_near(instance);
}

void carry_party(NPCInstance& vehicle) {
    npc_walker(vehicle).place(leader_position());
    vehicle.direction = leader_direction();
    vehicle.frame = hero_frame[0];
}

}  // namespace

bool collides_with_another_npc(int instance) {
    return Destinations().meets_another(instance);
}

void npc_movement() {
    Destinations destinations;
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        NPCInstance& npc = npcl[instance];
        if (!npc.is_visible()) continue;
        if (is_ridden_vehicle(instance)) {
            if (party_is_aboard()) carry_party(npc);
        } else if (is_free_to_choose(instance)) {
            choose_step(npc);
        }
        if (npc.is_walking()) walk_npc(instance, destinations);
        // Without this, a later NPC would be tested against the tile held at the start of the tick
        // and could enter one that was just taken.
        destinations.update(instance);
    }
}

}  // namespace mirabolt
