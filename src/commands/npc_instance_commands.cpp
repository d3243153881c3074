// The commands that find, make, change and remove the NPCs of the map.

#include <algorithm>

#include "commands/arguments.h"
#include "commands/families.h"
#include "engine/base/debug_log.h"
#include "world/npcs.h"

namespace mirabolt {
namespace {

// Empty unless the number is a valid index into the definitions, so callers can index or store it
// without another check.
std::optional<int> definition_arg(const Call& call, int n) {
    return call.arg_in(n, 0, npc_definition_count - 1);
}

// Also a hidden or an empty instance, if it is named by its own reference.
NPCInstance* npc_arg(const Call& call) {
    // The result points into npcl itself, so changes made through it are lasting; it is null when
    // nothing matches, and callers must test for that.
    const std::optional<int> instance = resolve_npc_ref(call.arg(0));
    return instance ? &npcl[*instance] : nullptr;
}

// Finding. Only visible NPCs count.

void npc_reference_of_copy(Call& call) {
    // resolve_npc_ref would take an NPC reference as well; this check lets through only definition
    // numbers, of which argument 1 then picks a copy.
    if (!definition_arg(call, 0)) return;
    if (const auto instance = resolve_npc_ref(call.arg(0), call.arg(1))) {
        call.answer(npc_reference(*instance));
    }
}

void npc_copy_count(Call& call) {
    const auto is_copy = [&](const NPCInstance& npc) {
        // The argument needs no range check: a number that no NPC has simply counts 0.
        return npc.is_visible() && npc.definition() == call.arg(0);
    };
    call.answer(saturate(std::ranges::count_if(npcl, is_copy)));
}

bool is_on_tile(const NPCInstance& npc, MapPoint tile) {
    // An NPC's position is its top left corner, so one that is walking between two tiles is on the
    // tile that holds that corner, never on both.
    return MapPoint{npc.x / tile_size, npc.y / tile_size} == tile;
}

bool covers_pixel(const NPCInstance& npc, MapPoint pixel) {
    // The pixels from x to x + tile_size - 1 count as covered, and the same goes for y. The 64-bit
    // subtraction keeps extreme script arguments from overflowing.
    return in_range(std::int64_t{pixel.x} - npc.x, 0, tile_size - 1) &&
           in_range(std::int64_t{pixel.y} - npc.y, 0, tile_size - 1);
}

// The place is in tiles or in pixels, depending on which test the command is built with.
template <bool (*is_at)(const NPCInstance&, MapPoint)>
void npc_at(Call& call) {
    const MapPoint place{call.arg(0), call.arg(1)};
    const int wanted = call.arg(2);

    int found = 0;
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        const NPCInstance& npc = npcl[instance];
        // The order of the conditions matters: found goes up only for a visible NPC at the place.
        // As it is compared before it goes up, 0 asks for the first match and 1 for the second.
        // The loop runs on after a match, so that found is the full count at the end.
        if (npc.is_visible() && is_at(npc, place) && found++ == wanted) call.answer(npc_reference(instance));
    }
    if (wanted == count_them) call.answer(found);
}

// Making and removing.

std::optional<int> last_instance_that(bool (*fits)(const NPCInstance&)) {
    // Searches from the top down, so new NPCs fill the highest free instances first and the low
    // ones last.
    for (int instance = npc_instance_count - 1; instance >= 0; --instance) {
        if (fits(npcl[instance])) return instance;
    }
    return std::nullopt;
}

// An empty instance or, on a full map, a hidden one.
std::optional<int> find_room_for_npc(int definition, MapPoint tile) {
    if (const auto empty = last_instance_that([](const NPCInstance& npc) { return !npc.exists(); })) {
        return empty;
    }

    debug("create NPC: trying to create NPC id {} at {},{}", definition, corner_of(tile).x,
          corner_of(tile).y);
    // No instance is empty by now, so one that is not visible must be a hidden NPC. It is only
    // chosen here; create_npc does the overwriting, and the log line below is the last trace of
    // the old NPC.
    const auto hidden = last_instance_that([](const NPCInstance& npc) { return !npc.is_visible(); });
    if (hidden) {
        const NPCInstance& npc = npcl[*hidden];
        debug("create NPC warning: had to overwrite tag-disabled NPC id {} at {},{}: too many NPCs exist",
              npc.definition(), npc.x, npc.y);
    } else {
        debug("create NPC error: couldn't create NPC: too many NPCs exist");
    }
    return hidden;
}

// The walk frame and the extra values are inherited from whoever had the instance before.
void create_npc(Call& call) {
    const std::optional<int> definition = definition_arg(call, 0);
    if (!definition) return;
    const MapPoint tile{call.arg(1), call.arg(2)};
    // The definition and the tile are passed on just for the log; they do not influence which
    // instance is chosen.
    const std::optional<int> instance = find_room_for_npc(*definition, tile);
    if (!instance) return;

    NPCInstance& npc = npcl[*instance];
    // The id is the definition plus one, so that 0 can mean an empty instance: definition 3 is
    // stored as 4.
    npc.id = to_plus_one(definition);
    npc.direction = direction_from_magnitude(call.arg(3));
    // The tile goes through crop_position before it becomes a pixel position, so the NPC may end
    // up elsewhere than the script asked. The stop that follows ends any step left over from the
    // instance's previous holder.
    npc_walker(npc).place(corner_of(crop_position(tile, MapUnit::Tiles)));
    npc_walker(npc).stop();
    call.answer(npc_reference(*instance));
}

void destroy_npc(Call& call) {
    // Clearing the id is enough to empty the instance. Its position and extra values stay behind,
    // and the next NPC made here inherits the extra ones.
    if (NPCInstance* npc = npc_arg(call)) npc->id = 0;
}

// Reading and changing.

void get_npc_id(Call& call) {
    const NPCInstance* npc = npc_arg(call);
    // npc_arg can return an empty instance, so a pointer alone does not prove that there is an
    // NPC. Both failures are answered as not found.
    call.answer_found(npc != nullptr && npc->exists() ? std::optional(npc->definition()) : std::nullopt);
}

void change_npc_id(Call& call) {
    NPCInstance* npc = npc_arg(call);
    const std::optional<int> definition = definition_arg(call, 1);
    // Also works on an empty instance named by its reference: the new id makes it exist again,
    // with the position and extra values it still holds. An invalid definition changes nothing.
    if (npc != nullptr && definition) npc->id = to_plus_one(definition);
}

void read_npc(Call& call) {
    // Reads the shared definition, not the instance, so all copies of an NPC give the same answer.
    const std::optional<int> definition = npc_definition_named_by(call.arg(0));
    const std::optional<int> field = call.arg_in(1, 0, npc_field_count - 1);
    if (definition && field) call.answer(get_npc_def_field(npc_defs[*definition], *field));
}

// Null both for an unknown NPC and for an index outside the extra values, which makes the getter
// give no answer and the setter do nothing.
int* extra_arg(const Call& call) {
    NPCInstance* npc = npc_arg(call);
    return npc != nullptr && is_index_of(npc->extra, call.arg(1)) ? &npc->extra[call.arg(1)] : nullptr;
}

void get_npc_extra(Call& call) {
    if (const int* extra = extra_arg(call)) call.answer(*extra);
}

void set_npc_extra(Call& call) {
    if (int* extra = extra_arg(call)) *extra = call.arg(2);
}

constexpr Command commands[] = {
    {120, "NPC reference", npc_reference_of_copy},
    {123, "NPC copy count", npc_copy_count},
    {121, "NPC at spot", npc_at<is_on_tile>},
    {165, "NPC at pixel", npc_at<covers_pixel>},

    {125, "create NPC", create_npc},
    {126, "destroy NPC", destroy_npc},

    {122, "get NPC id", get_npc_id},
    {124, "change NPC id", change_npc_id},
    {182, "read NPC", read_npc},
    {193, "get NPC extra", get_npc_extra},
    {194, "set NPC extra", set_npc_extra},
};

}  // namespace

const CommandTable npc_instance_commands = commands;

}  // namespace mirabolt
