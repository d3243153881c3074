// Remembering the changeable parts of the current map in files of the temporary folder: between visits to
// the map, or in a slot that a script chooses.
#pragma once

#include <string>

#include "world/current_map.h"

namespace mirabolt {

// Whose state it is.
struct MapStateKey {
    enum class Owner { Map, ScriptSlot };

    Owner owner = Owner::Map;
    int number = 0;

    static constexpr MapStateKey of_map(int map) { return {Owner::Map, map}; }
    static constexpr MapStateKey of_slot(int slot) { return {Owner::ScriptSlot, slot}; }
};

constexpr int map_state_slot_count = 32;

// The path of the state's files, less the suffix of each part.
std::string map_state_base(MapStateKey key);

void store_map_general(MapStateKey key);
void store_npc_locations(MapStateKey key);
void store_npc_definitions(MapStateKey key);
void store_map_tiles(MapStateKey key);
void store_map_passability(MapStateKey key);
void store_map_state(MapStateKey key, MapStateParts parts);

// A part that was never stored, or whose size is not the map's, cannot be restored. For a map's own state
// it is then loaded from the game; for a script's slot it stays as it is.
void restore_map_general(MapStateKey key);
void restore_npc_locations(MapStateKey key);
void restore_npc_definitions(MapStateKey key);
void restore_map_tiles(MapStateKey key);
void restore_map_passability(MapStateKey key);
void restore_map_state(MapStateKey key, MapStateParts parts);

void delete_map_state(int map, MapStateParts parts);

// Those of the slots too.
void delete_all_map_states();

}  // namespace mirabolt
