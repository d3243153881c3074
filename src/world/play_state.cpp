/*
 * Puts the requests and switches of the tick loop back to their starting values; a variable added
 * to them must be reset here too, or it outlives its game.
 */
#include "world/play_state.h"

namespace mirabolt {

void reset_play_state() {
    game_over = false;
    quit_flag = QuitRequest::None;
    fade_in_pending = 0;
    pending_textbox.reset();
    pending_door.reset();
    pending_battle.reset();
    pending_teleport = false;
    pending_npc_use.reset();
    pending_load_slot.reset();
    force_step_check = false;
    harm_flash_pending = false;
    last_formation.reset();
    speed_text.clear();
    tag_debug_overlay = false;
    npc_debug_overlay = false;
    walk_through_walls = false;
}

}  // namespace mirabolt
