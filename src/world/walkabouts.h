// Walkabouts: the sprites of the heroes and NPCs on the map, and drawing them onto the drawing page.
#pragma once

#include <array>
#include <optional>

#include "engine/graphics/sprites.h"
#include "gamedata/npcs.h"
#include "world/hero_movement.h"

namespace mirabolt {

using PartyWalkabout = Sprite;

// By place in the line, not by party slot.
inline std::array<PartyWalkabout, walking_hero_count> party_walkabouts;

// By definition.
inline std::array<Sprite, npc_definition_count> npc_sprites;

// After any change of who is in the active party, or of how they look.
void reload_party_walkabouts();

// After a change of that definition's picture or palette.
void reload_npc_sprite(int definition);

// The party's and those of all the NPC definitions.
void load_npc_sprites();

void release_walkabouts();

// Each direction has two frames, and each shows for two counts of the walk frame.
constexpr int walkabout_frame(Direction direction, int walk_frame) {
    return 2 * to_int(turned(direction, 0)) + floor_mod(walk_frame, walk_frame_count) / 2;
}

// Where someone standing at that map pixel is drawn, with the map's own offset; nothing when out of sight.
std::optional<MapPoint> walkabout_drawn_at(MapPoint pixel);

// The heroes.
void cathero();
void draw_npc_walkabouts();

}  // namespace mirabolt
