/*
 * Runs the choice of targets for a hero's queued attack, one call a tick. A requested choice is
 * opened first, which builds the set of valid targets and settles whether the player chooses. The
 * cursor then moves within that set until the choice is confirmed, which hands the targets to the
 * fighter and spends the turn, or withdrawn, which takes the attack back. All steps share
 * `battle.menus.target`, and clearing it turns targeting off.
 */
#include "battle/target_menu.h"

#include <cstdlib>

#include "battle/targeting.h"
#include "engine/base/random.h"
#include "world/controls.h"

namespace mirabolt {
namespace {

// Positive when the slot lies below the cursor's target or to the right of it.
int distance_from_cursor(const Battle& battle, int slot, CursorAxis axis) {
    const BattleActor& from = battle.actors[battle.menus.target.cursor];
    const BattleActor& to = battle.actors[slot];
    return axis == CursorAxis::Vertical ? to.y - from.y : to.x - from.x;
}

void end_turn(Battle& battle, int hero) {
    battle.fighters[hero].spend_turn();
    battle.menus.owner.reset();
    battle.menus.target = {};
}

// With no valid target the cursor stays where it is.
void go_to_first_target(BattleTargetMenu& menu) {
    menu.cursor = first_slot_in(menu.valid).value_or(menu.cursor);
}

// Moves one or two places on every tick, going round at the end. With 4, 6 and 9 valid and the
// cursor on 9, it lands on 4 or 6.
void spin_roulette(BattleTargetMenu& menu) {
    for (int steps = random_below(2) + 1; steps > 0; --steps) {
        if (const std::optional<int> next = first_slot_in(menu.valid, menu.cursor + 1)) {
            menu.cursor = *next;
        } else {
            go_to_first_target(menu);
        }
    }
}

void steer_cursor(Battle& battle) {
    BattleTargetMenu& menu = battle.menus.target;
    // While the whole group is chosen, left or right goes back to a single target, the one the
    // cursor was on before. Up and down do nothing.
    if (menu.spread == TargetSpread::Chosen) {
        if (!control_pressed(Control::Left) && !control_pressed(Control::Right)) return;
        menu.selected.reset();
        menu.spread = TargetSpread::Possible;
        return;
    }
    if (control_pressed(Control::Up)) move_target_cursor(battle, -1, CursorAxis::Vertical);
    if (control_pressed(Control::Down)) move_target_cursor(battle, 1, CursorAxis::Vertical);
    if (control_pressed(Control::Left)) move_target_cursor(battle, -1, CursorAxis::Horizontal);
    if (control_pressed(Control::Right)) move_target_cursor(battle, 1, CursorAxis::Horizontal);
}

void serve_cursor(Battle& battle) {
    BattleTargetMenu& menu = battle.menus.target;
    switch (menu.setting) {
    case TargetSetting::One:
    case TargetSetting::OneOrAll: steer_cursor(battle); break;
    case TargetSetting::Roulette: spin_roulette(menu); break;
    case TargetSetting::First: go_to_first_target(menu); break;
    case TargetSetting::All: break;
    }
}

}  // namespace

void battle_target_menu(Battle& battle, int hero) {
    // Running away, or an enemy's blow, can take the attack away meanwhile.
    const std::optional<int> queued = battle.fighters[hero].queued_attack;
    // Leaving clears the controls too, so that the same key press isn't read again by the menu
    // underneath.
    if (!queued || control_pressed(Control::Menu)) {
        withdraw_choice(battle);
        clear_controls();
        return;
    }

    const AttackData& attack = battle.records.attack(*queued);
    // This has to be a reference: opening the menu changes the value, and the tests below act on
    // the new one in the same tick. If opening found no target, it is `Off` by then and neither
    // branch runs.
    const Targeting& targeting = battle.menus.target.targeting;
    if (targeting == Targeting::Requested) open_target_menu(battle, hero, attack);
    if (targeting == Targeting::Automatic) {
        choose_targets(battle, hero, attack);
        end_turn(battle, hero);
    } else if (targeting == Targeting::Choosing) {
        serve_cursor(battle);
        if (control_pressed(Control::Use)) confirm_targets(battle, hero);
    }
}

void open_target_menu(Battle& battle, int hero, const AttackData& attack) {
    battle.fighters[hero].targets.clear();
    battle.fighters[hero].keeps_dead_target.reset();

    BattleTargetMenu& menu = battle.menus.target;
    menu = {.targeting = attack.targets_automatically ? Targeting::Automatic : Targeting::Choosing,
            .setting = attack.target_setting,
            .valid = build_target_candidates(battle, hero, attack),
            .dead_targets_allowed = target_class_needs_dead(hero, attack)};
    // The menu must be filled in before this, since withdrawing gives the attack back only while
    // targeting isn't `Off`. It also turns targeting off, so the next line returns.
    if (menu.valid.none()) withdraw_choice(battle);
    if (menu.targeting != Targeting::Choosing) return;

    // `All` has its targets from the start, and the player can only confirm or cancel.
    if (menu.setting == TargetSetting::All) menu.selected = menu.valid;
    if (menu.setting == TargetSetting::OneOrAll) menu.spread = TargetSpread::Possible;
    menu.cursor = pick_preferred_target(battle, menu.valid, hero, attack).value_or(0);
}

void confirm_targets(Battle& battle, int hero) {
    BattleTargetMenu& menu = battle.menus.target;
    // `selected` holds the others, so the target under the cursor has to be added before the set
    // is used.
    menu.selected.set(menu.cursor);
    battle.fighters[hero].targets = target_all_valid(menu.selected);
    if (menu.dead_targets_allowed) battle.fighters[hero].keeps_dead_target = menu.selected;
    // Ending the turn wipes the menu that `menu` refers to, so everything needed from it is read
    // before.
    end_turn(battle, hero);
    clear_controls();
}

// The owner stays, so the hero's menu remains open for another choice. Before targeting has begun
// there is nothing to take back, and a queued attack is left alone.
void withdraw_choice(Battle& battle) {
    BattleMenus& menus = battle.menus;
    if (menus.owner && menus.target.targeting != Targeting::Off) {
        battle.fighters[*menus.owner].queued_attack.reset();
        battle.fighters[*menus.owner].attack_delay = 0;
        battle.party[*menus.owner].source = {};
    }
    menus.target = {};
}

void remove_from_target_menu(Battle& battle, int slot) {
    BattleTargetMenu& menu = battle.menus.target;
    menu.valid.reset(slot);
    menu.selected.reset(slot);
    // Losing a target that isn't under the cursor needs no more than taking it out of both sets.
    if (menu.targeting != Targeting::Choosing || menu.cursor != slot) return;

    if (const std::optional<int> next = first_slot_in(menu.valid, slot)) {
        menu.cursor = *next;
    } else {
        withdraw_choice(battle);
    }
}

FighterSet targets_in_direction(const Battle& battle, int direction, CursorAxis axis) {
    FighterSet ahead;
    // The target under the cursor has distance 0 and is never ahead, nor is one level with it on
    // this axis.
    for (int slot : fighter_slots) ahead[slot] = distance_from_cursor(battle, slot, axis) * direction > 0;
    return ahead & battle.menus.target.valid;
}

// Only the distance along the given axis counts, and of two equally near the lower slot wins. With
// heroes at heights 82, 102 and 122 and the cursor on the first, down goes to the one at 102.
void move_target_cursor(Battle& battle, int direction, CursorAxis axis) {
    const FighterSet ahead = targets_in_direction(battle, direction, axis);
    const auto distance = [&](int slot) { return std::abs(distance_from_cursor(battle, slot, axis)); };
    std::optional<int> nearest;
    for (int slot : fighter_slots) {
        if (ahead[slot] && (!nearest || distance(slot) < distance(*nearest))) nearest = slot;
    }

    BattleTargetMenu& menu = battle.menus.target;
    if (nearest) {
        menu.cursor = *nearest;
    } else if (axis == CursorAxis::Horizontal && menu.spread == TargetSpread::Possible) {
        menu.selected = menu.valid;
        menu.spread = TargetSpread::Chosen;
    }
}

}  // namespace mirabolt
