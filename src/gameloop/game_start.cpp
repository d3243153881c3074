/*
 * Resets the state of play, then fills it from a new game's start or from a saved slot. Either
 * way, a script named in the general data is started before the map is entered. A first start ends
 * in `ready_first_tick`, while replacing the game in play clears and fades out the old one first.
 */
#include "gameloop/game_start.h"

#include "engine/graphics/pages.h"
#include "engine/input/keyboard.h"
#include "gamedata/general.h"
#include "gamedata/palettes.h"
#include "gamedata/widgets.h"
#include "gamedata/working_copies.h"
#include "script/debugger.h"
#include "script/instances.h"
#include "script/strings.h"
#include "world/current_map.h"
#include "world/game_reset.h"
#include "world/hero_movement.h"
#include "world/map_entry.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/songs.h"
#include "world/tags.h"
#include "world/text_box.h"

namespace mirabolt {
namespace {

// What the load-game script is told in place of the quick-save slot's number.
constexpr int quick_load_argument = -1;

void load_game_block(int slot) {
    load_saved_game(slot);
    reset_string_colors();
    if (const int script = gen[Gen::LoadGameScript]; script > 0) {
        // Slot 2 reaches the script as 2, the quick-save slot as -1.
        start_event_script(script, "loadgame", {slot == quick_save_slot ? quick_load_argument : slot});
    }
    current_map.samemap = true;  // so that a party saved on a vehicle stays on it
    enter_map(MapEntry::AfterLoad);
}

void ready_first_tick() {
    load_tag_caches();
    refresh_hero_tags();
    // Ticks ignore the menu and walking keys until this is back at 0.
    fade_in_pending = 1;
    force_step_check = true;
    hero_movement();
    latch_keys();
}

}  // namespace

void prepare_game() {
    use_default_master_palette();
    reset_string_colors();
    new_game_start();
    reset_current_map();
    reset_play_state();
    close_debugger();
    copy_battle_working_files();
    reset_text_box();
}

void begin_new_game() {
    clear_page_rows(Page::First);
    clear_page_rows(Page::Second);
    add_party_hero(0, 0);
    if (const int script = gen[Gen::NewGameScript]; script > 0) start_event_script(script, "newgame");
    enter_map();
    ready_first_tick();
}

void begin_saved_game(int slot) {
    load_game_block(slot);
    ready_first_tick();
}

// The slot is tested before anything is reset. The tick that serves a load has already called
// `hero_movement`, so the forced step check is left for a later call.
void switch_to_saved_game(int slot) {
    if (!save_slot_loadable(slot)) return;
    reset_game_state();
    new_game_start();
    stop_song();
    fade_out_screen();
    fade_in_pending = 1;
    force_step_check = true;
    load_game_block(slot);
}

}  // namespace mirabolt
