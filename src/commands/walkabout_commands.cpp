// The commands that move, turn and ask about the heroes and NPCs on the map. Both take the same orders, so
// each is written once, for whoever the first argument names.

#include "commands/families.h"
#include "world/hero_movement.h"
#include "world/npcs.h"

namespace mirabolt {
namespace {

// A view of a hero or an NPC.
struct Figure {
    Walker walker;
    // This and `frame` are references, so writing to them changes the hero or NPC itself. A
    // `Figure` is meant to last for one call only.
    Direction& direction;
    int& frame;
};

// Each of a direction's two pictures shows for this many counts of the walk frame.
constexpr int counts_per_picture = walk_frame_count / 2;

std::optional<int> hero_arg(const Call& call) {
    return call.arg_in(0, 0, walking_hero_count - 1);
}

// A number that is no walking hero is refused, so `act` isn't run and no answer is given.
template <void (*act)(Call&, Figure)>
void on_hero(Call& call) {
    if (const auto hero = hero_arg(call)) {
        // The direction belongs to the hero's entry in the trail, but the frame is indexed by the
        // hero's own number. The two indexes must not be mixed up.
        act(call, {hero_walker(*hero), trail_dir[trail_entry_of(*hero)], hero_frame[*hero]});
    }
}

// An NPC that can't be found is passed over, with no answer. The same `act` functions serve here
// and in `on_hero`, so they must not rely on what argument 0 means.
template <void (*act)(Call&, Figure)>
void on_npc(Call& call) {
    if (const auto instance = resolve_npc_ref(call.arg(0))) {
        NPCInstance& npc = npcl[*instance];
        act(call, {npc_walker(npc), npc.direction, npc.frame});
    }
}

void walk(Call& call, Figure figure) {
    // A direction that does not exist cancels the whole order, so the figure doesn't even turn.
    if (!is_index_of(all_directions, call.arg(1))) return;
    figure.direction = all_directions[call.arg(1)];
    start_walk(figure.walker, figure.direction, call.arg(2));
}

void is_walking(Call& call, Figure figure) {
    call.answer_truth(figure.walker.is_walking());
}

void is_still(Call& call, Figure figure) {
    call.answer_truth(!figure.walker.is_walking());
}

void set_direction(Call& call, Figure figure) {
    figure.direction = direction_from_magnitude(call.arg(1));
}

void get_direction(Call& call, Figure figure) {
    call.answer(to_int(figure.direction));
}

void set_frame(Call& call, Figure figure) {
    // The picture, 0 or 1, is stored as the first count at which it shows. If a picture lasted 4
    // counts, picture 1 would be stored as 4, and `get_frame` would give 1 for counts 4 to 7.
    figure.frame = clamp_int(call.arg(1), 0, 1) * counts_per_picture;
}

void get_frame(Call& call, Figure figure) {
    call.answer(figure.frame / counts_per_picture);
}

void put_on_pixel(Call& call, Figure figure) {
    figure.walker.place(crop_position({call.arg(1), call.arg(2)}, MapUnit::Pixels));
}

// The position is cropped while still in tiles and only then turned into the pixel corner of that
// tile, since walkers are placed in pixels.
void put_on_tile(Call& call, Figure figure) {
    figure.walker.place(corner_of(crop_position({call.arg(1), call.arg(2)}, MapUnit::Tiles)));
}

template <int MapPoint::*axis>
void get_pixel(Call& call, Figure figure) {
    call.answer(figure.walker.position().*axis);
}

template <int MapPoint::*axis>
void get_tile(Call& call, Figure figure) {
    // The division drops the part of a tile already walked: half a tile to the right of tile 3's
    // corner still gives 3.
    call.answer(figure.walker.position().*axis / tile_size);
}

// Heroes only.

// The trail up to the next hero comes along, so that the follower starts from the same spot.
void set_hero_position(Call& call, Figure figure) {
    put_on_tile(call, figure);
    const int own_entry = trail_entry_of(call.arg(0));
    // Starts after the hero's own entry, which `put_on_tile` has dealt with, and stops short of
    // the entry `trail_spacing` further on, so the follower stays where it is. The limit of
    // `trail_length` keeps the last hero's run inside the trail.
    for (int entry = own_entry + 1; entry < min_int(own_entry + trail_spacing, trail_length); ++entry) {
        set_trail_position(entry, figure.walker.position());
    }
}

// Here the hero number is clamped, so one that is too high changes the last walking hero. The
// speed commands below refuse it instead.
void set_hero_z(Call& call) {
    trail_z[trail_entry_of(clamp_int(call.arg(0), 0, walking_hero_count - 1))] = call.arg(1);
}

void set_hero_speed(Call& call) {
    // The speed is kept between 0 and one whole tile.
    if (const auto hero = hero_arg(call)) hero_walk_speed[*hero] = clamp_int(call.arg(1), 0, tile_size);
}

void hero_speed(Call& call) {
    if (const auto hero = hero_arg(call)) call.answer(hero_walk_speed[*hero]);
}

// "set hero position" brings the trail along, while "put hero" moves only the hero. NPCs have no
// trail, so "set NPC position" uses `put_on_tile` directly.
constexpr Command commands[] = {
    {10, "walk hero", on_hero<walk>},
    {116, "hero is walking", on_hero<is_walking>},
    {53, "set hero direction", on_hero<set_direction>},
    {102, "hero direction", on_hero<get_direction>},
    {25, "set hero frame", on_hero<set_frame>},
    {191, "hero frame", on_hero<get_frame>},
    {87, "set hero position", on_hero<set_hero_position>},
    {135, "put hero", on_hero<put_on_pixel>},
    {43, "hero x", on_hero<get_tile<&MapPoint::x>>},
    {44, "hero y", on_hero<get_tile<&MapPoint::y>>},
    {138, "hero pixel x", on_hero<get_pixel<&MapPoint::x>>},
    {139, "hero pixel y", on_hero<get_pixel<&MapPoint::y>>},
    {96, "set hero z", set_hero_z},
    {81, "set hero speed", set_hero_speed},
    {321, "hero speed", hero_speed},

    {52, "walk NPC", on_npc<walk>},
    {177, "NPC is walking", on_npc<is_walking>},
    {117, "NPC is still", on_npc<is_still>},
    {54, "set NPC direction", on_npc<set_direction>},
    {101, "NPC direction", on_npc<get_direction>},
    {26, "set NPC frame", on_npc<set_frame>},
    {192, "NPC frame", on_npc<get_frame>},
    {88, "set NPC position", on_npc<put_on_tile>},
    {136, "put NPC", on_npc<put_on_pixel>},
    {45, "NPC x", on_npc<get_tile<&MapPoint::x>>},
    {46, "NPC y", on_npc<get_tile<&MapPoint::y>>},
    {140, "NPC pixel x", on_npc<get_pixel<&MapPoint::x>>},
    {141, "NPC pixel y", on_npc<get_pixel<&MapPoint::y>>},
};

}  // namespace

const CommandTable walkabout_commands = commands;

}  // namespace mirabolt
