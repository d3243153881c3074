/*
 * Works out what a level costs and what it brings. Experience and levels are handled first:
 * give_hero_exp or a setter changes the level and leaves the difference in levels_gained.
 * update_hero_level_stats then reads that difference to move the maximum stats, teach or forget
 * spells and refill the hero. The level must already be the new one by then, because the old one
 * is recovered by subtraction.
 */
#include "world/levels.h"

#include <algorithm>

#include "gamedata/general.h"

namespace mirabolt {
namespace {

constexpr int first_level_exp = 30;
constexpr int most_level_exp = 1'000'000;

// The curve has reached `most_level_exp` well before this level.
constexpr int flat_curve_level = 60;

// Level-MP is dealt out one point a level, in ever longer rounds: 1 | 1 2 | 1 2 3 | ... | 1 ... 8 | 1 | ...
constexpr int level_mp_cycle = spell_level_count * (spell_level_count + 1) / 2;

int next_level_exp(int exp) {
    // From 30 the costs run 41, 54, 70 and so on, up to the cap.
    return std::min(round_int(exp * 1.2 + 5), most_level_exp);
}

// Takes as many levels as the experience pays for: one, or all those below 0 at once, since they cost the
// same and a script can put a hero any distance down.
void climb(PartySlot& hero) {
    int& level = hero.stats.level;
    // Every level below 0 costs the same 30. At level -5 with 100 gained, min(100 / 30, 5) takes 3
    // levels at once, leaving level -2 and 10 experience.
    const bool below_curve = level < 0 && hero.exlev.needed == first_level_exp;
    const int levels =
        below_curve ? std::min(hero.exlev.gained / first_level_exp, saturating_sub(0, level)) : 1;
    hero.exlev.gained = saturating_sub(hero.exlev.gained, levels * hero.exlev.needed);
    level += levels;
    hero.stats.levels_gained = saturating_add(hero.stats.levels_gained, levels);
    hero.exlev.needed = exp_for_level(level);
}

StatBlock equipment_bonuses(const PartySlot& hero) {
    StatBlock sum;
    for (const std::optional<int>& item : hero.eqstuff) {
        if (!item) continue;
        const StatBlock bonuses = loaditemdata(*item).bonuses;
        for (Stat stat : all_stats) sum[stat] += bonuses[stat];
    }
    return sum;
}

// By the difference along the curve, so that what equipment and scripts added stays.
void grow_maximums(PartySlot& hero, const HeroDef& definition) {
    HeroStats& stats = hero.stats;
    // levels_gained is negative after a drop, which makes the old level the higher one and the
    // growth below a loss.
    const int old_level = saturating_sub(stats.level, stats.levels_gained);
    const StatBlock per_level =
        has_option(GameOption::LevelUpAddsEquipmentBonus) ? equipment_bonuses(hero) : StatBlock{};
    for (Stat stat : all_stats) {
        // Summed in 64 bits and saturated afterwards. Where the option is on, the equipment bonus
        // counts once per level: two levels with a bonus of 3 add 6 on top of the curve.
        const std::int64_t growth = std::int64_t{stats.levels_gained} * per_level[stat] +
                                    hero_stat_at_level(definition, stat, stats.level) -
                                    hero_stat_at_level(definition, stat, old_level);
        stats.maximum[stat] = capped_stat(stat, saturate(stats.maximum[stat] + growth));
    }
}

LevelRefill refill_stats(int slot) {
    HeroStats& stats = heroes[slot].stats;
    const LevelRefill refill{.hp = !has_option(GameOption::LevelUpKeepsHp),
                             .mp = !has_option(GameOption::LevelUpKeepsMp)};
    for (Stat stat : all_stats) {
        // Only HP and MP can be kept; the other stats are always set to their maximum.
        const bool kept = (stat == Stat::Hp && !refill.hp) || (stat == Stat::Mp && !refill.mp);
        if (!kept) stats.current[stat] = stats.maximum[stat];
    }
    if (refill.mp) compute_level_mp(slot, stats.level);
    return refill;
}

void update_spells(PartySlot& hero, const HeroDef& definition, SpellsAboveLevel spells) {
    for (int list = 0; list < spell_list_count; ++list) {
        for (int place = 0; place < spells_per_list; ++place) {
            const SpellListEntry& entry = definition.spell_lists[list].entries[place];
            std::optional<int>& known = hero.spell[list][place];
            // Only an empty place is filled, so a spell put there by other means is not
            // overwritten.
            if (!known && entry.is_known_at(hero.stats.level)) {
                known = entry.attack;
                hero.learnmask[list].set(place);
            }
            const bool above_level = entry.learn_level && *entry.learn_level > hero.stats.level;
            // Forgets only the spell that the list itself teaches; a different one in that place
            // stays.
            if (spells == SpellsAboveLevel::Forget && above_level && known == entry.attack) known.reset();
        }
    }
}

}  // namespace

int hero_stat_at_level(int level, int at_level_0, int at_level_99) {
    if (level < 0) return 0;
    const double rise = static_cast<double>(at_level_99) - at_level_0;
    // At level 99 the factor is 2.78 * 99 / 275.222, almost exactly 1, so the curve ends on the
    // given value. From 0 to 100, level 50 gives 90 * 100 / 275.222 + 0.1, about 32.8, which
    // rounds to 33.
    return round_int((level / 50.0 + 0.8) * level * rise / 275.222 + at_level_0 + 0.1);
}

int hero_stat_at_level(const HeroDef& hero, Stat stat, int level) {
    return hero_stat_at_level(level, hero.stats_at_level_0[stat], hero.stats_at_level_99[stat]);
}

int exp_for_level(int level) {
    int exp = first_level_exp;
    // Level 0 and all levels below it skip the loop and cost the first amount.
    for (int step = 0; step < std::min(level, flat_curve_level); ++step) exp = next_level_exp(exp);
    return exp;
}

int total_exp_for_level(int level) {
    const int rising_levels = std::clamp(level, 0, flat_curve_level);
    // Levels beyond the flat point all cost the maximum, so they are multiplied and not looped
    // over. The rest is summed: level 3 takes 30 + 41 + 54 = 125.
    std::int64_t total = std::int64_t{std::max(level, 0) - rising_levels} * most_level_exp;
    for (int step = 0; step < rising_levels; ++step) total += exp_for_level(step);
    return saturate(total);
}

void compute_level_mp(int slot, int level) {
    auto& lmp = heroes[slot].lmp;
    // A hero of level 0 has one point, and one below 0 has none. The sum is made in 64 bits
    // because the highest int plus one would overflow.
    const std::int64_t points = std::max(level, -1) + std::int64_t{1};
    const int cycles = static_cast<int>(points / level_mp_cycle);
    // A full cycle gives the first spell level a point in every round and the last a point only in
    // the final round, hence the falling factor.
    for (int i = 0; i < spell_level_count; ++i) lmp[i] = cycles * (spell_level_count - i);

    int left = static_cast<int>(points % level_mp_cycle);
    for (int round = 1; left > 0; ++round) {
        // At level 4 there are 5 points, dealt 1 | 1 2 | 1 2, so the first spell level gets 3 and
        // the second 2.
        for (int i = 0; i < round && left > 0; ++i, --left) ++lmp[i];
    }
}

void give_hero_exp(int slot, int amount) {
    PartySlot& hero = heroes[slot];
    // Zeroed even for an empty slot or a hero at the top, so that a following update finds nothing
    // to do.
    hero.stats.levels_gained = 0;
    if (!hero.occupied() || hero.stats.level >= top_level) return;

    hero.exlev.gained = saturating_add(hero.exlev.gained, amount);
    while (hero.exlev.gained >= hero.exlev.needed && hero.stats.level < top_level) climb(hero);
}

LevelRefill update_hero_level_stats(int slot, SpellsAboveLevel spells) {
    PartySlot& hero = heroes[slot];
    // Cleared before the early return, so the mask never shows spells from an earlier update.
    hero.learnmask = {};
    if (!hero.occupied() || hero.stats.levels_gained == 0) return {};

    const HeroDef definition = load_hero_def(*hero.id);
    grow_maximums(hero, definition);
    update_spells(hero, definition, spells);
    return refill_stats(slot);
}

void set_hero_level(int slot, int level, SpellsAboveLevel spells) {
    PartySlot& hero = heroes[slot];
    // Taken before the level is overwritten, and negative when the hero goes down.
    hero.stats.levels_gained = saturating_sub(level, hero.stats.level);
    hero.stats.level = level;
    hero.exlev = {.gained = 0, .needed = exp_for_level(level)};
    update_hero_level_stats(slot, spells);
}

void set_hero_exp(int slot, int total, SpellsAboveLevel spells) {
    PartySlot& hero = heroes[slot];
    const int old_level = hero.stats.level;
    const int spent = total_exp_for_level(old_level);
    const bool goes_down = total < spent;
    // Going down replays the whole total from level 0; going up adds only what exceeds the amount
    // already spent. At level 3, with 125 spent, a total of 80 ends at level 2 with 9 left, and a
    // total of 200 adds 75 and reaches level 4 with 5 left.
    if (goes_down) {
        hero.stats.level = 0;
        hero.exlev.needed = exp_for_level(0);
    }
    hero.exlev.gained = 0;
    give_hero_exp(slot, goes_down ? total : total - spent);
    // The replay counted its levels from 0. In the example that is 2, where the stats need 2 - 3 =
    // -1 to shrink.
    if (goes_down) hero.stats.levels_gained = hero.stats.level - old_level;
    update_hero_level_stats(slot, spells);
    // A drop in level does not report any spell as newly learned.
    if (goes_down) hero.learnmask = {};
}

}  // namespace mirabolt
