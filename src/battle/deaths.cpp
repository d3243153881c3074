/*
 * Death takes two independent paths. start_dying sets a countdown that advance_dying works through
 * for the picture, while handle_fighter_death takes the fighter out of play at once: its turn, its
 * menus, its place in target lists and, for an enemy, its spoils. check_battle_end runs the second
 * path over each slot and then judges the outcome; finish_attack calls it once an attack is over.
 * A fighter being handled goes invisible straight away, and from then on only a countdown above
 * zero keeps it on the screen.
 */
#include "battle/deaths.h"

#include <algorithm>

#include "battle/enemy_slots.h"
#include "battle/hero_menus.h"
#include "battle/target_menu.h"
#include "battle/targeting.h"
#include "engine/audio/audio.h"

namespace mirabolt {
namespace {

constexpr int run_off_speed = 10;

void play_death_sound(const EnemyDef& enemy) {
    if (enemy.dies_silently) return;
    const std::optional<int> sound =
        enemy.death_sound ? enemy.death_sound : gen_reference(Gen::DefaultDeathSound);
    if (sound) sfx_play(*sound);
}

// Statuses are restored here because place_enemy does not touch them, so the next enemy in this
// slot starts with what is left now.
void end_turns_of(Battle& battle, int slot) {
    battle.actors[slot].visible = false;
    battle.actors[slot].flipped = false;

    Fighter& fighter = battle.fighters[slot];
    fighter.ready = false;
    fighter.queued_attack.reset();
    for (Stat status : all_statuses) fighter.stats.restore(status);

    if (battle.menus.owner == slot) abandon_hero_menu(battle);
    if (battle.state.acting_enemy == slot) battle.state.acting_enemy.reset();
}

// A fighter whose list runs empty chooses again for its queued attack, unless that attack is
// already under way. The dead fighter has no queued attack by now, as end_turns_of came first, so
// it never chooses anew.
void remove_from_target_lists(Battle& battle, int dead) {
    for (int slot : fighter_slots) {
        Fighter& fighter = battle.fighters[slot];
        if (!fighter.keeps_dead_target[dead]) std::erase(fighter.targets, dead);
        if (fighter.targets.empty() && fighter.queued_attack && !battle.state.is_attacking(slot)) {
            choose_targets(battle, slot, battle.records.attack(*fighter.queued_attack));
        }
    }
}

bool enemies_are_beaten(const Battle& battle) {
    const FighterSet ignored =
        battle.flagged(EnemyFlag::UntargetableByHeroes) | battle.flagged(EnemyFlag::IgnoredForVictory);
    return (battle.living() & enemy_side & ~ignored).none();
}

}  // namespace

void start_dying(Battle& battle, int slot) {
    const Fighter& fighter = battle.fighters[slot];
    if (fighter.alive()) return;

    BattleActor& actor = battle.actors[slot];
    actor.runs_off = fighter.flags.has(EnemyFlag::RunsOffInsteadOfDying);
    // With x at 50 and a width of 34, 84 / 10 gives 8 ticks. The floor of 0 below matters when the
    // actor is already past the edge: advance_dying stops only at exactly 0, so a negative count
    // would run on.
    const int ticks_to_the_edge = round_int(static_cast<double>(actor.x + actor.width) / run_off_speed);
    actor.dying = std::max(actor.runs_off ? ticks_to_the_edge : actor.dissolve_length(), 0);
}

void advance_dying(Battle& battle) {
    for (int slot : fighter_slots) {
        BattleActor& actor = battle.actors[slot];
        if (actor.dying == 0) continue;
        // A hero's countdown is never run down, which keeps the body drawn although the hero is no
        // longer visible.
        if (is_hero_slot(slot)) {
            actor.pose = hero_pose::dead;
            continue;
        }
        if (actor.runs_off) actor.x = std::max(actor.x - run_off_speed, INT16_MIN);
        if (--actor.dying == 0) actor.visible = false;
    }
}

void handle_fighter_death(Battle& battle, int slot, const AttackData* performed) {
    if (battle.fighters[slot].alive()) return;
    // enemy_spoils empties the formation entry, so a later call for the same enemy ends here and
    // its rewards are given once.
    if (is_enemy_slot(slot) && !battle.formation.slots[formation_entry_of(slot)].enemy) return;

    end_turns_of(battle, slot);
    if (is_enemy_slot(slot)) {
        play_death_sound(battle.enemy_in(slot));
        enemy_spoils(battle, slot, performed);
    }
    if (!battle.menus.target.dead_targets_allowed) {
        remove_from_target_lists(battle, slot);
        remove_from_target_menu(battle, slot);
    }
}

void check_battle_end(Battle& battle, const AttackData* performed) {
    // Enemies that fall with their boss lose their HP before the loop below, so they are handled
    // in the same call. Testing for life first keeps a countdown already running from being
    // restarted.
    for (int slot : enemy_slots) {
        if (battle.fighters[slot].alive() && dies_without_boss(battle, slot)) start_dying(battle, slot);
    }
    for (int slot : fighter_slots) handle_fighter_death(battle, slot, performed);

    // Defeat is tested first: when both sides fall together, the battle is lost.
    if (count_living_heroes(battle) == 0) {
        battle.state.end = BattleEnd::Lost;
    } else if (enemies_are_beaten(battle)) {
        battle.state.end = BattleEnd::Won;
    }
}

void finish_attack(Battle& battle, const AttackData& attack) {
    if (attack.caption_ticks == 0) battle.battle_caption = {};

    // Its own HP cost or drain may have killed the attacker, whom no blow has set dying.
    const BattleActor& attacker = battle.actors[battle.state.attacker];
    if (attacker.visible && attacker.dying == 0) start_dying(battle, battle.state.attacker);

    check_battle_end(battle, &attack);
    battle.state.performed_attack.reset();
}

int count_dying_enemies(const Battle& battle) {
    return static_cast<int>(
        std::ranges::count_if(enemy_slots, [&](int slot) { return battle.actors[slot].dying > 0; }));
}

int count_living_heroes(const Battle& battle) {
    return count_set_flags(battle.living() & hero_side);
}

}  // namespace mirabolt
