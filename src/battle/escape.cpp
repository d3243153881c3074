/*
 * Running away is a count of menu presses followed by a roll on each tick. battle_run_away counts
 * the presses and, from the fifth on, drains the heroes and rolls for as long as the run control
 * is held. Success, or force_escape, sets escape_progress to 1, and advance_escape then walks the
 * heroes off and reports when they are gone.
 */
#include "battle/escape.h"

#include <algorithm>

#include "battle/enemy_slots.h"
#include "engine/base/random.h"
#include "world/controls.h"

namespace mirabolt {
namespace {

// The menu control also cancels, so its first few presses are no attempt to run.
constexpr int flee_count_checked = 4;
constexpr int flee_count_running = 5;
// Below both thresholds, so no further roll is made while the heroes are leaving.
constexpr int flee_count_after_escape = 2;

constexpr int escape_base_odds = 400;
constexpr int cannot_run_caption_ticks = 10;
constexpr AxisMove escape_move{.steps = 10, .speed = 6};

void give_up_running(Battle& battle) {
    battle.escape.flee_counter = 0;
    for (int slot : hero_slots) {
        battle.actors[slot].flipped = false;
        battle.actors[slot].walking = false;
    }
}

// Running costs twice the hero's speed in ready meter on each tick, 60 for a speed of 30, and
// drops any queued attack. The product is taken in 64 bits so that a huge speed cannot overflow
// before the clamp.
void run_on_the_spot(Battle& battle, int slot) {
    Fighter& hero = battle.fighters[slot];
    if (hero.alive()) battle.actors[slot].flipped = true;
    battle.actors[slot].walking = true;

    const int drained = saturate(hero.ready_meter - std::int64_t{2} * hero.stats.current[Stat::Speed]);
    hero.ready_meter = std::clamp(drained, 0, full_ready_meter);
    hero.ready = false;
    hero.queued_attack.reset();
}

// Dead enemies still count.
bool roll_to_escape(const Battle& battle) {
    double odds = escape_base_odds;
    for (int slot : enemy_slots) odds += battle.fighters[slot].stats.current[Stat::Speed];
    // With enemy speeds adding up to 100 and a counter of 5, the chance is 5 in 500, or 1 percent
    // a tick. Each further press raises it.
    return random_fraction() * odds < battle.escape.flee_counter;
}

void try_to_escape(Battle& battle) {
    for (int slot : hero_slots) run_on_the_spot(battle, slot);
    // Giving up sets the counter to 0, which also makes the roll below fail.
    if (!control_down(Control::Run)) give_up_running(battle);
    if (!roll_to_escape(battle)) return;

    battle.escape.escape_progress = 1;
    battle.escape.flee_counter = flee_count_after_escape;
    for (int slot : hero_slots) battle.fighters[slot].spend_turn();
}

}  // namespace

void battle_run_away(Battle& battle) {
    EscapeState& escape = battle.escape;
    // The same control turns the pages of the victory, which must not be run from.
    if (battle.victory.begun()) {
        give_up_running(battle);
        return;
    }
    if (control_pressed(Control::Menu) && !has_option(GameOption::NoRunningAway)) ++escape.flee_counter;

    if (escape.flee_counter >= flee_count_running) {
        try_to_escape(battle);
    } else if (escape.flee_counter == flee_count_checked) {
        // The counter rises by one at most, so it cannot skip this value. A blocking enemy sends
        // it back to 0 here, which is why try_to_escape does not ask again.
        if (!enemy_blocks_running(battle)) return;
        escape.flee_counter = 0;
        escape.cannot_run_ticks = cannot_run_caption_ticks;
    } else if (escape.flee_counter > 0 && !control_down(Control::Run)) {
        give_up_running(battle);
    }
}

// Skips the presses and the roll, but an enemy that blocks running still prevents it.
void force_escape(Battle& battle) {
    if (enemy_blocks_running(battle)) {
        battle.escape.cannot_run_ticks = cannot_run_caption_ticks;
    } else {
        battle.escape.escape_progress = 1;
    }
}

bool advance_escape(Battle& battle) {
    if (battle.escape.escape_progress == 0) return false;
    for (int slot : hero_slots) {
        if (!is_visible_and_alive(battle, slot)) continue;
        BattleActor& actor = battle.actors[slot];
        // Set anew on every tick, so the walk does not stop after its 10 steps. Dead heroes are
        // left where they lie.
        actor.move_x = escape_move;
        actor.walking = true;
        actor.flipped = true;
    }
    // Progress starts at 1, so with escape_ticks at 10 the tenth call would be the one to return
    // true.
    return ++battle.escape.escape_progress > escape_ticks;
}

}  // namespace mirabolt
