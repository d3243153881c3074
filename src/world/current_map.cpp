/*
 * Loads the parts of a map and puts them into effect, and resets or releases the state that
 * belongs to it. Loading is split from applying, so that a part from another source can go through
 * the same apply_ and set_ functions. Those rely on the new data being stored first: tilesets
 * follow `gmap`, and the engine is attached again after a tile map is replaced.
 */
#include "world/current_map.h"

#include <utility>

#include "gamedata/backdrops.h"
#include "gamedata/general.h"
#include "gamedata/lumps.h"
#include "world/encounters.h"
#include "world/hero_movement.h"
#include "world/npcs.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

constexpr int first_format_with_door_lump = 2;

}  // namespace

void attach_current_map() {
    map_set_data(tilemap, passmap);
}

// Leaves the doors, the last battle's result, the saved song and the countdown as they are;
// reset_current_map deals with the last three.
void init_current_map() {
    current_map.map = gen[Gen::StartMap];
    current_map.lastmap.reset();
    current_map.samemap = false;
    current_map.name_ticks_left = 0;
    current_map.name.clear();
}

void reset_current_map() {
    init_current_map();
    current_map.last_battle_won = false;
    current_map.saved_song.reset();
    restart_battle_countdown();
}

void unload_current_map() {
    current_map = {};
    gmap = {};
    resize_tile_map(tilemap, 1, 1, map_layer_count);
    resize_tile_map(passmap, 1, 1, pass_map_layer_count);
    release_all_tilesets(layer_tilesets);
    foemap = {};
    formation_cursor = 0;
    clear_npc_defs(npc_defs);
    clear_npc_instances(npcl);
    release_walkabouts();
}

void load_map_general(int map) {
    gmap = load_map_general_record(map);
    apply_map_general();
}

void load_npc_locations(int map) {
    // When the lump can't be loaded, the instances already in `npcl` stay, and their visibility is
    // still worked out again.
    if (const auto loaded = load_npc_instances(map_lump_path(map, map_lump::npc_instances))) npcl = *loaded;
    update_npc_visibility();
}

void load_npc_definitions(int map) {
    if (const auto loaded = load_npc_defs(map_lump_path(map, map_lump::npc_definitions))) npc_defs = *loaded;
    // Visibility depends on both definitions and instances, so either loader refreshes it. When
    // both parts are reloaded, this second pass sees the two new sets together.
    update_npc_visibility();
    load_npc_sprites();
}

void load_map_tiles(int map) {
    set_map_tiles(load_tile_map(map_lump_path(map, map_lump::tiles), map_layer_count));
}

void load_map_passability(int map) {
    set_map_passability(load_tile_map(map_lump_path(map, map_lump::pass), pass_map_layer_count));
}

void reload_map_parts(int map, MapStateParts parts) {
    if (parts.has(MapPart::General)) load_map_general(map);
    if (parts.has(MapPart::NpcLocations)) load_npc_locations(map);
    if (parts.has(MapPart::NpcDefinitions)) load_npc_definitions(map);
    if (parts.has(MapPart::Tiles)) load_map_tiles(map);
    if (parts.has(MapPart::Passability)) load_map_passability(map);
}

void apply_map_general() {
    load_map_tilesets(layer_tilesets, gmap);
    load_backdrop_page();
    switch (gmap.edge_mode()) {
    // Cropping shares the wrapping setting, since clamp_camera keeps the view inside such a map.
    // EdgeTile takes the tile to draw beyond the edge from the map's own record.
    case EdgeMode::Crop:
    case EdgeMode::Wrap: map_set_edge_tile(wrap_around); break;
    case EdgeMode::EdgeTile: map_set_edge_tile(gmap[Gmap::EdgeTile]); break;
    }
}

void set_map_tiles(TileMapArray tiles) {
    tilemap = std::move(tiles);
    attach_current_map();
    // The new map may be smaller than the old one, so the leader, entry 0 of the trail, is brought
    // back inside it. This must follow the replacement of the tiles.
    set_trail_position(0, crop_position(leader_position(), MapUnit::Pixels));
}

void set_map_passability(TileMapArray pass) {
    passmap = std::move(pass);
    attach_current_map();
}

void load_map_doors(int map) {
    if (gen[Gen::FormatVersion] < first_format_with_door_lump) return;
    if (const auto doors = load_doors(game_lump_path("dox"), map)) current_map.doors = *doors;
}

bool backdrop_shown() {
    return gen[Gen::TextBoxBackdrop] != 0 || gen[Gen::ScriptBackdrop] != 0;
}

void load_backdrop_page() {
    if (!backdrop_shown()) return;
    // The text box's backdrop wins when both are set. The words hold the backdrop's number plus
    // one, with 0 for none, so a word of 3 loads backdrop 2.
    const Gen word = gen[Gen::TextBoxBackdrop] != 0 ? Gen::TextBoxBackdrop : Gen::ScriptBackdrop;
    load_backdrop(saturating_sub(gen[word], 1), Page::Backdrop);
}

}  // namespace mirabolt
