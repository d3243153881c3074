// Entering a map, and the doors that lead from one to another.
#pragma once

namespace mirabolt {

enum class MapEntry {
    Ordinary,     // a new game, a door or a teleport
    AfterBattle,  // the NPCs and the party stay as they were
    AfterLoad,
};

// Enters `current_map.map`, with the leader already in place.
void enter_map(MapEntry entry = MapEntry::Ordinary);

// Both do nothing when there is no such door. Any number is safe.
void try_door(int door);
void try_door_under_leader();

// Follows the door's first link whose conditions hold, fading out on the way.
void use_door(int door);

// How scripts and text boxes use a door. One that leads nowhere counts as a step toward a battle.
void send_party_through_door(int door);

}  // namespace mirabolt
