/*
 * Swaps the current map for another and follows the doors that lead there. An open link puts the
 * new map's number and the leader's place into current_map. Then enter_map stores what the old map
 * is set to remember, reads the new map's general data, and goes by those settings to bring in
 * music, tiles, NPCs, foes, doors, party and entry script, in that order. The samemap flag tells
 * the party step that a door led back into the same map, and is cleared once the map is entered.
 */
#include "world/map_entry.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "gamedata/general.h"
#include "gamedata/lumps.h"
#include "gamedata/names.h"
#include "gamedata/npcs.h"
#include "gamedata/widgets.h"
#include "script/instances.h"
#include "world/camera.h"
#include "world/current_map.h"
#include "world/encounters.h"
#include "world/hero_movement.h"
#include "world/map_state_files.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

// `gmap` is still that of the map being left.
void remember_map(int map) {
    const MapStateKey key = MapStateKey::of_map(map);
    if (gmap.npc_memory() == MapMemory::Remember) {
        store_npc_definitions(key);
        store_npc_locations(key);
    }
    if (gmap.tile_memory() == MapMemory::Remember) {
        store_map_tiles(key);
        store_map_passability(key);
    }
}

// A map set to leave the music unchanged needs a call only after a battle, to bring back the song
// saved in current_map; on other entries no song is started or stopped.
void play_map_music(MapEntry entry) {
    if (is_suspended(Suspend::MapMusic)) return;
    if (gmap[Gmap::Music] >= map_music_silence) {
        play_or_stop_song(gmap.song());
    } else if (gmap[Gmap::Music] == map_music_unchanged && entry == MapEntry::AfterBattle) {
        play_or_stop_song(current_map.saved_song);
    }
}

// The setting read here is the new map's. Restoring falls back on the game's own tiles when no
// stored file fits, so a first visit needs no special case.
void bring_in_tiles(int map) {
    if (gmap.tile_memory() == MapMemory::AlwaysReload) {
        load_map_tiles(map);
        load_map_passability(map);
    } else {
        restore_map_tiles(MapStateKey::of_map(map));
        restore_map_passability(MapStateKey::of_map(map));
    }
}

void bring_in_npcs(int map) {
    if (gmap.npc_memory() == MapMemory::AlwaysReload) {
        load_npc_definitions(map);
        load_npc_locations(map);
    } else {
        restore_npc_definitions(MapStateKey::of_map(map));
        restore_npc_locations(MapStateKey::of_map(map));
    }
}

void bring_in_party(MapEntry entry) {
    // A door back into the same map keeps the party in its vehicle, and the last block below then
    // gives the trail and the leader the vehicle's elevation and speed.
    if (entry != MapEntry::AfterBattle && !current_map.samemap) dismount_vehicle();
    if (entry == MapEntry::Ordinary) gather_party();
    if (entry == MapEntry::AfterLoad) {
        respace_hero_trail();
        leader_walker().stop();
        hero_walk_speed[0] = default_walk_speed;
    }
    if (current_map.samemap && veh.riding) {
        trail_z.fill(veh.elevation);
        hero_walk_speed[0] = veh.pixels_per_tick();
    }
}

// After a battle the autorun script stays out, even when the map has no after-battle script, since
// the else belongs to the outer test.
void start_entry_script(MapEntry entry) {
    if (entry == MapEntry::AfterBattle) {
        const int script = gmap[Gmap::AfterBattleScript];
        if (script > 0) start_event_script(script, "afterbattle", {current_map.last_battle_won ? 1 : 0});
    } else if (const int script = gmap[Gmap::AutorunScript]; script > 0) {
        start_event_script(script, "map", {gmap[Gmap::AutorunArgument]});
    }
}

bool is_open(const DoorLink& link) {
    return std::ranges::all_of(link.conditions,
                               [](TagCondition condition) { return check_tag_condition(condition, true); });
}

void follow_link(DoorLink link) {
    if (!is_index_of(current_map.doors, link.destination_door) || link.destination_map < 0) {
        debug("use_door: door {} leads to door {} of map {}, which cannot exist", link.source_door,
              link.destination_door, link.destination_map);
        return;
    }
    current_map.samemap = link.destination_map == current_map.map;
    current_map.map = link.destination_map;
    // The new map's doors are read ahead of enter_map because the leader must stand at the far
    // door before the map is entered.
    if (const auto doors = load_doors(game_lump_path("dox"), current_map.map)) current_map.doors = *doors;

    // The far door is used even when it is not marked as existing.
    const Door& far_door = current_map.doors[link.destination_door];
    set_trail_position(0, corner_of({far_door.column, far_door.row}));
    fade_out_screen();
    fade_in_pending = 2;
    enter_map();
    restart_battle_countdown();
}

}  // namespace

void enter_map(MapEntry entry) {
    const int map = current_map.map;
    // Storing reads the live map data, so it must come before anything of the new map is loaded
    // over it. With lastmap empty, nothing is stored.
    if (current_map.lastmap) remember_map(*current_map.lastmap);
    current_map.lastmap = map;

    restore_map_general(MapStateKey::of_map(map));
    play_map_music(entry);
    current_map.name = map_name(map);
    bring_in_tiles(map);
    if (entry != MapEntry::AfterBattle) {
        current_map.name_ticks_left = gmap[Gmap::NameTicks];
        bring_in_npcs(map);
    }
    load_map_foes(map);
    load_map_doors(map);
    bring_in_party(entry);

    textbox_state.npc.reset();
    refresh_hero_and_item_tags();
    start_entry_script(entry);
    current_map.samemap = false;
}

void try_door(int door) {
    if (is_index_of(current_map.doors, door) && current_map.doors[door].exists()) use_door(door);
}

void try_door_under_leader() {
    if (veh.riding && !veh.flags.has(VehicleFlag::UsesDoors)) return;
    for (int i = 0; i < doors_per_map; ++i) {
        const Door& door = current_map.doors[i];
        // Using a door can replace current_map.doors, so the loop must end at the first match.
        if (door.exists() && MapPoint{door.column, door.row} == leader_tile()) return use_door(i);
    }
}

void use_door(int door) {
    current_map.samemap = false;
    if (const auto links = load_door_links(map_lump_path(current_map.map, map_lump::door_links))) {
        current_map.door_links = *links;
    }
    // The order of the links matters: with two open links from the same door, the earlier one is
    // taken.
    const auto link = std::ranges::find_if(current_map.door_links, [door](const DoorLink& candidate) {
        return candidate.source_door == door && is_open(candidate);
    });
    if (link != current_map.door_links.end()) follow_link(*link);
}

void send_party_through_door(int door) {
    try_door(door);
    count_step_toward_battle();
    update_camera();
}

}  // namespace mirabolt
