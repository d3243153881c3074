/*
 * Resolves one attack on one target: it notes the target, rolls to hit, reckons the damage,
 * changes the stat, and then adds the attack's name and cures statuses. A miss or a fail stops
 * this before the damage is applied, puts a word in the target's caption and returns false. The
 * helpers share a Blow, whose references reach straight into the battle, so each step sees what
 * the one before it changed. That matters most when a fighter hits itself.
 */
#include "battle/hit.h"

#include <algorithm>

#include "battle/damage.h"
#include "gamedata/global_texts.h"
#include "world/damage_formulas.h"

namespace mirabolt {
namespace {

// The two fighters may be one and the same.
struct Blow {
    Battle& battle;
    const AttackData& attack;
    int attacker_slot;
    int target_slot;
    Fighter& attacker = battle.fighters[attacker_slot];
    Fighter& target = battle.fighters[target_slot];
};

void remember_target(const Blow& blow) {
    FighterMemory& memory = blow.attacker.memory;
    memory.attacked.set(blow.target_slot);
    if (blow.attack.remembers_target) memory.remembered.set(blow.target_slot);
    // Comes last, so an attack with both marks leaves no target remembered, not even this one.
    if (blow.attack.forgets_targets) memory.remembered.reset();
}

void remember_change(const Blow& blow, int loss) {
    FighterMemory& memory = blow.target.memory;
    // A loss of exactly 0 records nothing, and the figures from the blow before it stand.
    if (loss > 0) {
        memory.harmed_by.set(blow.attacker_slot);
        memory.last_attacker = blow.attacker_slot;
        blow.target.damage_taken = loss;
        blow.attacker.damage_dealt = loss;
    } else if (loss < 0) {
        memory.cured_by.set(blow.attacker_slot);
        memory.last_curer = blow.attacker_slot;
        blow.target.cure_taken = saturating_sub(0, loss);
    }
}

int capped_loss(int loss) {
    const int cap = gen[Gen::DamageCap];
    // A cap of 0 or less means no cap. Cures are held too: with a cap of 9999, a loss of -12000
    // becomes -9999.
    return cap > 0 ? std::clamp(loss, -cap, cap) : loss;
}

void drain(const Blow& blow, Stat stat, int gain) {
    DamageCaption& caption = blow.attacker.damage_caption;
    // The sign is turned round because the caption shows losses: a gain of 12 is passed as -12 and
    // reads "+12". When a draining attack cures its target, the gain is negative and the attacker
    // pays for it.
    caption.start(blow.attack.hides_damage ? "" : damage_text(saturating_sub(0, gain)),
                  blow.battle.actors[blow.attacker_slot]);
    caption.colour = DamageCaption::drain_colour;

    int& value = blow.attacker.stats.current[stat];
    value = saturating_add(value, gain);
}

// A stat that was already above its maximum is not pulled down to it.
void keep_in_bounds(const AttackData& attack, FighterStats& stats, Stat stat, int before) {
    int& value = stats.current[stat];
    value = std::max(value, 0);
    // With a maximum of 100, a cure of 20 takes 90 to 100 but leaves 130 at 130. The 0 is there
    // for a negative maximum, which would otherwise pull the value below the floor just set.
    if (!attack.may_exceed_maximum) value = std::min(value, std::max({stats.maximum[stat], before, 0}));
}

void change_stat(const Blow& blow, int loss) {
    const Stat stat = stat_hit_by(blow.attack);
    FighterStats& target = blow.target.stats;
    // Both are read before anything changes. If the fighters are one and the same, the drain
    // alters this very stat, and the bounds need its first value.
    const int target_before = target.current[stat];
    const int attacker_before = blow.attacker.stats.current[stat];

    target.current[stat] = saturating_subtract(target_before, loss);
    // Drains before either value is bounded. A fighter with 30 HP that drains 50 from itself goes
    // to -20 and back to 30; bounded in between, it would rise from 0 to 50.
    if (blow.attack.drains) drain(blow, stat, loss);
    keep_in_bounds(blow.attack, target, stat, target_before);
    keep_in_bounds(blow.attack, blow.attacker.stats, stat, attacker_before);

    if (!blow.attack.hides_damage) blow.target.damage_caption.text = damage_text(loss);
    // Records what the stat really lost, not the damage shown. A blow of 50 on 30 HP shows 50 but
    // is remembered as 30.
    remember_change(blow, saturating_sub(target_before, target.current[stat]));
}

bool come_to_nothing(const Blow& blow, const GlobalText& caption) {
    blow.target.damage_caption.text = global_text(caption);
    return false;
}

bool deal_damage(const Blow& blow, int target_count) {
    const AttackData& attack = blow.attack;
    // Started empty before the roll, so that the later steps need only set the text.
    blow.target.damage_caption.start("", blow.battle.actors[blow.target_slot]);
    if (!roll_to_hit(attack, blow.attacker.stats, blow.target.stats))
        return come_to_nothing(blow, texts::miss);
    if (fails_on_status(attack, blow.target.stats)) return come_to_nothing(blow, texts::fail);

    const int base = base_damage(attack, blow.attacker, blow.target);
    // Follows base_damage, which must see the stat as it was before the reset.
    if (attack.resets_stat_first) blow.target.stats.restore(attack.target_stat);
    std::optional<ElementalDamage> damage =
        apply_elements(base, attack, blow.target.elements, is_enemy_slot(blow.target_slot));
    if (!damage) return come_to_nothing(blow, texts::fail);

    damage->amount = adjust_damage(damage->amount, attack, target_count);
    // An attack that leaves the stat alone still counts as a hit, but shows no number and is not
    // remembered as harm or cure.
    if (!attack.leaves_stat_unchanged)
        change_stat(blow, capped_loss(stat_loss(*damage, attack, blow.target)));
    return true;
}

// An attack without damage starts no caption, so its name shows only on one that is still rising.
void add_name_to_caption(const Blow& blow) {
    DamageCaption& caption = blow.target.damage_caption;
    if (caption.ticks == 0) return;
    if (!caption.text.empty()) caption.text += ' ';
    caption.text += blow.attack.name;
}

}  // namespace

bool resolve_hit(Battle& battle, int attacker, int target, const AttackData& attack, int target_count) {
    const Blow blow{battle, attack, attacker, target};
    // Cleared first, so that each early return leaves it false for chain_attack.
    blow.attacker.last_hit_landed = false;
    remember_target(blow);
    // An attack without damage skips the roll as well, so it cannot miss.
    if (attack.damage_math != DamageMath::NoDamage && !deal_damage(blow, target_count)) return false;

    if (attack.shows_name) add_name_to_caption(blow);
    for (Stat status : all_statuses) {
        if (attack.cures_status[status]) blow.target.stats.restore(status);
    }
    blow.attacker.last_hit_landed = true;
    return true;
}

}  // namespace mirabolt
