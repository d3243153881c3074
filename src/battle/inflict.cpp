/*
 * Carries out an attack on one target and deals with what follows from it: tags, thefts, deaths,
 * costs and fresh targets. inflict_attack lets resolve_hit decide whether the blow lands, and
 * applies the further effects only if it does. chain_attack decides whether another attack
 * follows, partly from the last_hit_landed that resolve_hit left on the attacker. Both take the
 * attacker from battle.state.attacker, which must be set beforehand.
 */
#include "battle/inflict.h"

#include <utility>

#include "battle/costs.h"
#include "battle/deaths.h"
#include "battle/enemy_slots.h"
#include "battle/escape.h"
#include "battle/hero_menus.h"
#include "battle/hit.h"
#include "battle/targeting.h"
#include "engine/base/random.h"
#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "world/inventory.h"
#include "world/tags.h"

namespace mirabolt {
namespace {

constexpr int steal_caption_ticks = 40;

void raise_event(const AttackData& attack, AttackEvent event) {
    // The effects are taken in order, so a tag changed by one can meet or spoil the condition of
    // the next.
    for (const AttackTagEffect& effect : attack.tag_effects) attack_tag_event(effect, event);
}

void cancel_queued_attack(Battle& battle, int slot) {
    std::optional<int>& queued = battle.fighters[slot].queued_attack;
    // The attack that is waiting decides whether it can be cancelled, not the one that hits.
    if (queued && !battle.records.attack(*queued).cannot_be_cancelled) queued.reset();
}

void erase_rewards(EnemyDef& enemy) {
    enemy.gold = 0;
    enemy.experience = 0;
    enemy.dropped.item_percent = 0;
    enemy.dropped.rare_item_percent = 0;
}

void apply_hit_effects(Battle& battle, const AttackData& attack, int target) {
    if (attack.cancels_target_attack) cancel_queued_attack(battle, target);
    if (attack.erases_rewards && is_enemy_slot(target)) erase_rewards(battle.enemy_in(target));
    if (attack.makes_party_run) force_escape(battle);
    raise_event(attack, AttackEvent::Hit);
    // Raised after Hit, so the conditions of Kill effects see the tags that the Hit effects have
    // set.
    if (!battle.fighters[target].alive()) raise_event(attack, AttackEvent::Kill);
    // The marks in an open menu were made before the stolen item arrived, so they are made again
    // for the menu's owner.
    if (try_steal(battle, battle.state.attacker, target, attack) && battle.menus.owner) {
        mark_usable_items(battle, *battle.menus.owner);
    }
}

// It may have been dead, dissolving or away on a jump.
void show_survivor(Battle& battle, int slot) {
    BattleActor& actor = battle.actors[slot];
    // Only a fighter caught dissolving is stood up. Others keep the pose that the blow gave them.
    if (actor.dying > 0) actor.pose = hero_pose::standing;
    actor.visible = true;
    actor.dying = 0;
    actor.runs_off = false;
}

bool aims_differently(const AttackData& a, const AttackData& b) {
    return a.target_class != b.target_class || a.target_setting != b.target_setting;
}

}  // namespace

void inflict_attack(Battle& battle, const AttackData& attack, int target, int target_count) {
    const int attacker = battle.state.attacker;
    raise_event(attack, AttackEvent::Use);
    if (resolve_hit(battle, attacker, target, attack, target_count)) {
        apply_hit_effects(battle, attack, target);
    } else {
        raise_event(attack, AttackEvent::Miss);
    }

    start_dying(battle, target);
    if (battle.fighters[target].alive()) show_survivor(battle, target);
    if (is_enemy_slot(target) && !attack.no_spawn_on_hit) spawn_on_hit(battle, target);
    // The exchange makes only the first target pay: it finds the flag false and leaves it true for
    // the rest. Paying after the blow means that its damage is reckoned from the attacker's stats
    // before the cost, and a miss costs as much as a hit.
    if (!std::exchange(battle.playback.costs_paid, true)) pay_attack_costs(battle, attacker, attack);

    if (count_living_heroes(battle) == 0) {
        // With the heroes gone, a chained attack that is still pending must not start.
        battle.state.pending_attack.reset();
    } else if (!battle.fighters[target].alive() && count_living_enemies(battle) > 0) {
        // For an attack chained to this one: the strikes of this one are already written.
        choose_targets(battle, attacker, attack);
    }
}

void attack_tag_event(const AttackTagEffect& effect, AttackEvent event) {
    if (effect.event == event && check_tag_condition(effect.condition, effect.condition == 0)) {
        apply_signed_tag(effect.tag);
    }
}

bool try_steal(Battle& battle, int attacker, int target, const AttackData& attack) {
    if (!attack.steals || !is_hero_slot(attacker) || !is_enemy_slot(target)) return false;

    EnemyDef& enemy = battle.enemy_in(target);
    // A successful steal from a Once enemy also leaves it at Never, so a second try ends here.
    if (enemy.stealing == Stealing::Never) {
        set_battle_caption(battle, global_text(texts::has_nothing), steal_caption_ticks);
        return false;
    }
    const std::optional<int> item = steal_roll(enemy.stolen);
    // A failed roll changes nothing on the enemy, so the steal can be tried again.
    if (!item) {
        set_battle_caption(battle, global_text(texts::cannot_steal) + " ", steal_caption_ticks);
        return false;
    }
    get_item(*item);
    if (enemy.stealing == Stealing::Once) enemy.stealing = Stealing::Never;
    set_battle_caption(battle, global_text(texts::stole) + " " + item_name(*item), steal_caption_ticks);
    return true;
}

void chain_attack(Battle& battle, const AttackData& attack) {
    const int slot = battle.state.attacker;
    Fighter& attacker = battle.fighters[slot];
    if (!attack.chained_attack || !chance_of(attack.chain_percent) || !attacker.alive()) return;
    // Holds the outcome of the latest blow alone. If an attack hits two targets and then misses a
    // third, this chain does not follow.
    if (attack.chains_only_after_hit && !attacker.last_hit_landed) return;

    const AttackData& next = battle.records.attack(*attack.chained_attack);
    // A delay of 0 sends the animation straight back to its Build phase with the next attack. A
    // delay of 5 queues that attack on the attacker with 5 ticks to wait.
    if (next.delay < 1) {
        battle.state.pending_attack = attack.chained_attack;
        battle.playback.phase = AnimationPhase::Build;
        attacker.queued_attack.reset();
    } else {
        attacker.queued_attack = attack.chained_attack;
        attacker.attack_delay = next.delay;
    }
    // An attack that aims in the same way keeps the present targets, which inflict_attack has
    // already chosen anew if one of them died.
    if (count_living_enemies(battle) > 0 && aims_differently(attack, next))
        choose_targets(battle, slot, next);
}

}  // namespace mirabolt
