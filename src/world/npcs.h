// The NPCs of the current map: who is there, how they move, and what using one does.
#pragma once

#include <optional>

#include "gamedata/npcs.h"
#include "world/movement.h"

namespace mirabolt {

inline NPCDefinitions npc_defs;

// Every instance that exists names a valid definition.
inline NPCInstances npcl;

// Of an instance that exists.
inline NPCDefinition& definition_of(const NPCInstance& npc) {
    return npc_defs[npc.definition()];
}

inline Walker npc_walker(NPCInstance& npc) {
    return {npc.x, npc.y, npc.walk_x, npc.walk_y};
}

// Step-on NPCs lie flat on the ground; the others are in the heroes' way.
inline bool is_solid(const NPCDefinition& definition) {
    return definition.activation < NpcActivation::StepOn;
}

// For heroes too.
inline void advance_walk_frame(int& frame) {
    frame = (floor_mod(frame, walk_frame_count) + 1) % walk_frame_count;
}

// How scripts name one particular instance.
constexpr int npc_reference(int instance) {
    return -(instance + 1);
}

// A negative reference is an instance, even an empty one. Any other is a definition, of whose visible
// instances `copy` picks one.
std::optional<int> resolve_npc_ref(int reference, int copy = 0);

// The definition of that instance, visible or not; or that definition itself, which needs no instance.
std::optional<int> npc_definition_named_by(int reference);

// Shows and hides the NPCs as their tags ask. Whoever changes tags calls this afterwards.
void update_npc_visibility();

// Whether the instance is stepping onto, or standing on, the same tile as another visible one.
bool collides_with_another_npc(int instance);

// One tick of every visible NPC.
void npc_movement();

enum class NpcUse { UseKey, Touch, Script };

// Its item, tag, script, vehicle and text box, in that order. An empty instance does nothing.
void use_npc(int instance, NpcUse use_npc_mode);

// Uses a visible NPC that is set off by touch, if it is within a tile of the leader.
void touch_npc_if_near(int instance);

// The use key: uses whoever is on the tile that the leader faces, or is walking onto or off it.
void use_npc_ahead();

}  // namespace mirabolt
