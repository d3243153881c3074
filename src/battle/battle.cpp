/*
 * Runs a whole battle inside one call: `run_battle` fades the map out, fills the `Battle`, lets
 * `fight` repeat `battle_tick` until that gives an outcome, then writes HP and MP back and frees
 * what the battle held. The backdrop can be loaded only after `set_up_battle`, which is given the
 * battle to fill first.
 */
#include "battle/battle.h"

#include <memory>

#include "battle/anim_ops.h"
#include "battle/battle_tick.h"
#include "battle/setup.h"
#include "engine/base/ending.h"
#include "engine/base/stacks.h"
#include "engine/base/text.h"
#include "engine/graphics/display.h"
#include "engine/input/frame_timer.h"
#include "gamedata/backdrops.h"
#include "gamedata/widgets.h"
#include "world/controls.h"
#include "world/current_map.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/timers.h"

namespace mirabolt {
namespace {

constexpr Rgb opening_flash{240, 240, 240};

BattleOutcome fight(Battle& battle) {
    latch_keys();
    for (bool first_frame = true;; first_frame = false) {
        setwait(tick_ms);
        latch_keys();
        tick_playtime();
        read_controls();
        // Returns before the flip, so this loop never flips to the picture drawn on the last tick.
        if (const std::optional<BattleOutcome> outcome = battle_tick(battle)) return *outcome;

        flip_pages();
        // The fade-in waits for the first flip, so that it reveals a finished picture.
        if (first_frame) {
            fade_in_screen();
            latch_keys();
        }
        dowait();
    }
}

// An attack that the end of the battle cut short leaves its ops behind.
void return_word_stack_to(int mark) {
    discard_anim_ops(mark);
    // A depth still under the mark means that more was taken off than put on, which discarding
    // can't mend.
    if (word_stack_depth() < mark) {
        show_fatal_error("bstack underflow" + int_text_spaced(word_stack_depth()) + int_text_spaced(mark));
    }
}

}  // namespace

bool run_battle(int formation) {
    const auto battle = std::make_unique<Battle>();
    return run_battle(formation, *battle);
}

bool run_battle(int formation, Battle& battle) {
    last_formation = formation;
    current_map.saved_song = current_song;
    fade_out_screen(opening_flash);
    clear_lasting_pages();
    set_up_battle(battle, formation);
    load_battle_backdrop(battle.backdrop);

    const BattleOutcome outcome = fight(battle);

    copy_back_hp_mp(battle);
    // Assigned for every outcome, so a battle that isn't lost clears it.
    game_over = outcome == BattleOutcome::Defeat;
    return_word_stack_to(battle.playback.stack_mark);
    fade_out_screen();
    clear_lasting_pages();
    for (BattleActor& actor : battle.actors) free_sprite_pair(actor.sprite);
    return outcome == BattleOutcome::Victory || outcome == BattleOutcome::TimeUp;
}

}  // namespace mirabolt
