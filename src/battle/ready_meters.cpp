/*
 * Advances the battle's time by one tick for heroes and enemies alike. Each fighter's attack
 * delay, poison, regen and ready meter are served in that order, so a death by poison is begun
 * before the meter is looked at. Mute and stun follow the clock instead and are served in a
 * separate pass over the fighters. While a menu pauses the battle, or `escape_progress` is 1, all
 * of this stands still.
 */
#include "battle/ready_meters.h"

#include <algorithm>

#include "battle/deaths.h"
#include "battle/enemy_slots.h"
#include "battle/hero_menus.h"
#include "engine/backend/clock.h"
#include "world/damage_formulas.h"

namespace mirabolt {
namespace {

// Slower fighters count as this fast for poison and regen. At 7 a tick, a timer started from 0
// needs 215 ticks to reach 1500; at speed 50 it needs 30.
constexpr int slowest_status_speed = 7;

bool paused_by_menu(const Battle& battle) {
    const BattleMenus& menus = battle.menus;
    const bool asked =
        (menus.mode != BattleMenuMode::Actions && has_option(GameOption::PauseOnBattleSubmenus)) ||
        (menus.owner && has_option(GameOption::PauseOnAllBattleMenus));
    // With no active enemy left, an open menu doesn't hold up time.
    return asked && count_active_enemies(battle) > 0;
}

// For poison and regen.
void tick_status(Battle& battle, int slot, Stat status, int& timer) {
    const FighterStats& stats = battle.fighters[slot].stats;
    if (!stats.has_status(status)) return;
    timer = saturating_add(timer, std::max(stats.current[Stat::Speed], slowest_status_speed));
    if (timer < status_timer_period) return;

    // What the timer had beyond the period is dropped, not carried into the next round.
    timer = 0;
    const int amount = varied_damage(stats.shortfall(status));
    apply_status_damage(battle, status == Stat::Regen ? -amount : amount, slot);
    start_dying(battle, slot);
    check_battle_end(battle);
}

// A fighter who is waiting to attack, already ready, dying or stunned keeps the meter as it is. It
// is not emptied here.
void fill_ready_meter(Fighter& fighter, const BattleActor& actor) {
    if (fighter.queued_attack || fighter.ready || actor.dying > 0 || fighter.stats.has_status(Stat::Stun))
        return;
    const int filled = saturating_add(fighter.ready_meter, fighter.stats.current[Stat::Speed]);
    fighter.ready_meter = std::clamp(filled, 0, full_ready_meter);
    fighter.ready = fighter.ready_meter == full_ready_meter;
}

void wear_off(FighterStats& stats, Stat status) {
    stats.current[status] = std::min(saturating_add(stats.current[status], 1), stats.maximum[status]);
}

// Stun and mute last so many seconds, whatever the length of a tick.
void pass_second(Battle& battle, int slot) {
    Fighter& fighter = battle.fighters[slot];
    wear_off(fighter.stats, Stat::Mute);
    wear_off(fighter.stats, Stat::Stun);
    // The wearing off comes first, so a fighter whose stun ends in this pass keeps its turn. One
    // still stunned loses its readiness, its open menu and its place as the acting enemy, but not
    // the charge in its meter.
    if (!fighter.stats.has_status(Stat::Stun)) return;

    fighter.ready = false;
    if (battle.menus.owner == slot) abandon_hero_menu(battle);
    if (battle.state.acting_enemy == slot) battle.state.acting_enemy.reset();
}

}  // namespace

void tick_ready_meters(Battle& battle) {
    if (battle.escape.escape_progress == 1 || paused_by_menu(battle)) return;

    for (int slot : fighter_slots) {
        Fighter& fighter = battle.fighters[slot];
        if (battle.menus.owner != slot) fighter.attack_delay = std::max(fighter.attack_delay - 1, 0);
        tick_status(battle, slot, Stat::Poison, fighter.poison_timer);
        tick_status(battle, slot, Stat::Regen, fighter.regen_timer);
        fill_ready_meter(fighter, battle.actors[slot]);
    }

    // However late it comes, one pass is made and the count restarts from now. Ten seconds spent
    // in a pausing menu wear off one point of stun, not ten.
    if (clock_seconds() > battle.last_status_second + 1) {
        for (int slot : fighter_slots) pass_second(battle, slot);
        battle.last_status_second = clock_seconds();
    }
}

void apply_status_damage(Battle& battle, int amount, int slot) {
    Fighter& fighter = battle.fighters[slot];
    fighter.damage_caption.start(damage_text(amount), battle.actors[slot]);
    // The cap limits damage only, since a negative amount is already below it. A cap of 0 or less
    // means none.
    if (gen[Gen::DamageCap] > 0) amount = std::min(amount, gen[Gen::DamageCap]);

    int& hp = fighter.stats.current[Stat::Hp];
    // HP already above the maximum is not cut down to it: at 120 of 100, a heal of 10 leaves 120
    // and a loss of 5 leaves 115.
    hp = std::clamp(saturating_sub(hp, amount), 0, std::max(hp, fighter.stats.maximum[Stat::Hp]));
}

}  // namespace mirabolt
