/*
 * Connects hooks that lower-level code calls to functions in the menu, command, game loop and
 * world folders, so the lower code needs no include of them. wire_hooks has to run before a hook's
 * function can be reached through it.
 */
#include "wiring.h"

#include "commands/dispatch.h"
#include "commands/waits.h"
#include "engine/audio/audio.h"
#include "engine/base/ending.h"
#include "gamedata/audio_files.h"
#include "gamedata/message_screens.h"
#include "gameloop/text_box_effects.h"
#include "menus/menu_stack.h"
#include "menus/screens.h"
#include "world/game_reset.h"
#include "world/party.h"
#include "world/text_box.h"

namespace mirabolt {

void wire_hooks() {
    fatal_error_screen_hook.set(fatal_error_screen);
    sound_effect_file_hook.set(find_sfx_file);
    rename_hero_hook.set(rename_hero_prompt);
    open_menu_hook.set([](int record) { add_menu(record); });
    close_all_menus_hook.set(close_all_menus);
    advance_text_box_hook.set(advance_text_box);
    run_command_hook.set(script_commands_main);
    test_wait_hook.set(test_wait);
}

}  // namespace mirabolt
