/*
 * Puts the running game back to a blank state and sets up the next one. reset_game_state reloads
 * the general data, clears the world, the progress and the script side, and then builds a slice
 * tree to replace the destroyed one. new_game_start has to follow such a clearing, because the
 * clearing zeroes the money and puts the trail back in the map's corner.
 */
#include "world/game_reset.h"

#include "engine/base/records.h"
#include "gamedata/boxes.h"
#include "gamedata/general.h"
#include "gamedata/lumps.h"
#include "script/instances.h"
#include "script/slice_handles.h"
#include "script/strings.h"
#include "script/variables.h"
#include "slices/slice_tree.h"
#include "world/camera.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/inventory.h"
#include "world/map_state_files.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/shop_stock.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/timers.h"
#include "world/vehicles.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

void clear_map_world() {
    current_map.map = 0;
    // Or the next map entry would remember the abandoned game's map for the one that follows.
    current_map.lastmap.reset();
    current_map.battle_countdown = 0;
    camera_x = camera_y = 0;
    clear_hero_movement();
    clear_npc_instances(npcl);
    veh = {};
}

void clear_progress() {
    gold = 0;
    tags.reset();
    clear_party();
    clear_inventory();
    shop_stock = {};
    globals = {};
}

}  // namespace

void clear_game_state() {
    speed_text.clear();
    clear_map_world();
    clear_progress();

    // The box goes first, so that a closing menu finds none to advance.
    reset_text_box();
    clear_script_strings();
    clear_plotslice_handles();
    close_all_menus_hook();
    delete_all_map_states();
    stop_all_scripts();
    release_walkabouts();
    free_box_borders();
    timers = {};
    DestroyGameSliceTree();
}

void reset_game_state() {
    // Comes first because a missing lump is fatal, and the state has not been touched yet at this
    // point.
    reload_general_data();
    clear_game_state();
    CreateGameSliceTree();
}

void new_game_start() {
    last_save_slot.reset();
    clear_inventory();
    gold = gen[Gen::StartingMoney];
    hero_walk_speed.fill(default_walk_speed);
    // The general data holds a tile, while the trail is kept in pixels. Directions are untouched
    // by place_party, so they are set on their own below.
    place_party(corner_of({gen[Gen::StartX], gen[Gen::StartY]}));
    trail_dir.fill(Direction::Down);
}

void reload_general_data() {
    load_array_dump(game_lump_path("gen"), gen.values, "General data is missing from " + game_base_path);
}

}  // namespace mirabolt
