/*
 * Moves a battle on by one tick and draws it. An attack passes through two ticks: `advance_time`
 * takes it from its fighter's queue into `pending_attack`, and `advance_attack` builds its
 * animation on the next tick, since it runs earlier in the order. While an attack is pending no
 * meter fills, but turns are still offered and taken. The outcome is looked for after the drawing,
 * so a victory awarded there is first displayed a tick later.
 */
#include "battle/battle_tick.h"

#include <utility>

#include "battle/animation.h"
#include "battle/deaths.h"
#include "battle/drawing.h"
#include "battle/enemy_turn.h"
#include "battle/escape.h"
#include "battle/hero_menus.h"
#include "battle/ready_meters.h"
#include "battle/victory.h"
#include "engine/graphics/display.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/text_drawing.h"
#include "engine/graphics/ui_colors.h"
#include "engine/input/keyboard.h"
#include "gamedata/backdrops.h"
#include "gamedata/global_texts.h"
#include "gamedata/widgets.h"
#include "world/timers.h"

namespace mirabolt {
namespace {

constexpr Page battle_backdrop_page = Page::Scratch;

// The backdrops of older games stand still, whatever their formations say.
constexpr int first_version_with_moving_backdrops = 6;

void animate_backdrop(Battle& battle) {
    const FormationRecord& formation = battle.formation;
    if (formation.extra_backdrop_frames < 1 || gen[Gen::FormatVersion] < first_version_with_moving_backdrops)
        return;
    // The count runs from 0 through the limit, so a limit of 3 changes the frame on every fourth
    // tick.
    battle.backdrop_ticks = wrap_int(battle.backdrop_ticks, 0, formation.ticks_per_backdrop_frame, 1);
    if (battle.backdrop_ticks != 0) return;

    const int last = formation.backdrop + formation.extra_backdrop_frames;
    // With backdrop 10 and 2 extra frames this goes 10, 11, 12 and back to 10.
    battle.backdrop = wrap_int(battle.backdrop, formation.backdrop, last, 1);
    const int count = gen[Gen::BackdropCount];
    // Only the number that is loaded gets folded into the count; `battle.backdrop` keeps its own
    // range, or the wrap above would lose its place. A count of 0 must skip the modulo, which
    // would divide by it.
    load_battle_backdrop(count > 0 ? floor_mod(battle.backdrop, count) : battle.backdrop);
}

void serve_battle_debug_keys(Battle& battle) {
    if (has_option(GameOption::NoDebugKeys)) return;
    if (key_pressed(Key::F4)) battle.escape.escape_progress = escape_ticks + 1;
    if (key_pressed(Key::F5)) battle.spoils.experience = most_spoils_experience;
    if (key_pressed(Key::F11)) battle.debug_overlay = !battle.debug_overlay;
}

void advance_attack(Battle& battle) {
    if (battle.victory.begun()) return;
    // Two separate tests, so that an animation whose building moves the phase to Play also starts
    // playing in this tick. Once the party is getting away, playing stops but building doesn't.
    if (battle.playback.phase == AnimationPhase::Build) build_attack_animation(battle);
    if (battle.playback.phase == AnimationPhase::Play && battle.escape.escape_progress == 0) {
        play_attack_animation(battle);
    }
}

// Time passes only between attacks, and at most one starts in a tick.
void advance_time(Battle& battle) {
    BattleState& state = battle.state;
    // Moves on even while time stands still, so the fighter asked first after an attack depends on
    // how long the animation took.
    state.acting_rotation = wrap_int(state.acting_rotation, 0, fighter_count - 1, 1);
    if (state.pending_attack || battle.victory.begun()) return;

    tick_ready_meters(battle);
    Fighter& fighter = battle.fighters[state.acting_rotation];
    // A delay that has run out isn't enough: the attack also waits until the rotation reaches its
    // fighter.
    if (!fighter.queued_attack || fighter.attack_delay != 0) return;
    // Emptying the queue as the attack is taken keeps it from starting twice.
    state.pending_attack = std::exchange(fighter.queued_attack, std::nullopt);
    state.attacker = state.acting_rotation;
    battle.playback.phase = AnimationPhase::Build;
}

void offer_turns(Battle& battle) {
    BattleState& state = battle.state;
    // Once the battle is decided nobody gets a new turn, though a menu or an enemy's turn already
    // begun isn't withdrawn here.
    const auto can_choose = [&](int slot) {
        return battle.fighters[slot].ready && battle.fighters[slot].alive() &&
               state.end == BattleEnd::GoingOn;
    };
    state.hero_rotation = wrap_int(state.hero_rotation, hero_slots.front(), hero_slots.back(), 1);
    // The rotation passes heroes by while a menu has an owner; a ready hero gets a menu when the
    // rotation comes round again after it is free.
    if (!battle.menus.owner && can_choose(state.hero_rotation)) open_hero_menu(battle, state.hero_rotation);

    state.enemy_rotation = wrap_int(state.enemy_rotation, enemy_slots.front(), enemy_slots.back(), 1);
    if (!state.acting_enemy && can_choose(state.enemy_rotation)) state.acting_enemy = state.enemy_rotation;
}

void take_turns(Battle& battle) {
    if (battle.victory.begun()) return;
    enemy_turn(battle);
    serve_hero_menu(battle);
}

void draw_battle(Battle& battle) {
    // Copying the backdrop wipes the last frame, so it must come first; whatever is drawn later
    // lies on top.
    copy_page_rows(battle_backdrop_page, drawing_page);
    draw_battle_sprites(battle);
    draw_battle_hud(battle);
    // Comes before `victory_display`, so a Done set by that call turns into Leave only on the next
    // tick, and the battle ends no sooner.
    if (battle.victory.stage == VictoryStage::Done) battle.victory.stage = VictoryStage::Leave;
    if (battle.victory.on_display()) victory_display(battle);
    if (battle.debug_overlay) draw_battle_debug(battle);
}

std::optional<BattleOutcome> find_outcome(Battle& battle) {
    const BattleEnd end = battle.state.end;
    // The spoils wait until the last enemy has finished dying, and `begun` keeps them from being
    // awarded again.
    if (end == BattleEnd::Won && !battle.victory.begun() && count_dying_enemies(battle) == 0)
        award_victory(battle);
    if (battle.victory.stage == VictoryStage::Leave) return BattleOutcome::Victory;
    if (end == BattleEnd::Lost) return BattleOutcome::Defeat;
    // The timers come last, so a victory or defeat found in this tick wins over time running out,
    // and they don't tick then.
    if (tick_timers_in_battle()) return BattleOutcome::TimeUp;
    return std::nullopt;
}

}  // namespace

std::optional<BattleOutcome> battle_tick(Battle& battle) {
    battle.blink = !battle.blink;
    battle.spawns_left_this_tick = most_spawns_per_tick;
    animate_backdrop(battle);
    serve_battle_debug_keys(battle);
    if (key_pressed(Key::Pause)) battle_pause();
    battle_run_away(battle);
    // An escape ends the tick before anything is drawn.
    if (advance_escape(battle)) return BattleOutcome::Escape;

    advance_attack(battle);
    battle_motion(battle);
    advance_time(battle);
    offer_turns(battle);
    take_turns(battle);

    draw_battle(battle);
    const std::optional<BattleOutcome> outcome = find_outcome(battle);
    draw_battle_notices(battle);
    return outcome;
}

void load_battle_backdrop(int number) {
    load_backdrop(number, battle_backdrop_page);
}

void battle_pause() {
    const std::string text = global_text(texts::pause);
    // Works straight on the visible page, so it needs no flip. No tick passes until the input
    // comes.
    fill_rect_dithered(0, 0, page_width, page_height, ui_colors[ui_box_fill(0)], visible_page);
    print_text_outlined(text, centered_text_x(text, 160), 95, ui_colors[Ui::Text], visible_page);
    show_page(visible_page);
    wait_for_any_input();
}

}  // namespace mirabolt
