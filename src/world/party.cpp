/*
 * Builds heroes from their definitions, finds them among the slots of `heroes`, and moves them
 * between the active party and the reserve. The lookups go through `find_slot`, where the
 * direction of the range decides which of several matches wins. Moves are swaps of whole slots, so
 * an empty slot trades places with a hero, leftovers included. Removing a hero or swapping one out
 * ends by refilling an active party that has become empty.
 */
#include "world/party.h"

#include <algorithm>

#include "gamedata/general.h"
#include "world/equipment.h"
#include "world/levels.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

template <class Test>
std::optional<int> find_slot(SlotRange range, Test test) {
    const int step = range.first <= range.last ? 1 : -1;
    // The loop stops one step past `last` in the direction of travel: from 40 down to 4 it ends at
    // 3. A range of one slot counts as ascending and tests that slot.
    for (int slot = range.first; slot != range.last + step; slot += step) {
        if (test(heroes[slot])) return slot;
    }
    return std::nullopt;
}

// The weapon's attack comes first, then the spell lists that have a name, then the items.
void fill_battle_menu(PartySlot& hero, const HeroDef& definition) {
    // Entry 0 is left to the weapon. Lists without a name leave no gap: if only lists 0 and 2 have
    // one, they take entries 1 and 2, and the items entry 3. The six entries have room for four
    // lists.
    int entry = 1;
    for (int list = 0; list < spell_list_count; ++list) {
        if (definition.spell_lists[list].name.empty()) continue;
        hero.bmenu[entry++] = {BattleMenuEntry::Kind::SpellList, list};
    }
    hero.bmenu[entry] = {BattleMenuEntry::Kind::Items};
}

void fill_spell_lists(PartySlot& hero, const HeroDef& definition) {
    for (int list = 0; list < spell_list_count; ++list) {
        for (int place = 0; place < spells_per_list; ++place) {
            const SpellListEntry& entry = definition.spell_lists[list].entries[place];
            // A spell keeps its place from the definition, so those not yet known leave holes.
            if (entry.is_known_at(hero.stats.level)) hero.spell[list][place] = entry.attack;
        }
    }
}

PartySlot new_hero(int id, const HeroDef& definition, int level) {
    const ItemDef weapon = loaditemdata(definition.default_weapon);
    PartySlot hero;
    hero.id = id;
    hero.name = definition.name;
    hero.stats.level = level;
    hero.exlev.needed = exp_for_level(level);
    for (Stat stat : all_stats) {
        // The weapon's bonuses are added into both rows, so a new hero starts with its current
        // stats at their maximum.
        const int own = hero_stat_at_level(definition, stat, level);
        hero.stats.current[stat] = hero.stats.maximum[stat] = saturating_add(own, weapon.bonuses[stat]);
    }
    hero.take_looks_from(definition);
    hero.take_bits_from(definition);
    // Reads what `take_looks_from` has just set, so it has to come after it.
    hero.eqstuff[weapon_equipment_slot] = hero.stats.default_weapon;
    wield(hero, weapon);
    fill_battle_menu(hero, definition);
    fill_spell_lists(hero, definition);
    return hero;
}

void swap_if_both_found(std::optional<int> a, std::optional<int> b) {
    if (a && b) swap_party_slots(*a, *b);
}

void keep_active_party_manned() {
    if (!find_occupied_slot(active_slots)) add_hero_to_active_party();
}

}  // namespace

// Numbers below `stat_count` are stats, and the last four lead to separate fields: 12 is the level
// in the current row and the levels gained in the maximum row. The array holds pointers, so the
// reference returned is to the member itself.
int& HeroStats::entry(StatRow row, int number) {
    const bool first_row = row == StatRow::Current;
    if (number < stat_count) return (first_row ? current : maximum)[static_cast<Stat>(number)];
    const std::array after_stats =
        first_row ? std::array{&level, &weapon_picture, &battle_picture, &battle_palette}
                  : std::array{&levels_gained, &weapon_palette, &walkabout_picture, &walkabout_palette};
    return *after_stats[number - stat_count];
}

void PartySlot::take_looks_from(const HeroDef& definition) {
    stats.battle_picture = definition.battle_picture;
    stats.battle_palette = definition.battle_palette;
    stats.walkabout_picture = definition.walkabout_picture;
    stats.walkabout_palette = definition.walkabout_palette;
    stats.default_weapon = from_plus_one(definition.default_weapon + 1);
}

void PartySlot::take_bits_from(const HeroDef& definition) {
    std::ranges::copy(definition.bit_words, hbits.begin());
}

void clear_party() {
    heroes.fill({});
}

std::optional<int> find_party_hero(int hero, SlotRange range) {
    return find_slot(range, [&](const PartySlot& slot) { return slot.id == hero; });
}

std::optional<int> find_occupied_slot(SlotRange range) {
    return find_slot(range, [](const PartySlot& slot) { return slot.occupied(); });
}

std::optional<int> find_empty_slot(SlotRange range) {
    return find_slot(range, [](const PartySlot& slot) { return !slot.occupied(); });
}

int count_party_heroes(SlotRange range) {
    const auto [low, high] = std::minmax(range.first, range.last);
    int count = 0;
    for (int slot = low; slot <= high; ++slot) count += heroes[slot].occupied() ? 1 : 0;
    return count;
}

std::optional<int> party_slot_of_rank(int rank) {
    // Only occupied slots advance `passed`: with heroes in slots 0 and 2, rank 1 is slot 2. A rank
    // below 0 or past the last hero matches none.
    int passed = 0;
    return find_slot(active_slots,
                     [&](const PartySlot& slot) { return slot.occupied() && passed++ == rank; });
}

std::optional<int> hero_id_by_rank(int rank) {
    const std::optional<int> slot = party_slot_of_rank(rank);
    return slot ? heroes[*slot].id : std::nullopt;
}

std::optional<int> rank_in_caterpillar(int hero) {
    const std::optional<int> slot = find_party_hero(hero, active_slots.reversed());
    if (!slot) return std::nullopt;
    // The count includes the hero's own slot, hence the 1 taken off.
    return count_party_heroes({0, *slot}) - 1;
}

int count_living_party() {
    return static_cast<int>(std::ranges::count_if(active_party(), &PartySlot::alive));
}

int average_party_level() {
    double sum = 0;
    for (const PartySlot& hero : active_party()) sum += hero.occupied() ? hero.stats.level : 0;
    // The divisor is at least 1, so an empty active party averages 0.
    return round_int(sum / std::max(count_party_heroes(active_slots), 1));
}

bool party_defeated() {
    // An active party without any heroes counts as defeated too.
    return std::ranges::none_of(active_party(), [](const PartySlot& hero) {
        return hero.alive() || (hero.occupied() && hero.stats.maximum[Stat::Hp] < 1);
    });
}

void restore_party_hp_mp() {
    for (int slot = 0; slot < active_slot_count; ++slot) {
        PartySlot& hero = heroes[slot];
        if (!hero.occupied() || (!hero.alive() && has_option(GameOption::InnsDoNotRevive))) continue;
        hero.stats.current[Stat::Hp] = hero.stats.maximum[Stat::Hp];
        hero.stats.current[Stat::Mp] = hero.stats.maximum[Stat::Mp];
        compute_level_mp(slot, hero.stats.level);
    }
}

int joining_level(const HeroDef& definition, std::optional<int> level) {
    if (level && *level >= 0) return *level;
    return definition.joining_level >= 0 ? definition.joining_level : average_party_level();
}

void add_party_hero(int hero, int slot, std::optional<int> level) {
    const HeroDef definition = load_hero_def(hero);
    // The level is worked out before the slot is overwritten, so an average does not include the
    // newcomer.
    heroes[slot] = new_hero(hero, definition, joining_level(definition, level));
    compute_level_mp(slot, heroes[slot].stats.level);
    if (definition.has(HeroBit::NamedOnJoining)) rename_hero_hook(slot);
}

void swap_party_slots(int a, int b) {
    std::swap(heroes[a], heroes[b]);
    reload_party_walkabouts();
}

void remove_party_hero(int hero) {
    if (count_party_heroes() <= 1) return;
    if (const auto slot = find_party_hero(hero)) heroes[*slot].id.reset();
    keep_active_party_manned();
    reload_party_walkabouts();
}

void swap_in_hero(int hero) {
    // Searched from the back, so that a hero in reserve is taken ahead of an active one with the
    // same id.
    swap_if_both_found(find_party_hero(hero, all_slots.reversed()), find_empty_slot(active_slots));
}

void swap_out_hero(int hero) {
    // A lone hero in slot 0 goes to slot 40, the last empty one, and comes straight back, as the
    // call below finds nobody else.
    swap_if_both_found(find_party_hero(hero), find_empty_slot(reserve_slots.reversed()));
    keep_active_party_manned();
}

void add_hero_to_active_party() {
    swap_if_both_found(find_occupied_slot(), find_empty_slot(active_slots));
}

void set_hero_locked(int hero, bool locked) {
    // Only stores the lock; the moves above do not test it.
    if (const auto slot = find_party_hero(hero)) heroes[*slot].hmask = locked;
}

}  // namespace mirabolt
