#include "gameloop/play.h"

#include "gamedata/general.h"
#include "gamedata/widgets.h"
#include "gameloop/game_start.h"
#include "gameloop/tick.h"
#include "gameloop/title_screen.h"
#include "menus/screens.h"
#include "world/current_map.h"
#include "world/game_reset.h"
#include "world/joystick.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// With neither a slot nor the wish to leave, a new game.
SlotChoice choose_start() {
    const bool has_title = !has_option(GameOption::SkipTitleScreen);
    const bool has_load_menu = !has_option(GameOption::SkipLoadMenu);
    if (has_title) {
        if (!title_screen()) return {.exit = true};
    } else {
        load_joystick_settings();
        if (has_load_menu) play_title_song();
    }

    SlotChoice choice;
    if (has_load_menu) choice = save_load_menu(has_title ? SlotMenuMode::Load : SlotMenuMode::LoadAtStartUp);
    stop_song();
    fade_out_screen();
    return choice;
}

// Without a title screen or a load menu to come back to, starting over would leave no way out.
bool has_screen_to_return_to() {
    if (!has_option(GameOption::SkipTitleScreen)) return true;
    return !has_option(GameOption::SkipLoadMenu) && quit_flag != QuitRequest::FromLoadMenu &&
           count_used_save_slots() > 0;
}

// True when there is to be another.
bool play_one_game() {
    prepare_game();
    const SlotChoice choice = choose_start();
    if (choice.exit) return false;
    if (choice.slot) {
        begin_saved_game(*choice.slot);
    } else {
        begin_new_game();
    }

    while (play_tick()) {
    }
    reset_game_state();
    return has_screen_to_return_to();
}

}  // namespace

void play_game() {
    while (play_one_game()) {
    }
    unload_current_map();
}

}  // namespace mirabolt
