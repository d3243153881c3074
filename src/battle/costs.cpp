/*
 * Tells whether an attack can be afforded, and later takes its price. `attack_usable` changes
 * nothing, while `pay_attack_costs` doesn't ask again but stops MP and HP at 0. Both get the MP
 * cost from `mp_cost_for`, so what is checked and what is charged follow one formula, though the
 * stats may have changed in between.
 */
#include "battle/costs.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "world/damage_formulas.h"
#include "world/inventory.h"

namespace mirabolt {
namespace {

bool party_has_items_for(const AttackData& attack) {
    return std::ranges::all_of(attack.item_costs, [](const ItemCount& cost) {
        // A negative count is a gain, and even an empty stock meets it: 0 is at least -2.
        return !cost.item || count_item(*cost.item) >= cost.count;
    });
}

void spend(int& points, int cost) {
    // A cost of 30 from 12 points leaves 0, not -18.
    points = std::max(saturating_sub(points, cost), 0);
}

void trade_items(const AttackData& attack) {
    for (const ItemCount& cost : attack.item_costs) {
        if (!cost.item) continue;
        if (cost.count > 0) delete_item(*cost.item, cost.count);
        if (cost.count < 0) get_item(*cost.item, -cost.count);
    }
}

void use_up_source(Battle& battle, int hero) {
    // Taking the source out of the hero means that a second payment for the same choice uses up no
    // further item or level-MP.
    const AttackSource source = std::exchange(battle.party[hero].source, {});
    if (source.spell_level) {
        int& casts = heroes[hero].lmp[*source.spell_level];
        casts = saturating_sub(casts, 1);
    }
    // The slot leaves the menu's usable set only when `use_inventory_slot` returns true.
    if (source.inventory_slot && use_inventory_slot(*source.inventory_slot)) {
        battle.menus.items.usable.reset(*source.inventory_slot);
    }
}

}  // namespace

int mp_cost_for(const AttackData& attack, const FighterStats& stats) {
    return focused_mp_cost(attack.mp_cost, stats.current[Stat::Focus]);
}

bool attack_usable(const Battle& battle, const AttackData& attack, int slot, std::optional<int> spell_level) {
    const FighterStats& stats = battle.fighters[slot].stats;
    if (attack.blocked_by_mute && stats.has_status(Stat::Mute)) return false;
    if (stats.current[Stat::Mp] < mp_cost_for(attack, stats)) return false;
    // Enemies are held back by mute and MP alone. The return also guards the lookup in `heroes`,
    // which is for hero slots.
    if (!is_hero_slot(slot)) return true;
    if (spell_level && heroes[slot].lmp[*spell_level] < 1) return false;
    return party_has_items_for(attack);
}

void pay_attack_costs(Battle& battle, int slot, const AttackData& attack) {
    Fighter& fighter = battle.fighters[slot];
    const BattleActor& actor = battle.actors[slot];
    if (attack.mp_cost > 0) spend(fighter.stats.current[Stat::Mp], mp_cost_for(attack, fighter.stats));
    if (attack.hp_cost > 0) {
        spend(fighter.stats.current[Stat::Hp], attack.hp_cost);
        fighter.damage_caption.start(damage_text(attack.hp_cost), actor);
    }
    // The money is always the party's, so an enemy's attack can rob it.
    if (attack.money_cost != 0) {
        // A negative cost becomes a gain for the party.
        add_gold(-attack.money_cost);
        fighter.damage_caption.start(
            fmt::format("{}${}", attack.money_cost, attack.money_cost < 0 ? "+" : ""), actor);
    }
    // Item costs are the party's affair, so an enemy using the same attack neither spends nor
    // gains items.
    if (is_hero_slot(slot)) {
        trade_items(attack);
        use_up_source(battle, slot);
    }
}

}  // namespace mirabolt
