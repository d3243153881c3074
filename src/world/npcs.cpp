/*
 * Decides which NPCs of the current map are shown, finds the instance or definition that a
 * script's number names, and carries out the use of an NPC by key, touch or script. The key and
 * touch paths both end in `use_npc`, which keeps in `textbox_state` who is being used and which
 * way they faced before. Tags decide who is visible, so a use refreshes the tags first and the
 * NPCs after them.
 */
#include "world/npcs.h"

#include "script/instances.h"
#include "world/hero_movement.h"
#include "world/inventory.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

// One without a one-time use is tested all the same, against tag 1000.
bool should_appear(const NPCDefinition& definition) {
    return check_tag_condition(definition.appear_conditions[0], true) &&
           check_tag_condition(definition.appear_conditions[1], true) &&
           !check_tag_condition(definition.one_time_tag(), false);
}

// The old direction has to be stored before it is overwritten. A use by script, or of an NPC that
// does not turn, leaves it empty.
void turn_to_leader(NPCInstance& npc, NpcUse use_npc_mode) {
    textbox_state.npc_direction.reset();
    if (use_npc_mode == NpcUse::Script || definition_of(npc).facing >= NpcFacing::DoesNotTurn) return;
    textbox_state.npc_direction = npc.direction;
    npc.direction = opposite(leader_direction());
}

// The walk that leads back to where the present step began.
int walk_back(int walk) {
    // With tiles of 20 pixels, a walk of 15 becomes -5: instead of the 15 pixels still to go, the
    // 5 already covered, the other way. A walk of 0 stays 0.
    return saturate(std::int64_t{walk} - sign_of(walk) * tile_size);
}

// Whether the NPC is at the spot or stepping onto it. One that is stepping off it is called back.
bool catch_npc_at(NPCInstance& npc, MapPoint spot) {
    if (npc_walker(npc).position() == spot) return true;
    // Only an NPC that is off the grid on exactly one axis counts as being between two tiles.
    if ((npc.x % tile_size != 0) == (npc.y % tile_size != 0)) return false;

    // The walk is subtracted from the position: at x 35 with a walk of 15 the step ends at x 20,
    // and with tiles of 20 pixels it began at 40.
    const MapPoint destination = crop_position(
        {saturating_sub(npc.x, npc.walk_x), saturating_sub(npc.y, npc.walk_y)}, MapUnit::Pixels);
    if (destination == spot) return true;

    const MapPoint origin{destination.x + sign_of(npc.walk_x) * tile_size,
                          destination.y + sign_of(npc.walk_y) * tile_size};
    if (origin != spot) return false;
    npc.walk_x = walk_back(npc.walk_x);
    npc.walk_y = walk_back(npc.walk_y);
    return true;
}

}  // namespace

std::optional<int> resolve_npc_ref(int reference, int copy) {
    if (in_range(reference, -npc_instance_count, -1)) return -reference - 1;
    // `copy` drops by one at each match, so 2 picks the third visible match, and a negative one
    // finds nothing.
    for (int instance = 0; instance < npc_instance_count && copy >= 0; ++instance) {
        const NPCInstance& npc = npcl[instance];
        if (npc.is_visible() && npc.definition() == reference && copy-- == 0) return instance;
    }
    return std::nullopt;
}

std::optional<int> npc_definition_named_by(int reference) {
    if (is_index_of(npc_defs, reference)) return reference;
    const std::optional<int> instance = resolve_npc_ref(reference);
    if (!instance || !npcl[*instance].exists()) return std::nullopt;
    return npcl[*instance].definition();
}

void update_npc_visibility() {
    for (NPCInstance& npc : npcl) {
        if (npc.exists()) npc.set_visible(should_appear(definition_of(npc)));
    }
}

void use_npc(int instance, NpcUse use_npc_mode) {
    NPCInstance& npc = npcl[instance];
    if (!npc.exists()) return;
    const NPCDefinition& definition = definition_of(npc);
    textbox_state.npc = instance;

    if (const auto item = definition.item()) get_item(*item);
    turn_to_leader(npc, use_npc_mode);
    if (definition.one_time_use > 0) set_tag(definition.one_time_tag(), true);
    if (definition.script > 0) {
        start_event_script(definition.script, "NPC", {definition.script_argument, npc_reference(instance)});
    }
    if (const auto vehicle = definition.vehicle()) mount_vehicle(*vehicle, instance);
    if (definition.text_box > 0) {
        show_textbox(definition.text_box);
    } else {
        textbox_state.npc.reset();
    }

    refresh_hero_and_item_tags();
    // An NPC does not vanish while it speaks: closing the box brings this up to date.
    if (!textbox_state.id) update_npc_visibility();
}

void touch_npc_if_near(int instance) {
    NPCInstance& npc = npcl[instance];
    if (definition_of(npc).activation == NpcActivation::Touch &&
        positions_near(npc_walker(npc).position(), leader_position())) {
        use_npc(instance, NpcUse::Touch);
    }
}

void use_npc_ahead() {
    textbox_state.npc.reset();
    const MapPoint ahead =
        step_in_direction(leader_position(), leader_direction(), tile_size, MapUnit::Pixels);
    // The lowest instance that matches wins, and one press of the key uses no other.
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        NPCInstance& npc = npcl[instance];
        if (!npc.is_visible() || is_ridden_vehicle(instance)) continue;
        if (definition_of(npc).activation == NpcActivation::StepOn) continue;
        if (catch_npc_at(npc, ahead)) return use_npc(instance, NpcUse::UseKey);
    }
}

}  // namespace mirabolt
