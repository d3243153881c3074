/*
 * Finds the lists a hero can cast from in the menu and prices, checks, charges and describes their
 * spells. spell_cost decides once between level-MP and MP, and the other functions follow its
 * SpellCost by whether `level` is set. What a hero has left is read from the party slot at each
 * call.
 */
#include "menus/spell_rules.h"

#include <fmt/core.h>

#include "gamedata/global_texts.h"
#include "menus/screen_parts.h"
#include "world/damage_formulas.h"
#include "world/spell_lists.h"

namespace mirabolt {
namespace {

bool can_afford(const PartySlot& hero, const SpellCost& cost) {
    // Tests whether a level is set, not its number, since level 0 is a level too.
    return cost.level ? hero.lmp[*cost.level] != 0 : hero.stats.current[Stat::Mp] >= cost.mp;
}

}  // namespace

// Needs an occupied slot, as the hero's id is read unchecked. The order is that of the battle
// menu.
std::vector<CastableList> castable_lists(int slot) {
    const HeroDef definition = load_hero_def(*heroes[slot].id);
    std::vector<CastableList> lists;
    for (const BattleMenuEntry& entry : heroes[slot].bmenu) {
        if (entry.kind != BattleMenuEntry::Kind::SpellList) continue;
        const SpellListDef& list = definition.spell_lists[entry.number];
        if (list.type != SpellListType::CostsMp && list.type != SpellListType::CostsLevelMp) continue;
        if (list.name.empty() || is_spell_list_hidden(slot, definition, entry.number)) continue;
        lists.push_back({entry.number, list.type, list.name});
    }
    return lists;
}

SpellCost spell_cost(int slot, SpellListType type, int place, const AttackData& spell) {
    if (const auto level = level_spent_by(type, place)) return {.level = level};
    return {.mp = focused_mp_cost(spell.mp_cost, heroes[slot].stats.current[Stat::Focus])};
}

bool can_cast_in_menu(int slot, const AttackData& spell, const SpellCost& cost) {
    const PartySlot& hero = heroes[slot];
    return spell.usable_outside_battle && hero.stats.current[Stat::Hp] != 0 && can_afford(hero, cost);
}

bool try_pay_spell_cost(int slot, const SpellCost& cost) {
    PartySlot& hero = heroes[slot];
    // Checked here again, so a refusal leaves the hero unchanged whatever the caller tested.
    if (!can_afford(hero, cost)) return false;
    if (cost.level) {
        hero.lmp[*cost.level] = saturating_sub(hero.lmp[*cost.level], 1);
    } else {
        int& mp = hero.stats.current[Stat::Mp];
        // A negative cost gives MP, and the maximum caps it: 18 MP of 20 at a cost of -5 would be
        // 23 and becomes 20.
        mp = min_int(saturating_sub(mp, cost.mp), hero.stats.maximum[Stat::Mp]);
    }
    return true;
}

std::string spell_cost_text(int slot, const SpellCost& cost) {
    const PartySlot& hero = heroes[slot];
    if (cost.level) {
        // Levels count from 0 but are shown from 1.
        return fmt::format("{} {}:  {}", global_text(texts::level), *cost.level + 1, hero.lmp[*cost.level]);
    }
    return fmt::format("{} {} {}", cost.mp, global_text(texts::mp), stat_text(hero, Stat::Mp));
}

}  // namespace mirabolt
