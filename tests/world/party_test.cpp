/*
 * Checks the party and what belongs to it: joining and leaving, equipment, inventory, gold, tags
 * and levels. Tests with a fixture shape the game definition first, then begin_with starts the
 * game and seats heroes by slot; the world functions are then called and the shared arrays heroes,
 * inventory and tags are read back. Slots 0 to 3 are the active party and the later ones the
 * reserve, a difference many of the tests turn on. Several suites are aliases of one fixture,
 * while the plain tests cover functions that need no started game.
 */
#include "world/party.h"

#include "gamedata/general.h"
#include "support/world_test.h"
#include "world/damage_formulas.h"
#include "world/equipment.h"
#include "world/inventory.h"
#include "world/levels.h"
#include "world/tags.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

using Kind = BattleMenuEntry::Kind;
using LevelMp = std::array<int, 8>;
constexpr int sword = 0;

class Party : public WorldTest {
protected:
    // Heroes 0..5 exist; -1 leaves a slot empty.
    void begin_with(std::initializer_list<int> ids) {
        // Indexing alone makes the list reach entry 5, so the result is not used. It has to happen
        // before begin, while the definition is still being put together.
        game.heroes[5];
        begin();
        int slot = 0;
        for (int id : ids) {
            if (id >= 0) add_party_hero(id, slot);
            ++slot;
        }
    }

    // Returns a reference, so tests can both wound a hero and read the result.
    static int& hp(int slot) { return heroes[slot].stats.current[Stat::Hp]; }
    static int maximum(Stat stat) { return heroes[0].stats.maximum[stat]; }
    static int current(Stat stat) { return heroes[0].stats.current[stat]; }
};

using Inventory = Party;
using Tags = Party;
using Equipment = Party;
using Levels = Party;

TEST_F(Party, AJoiningHeroIsBuiltFromTheDefinitionAndTheWeapon) {
    const int axe = game.items.add({.name = "Axe",
                                    .weapon_attack = 7,
                                    .weapon_picture = 3,
                                    .weapon_palette = 4,
                                    .bonuses = {.attack = 5}});
    game.heroes[1] = {.name = "Mira", .battle_picture = 2, .walkabout_palette = 6, .level = 5, .weapon = axe};
    game.heroes[1].spell_lists[2] = {.name = "Magic", .spells = {{10, 0}, {11, 5}, {12, 6}, {13, gb::none}}};
    begin();
    // Leftovers from an earlier hero in the slot. Joining must clear both the lock and the stray
    // piece of equipment.
    heroes[7].hmask = true;
    heroes[7].eqstuff[3] = axe;

    add_party_hero(1, 7);

    const PartySlot& hero = heroes[7];
    EXPECT_EQ(hero.id, 1);
    EXPECT_EQ(hero.name, "Mira");
    EXPECT_EQ(hero.stats.current[Stat::Hp], 116);
    EXPECT_EQ(hero.stats.maximum[Stat::Attack], 12 + 5);
    EXPECT_EQ(hero.stats.weapon_picture, 3);
    EXPECT_EQ(hero.stats.weapon_palette, 4);
    EXPECT_EQ(hero.stats.battle_picture, 2);
    EXPECT_EQ(hero.stats.walkabout_palette, 6);
    EXPECT_EQ(hero.eqstuff, (decltype(hero.eqstuff){axe}));
    // The attack number comes from the axe, and only the spell list that the definition fills
    // appears in the menu. Of its spells, those for level 0 and level 5 are known; the one for
    // level 6 and the one without a level are not.
    EXPECT_EQ(hero.bmenu, (decltype(hero.bmenu){{{Kind::Attack, 7}, {Kind::SpellList, 2}, {Kind::Items}}}));
    EXPECT_EQ(hero.spell[2], (KnownSpells{10, 11}));
    EXPECT_EQ(hero.lmp, (LevelMp{3, 2, 1}));
    EXPECT_EQ(hero.exlev, (Experience{0, 112}));
    EXPECT_FALSE(hero.hmask);
}

TEST_F(Party, AHeroWithoutALevelTakesTheActivePartysAverage) {
    // The first hero finds no party to average and gets level 0.
    game.heroes[0].level = gb::none;
    begin_with({0});
    EXPECT_EQ(heroes[0].stats.level, 0);

    // Slot 4 is in the reserve, so this level 90 must not count.
    add_party_hero(0, 4, 90);
    // Averages round halves to even: 3.5 gives 4 and 2.5 gives 2. Two levels of int_max must not
    // overflow when they are added.
    for (const auto [a, b, average] : {std::array{3, 4, 4}, {2, 3, 2}, {int_max, int_max, int_max}}) {
        add_party_hero(0, 0, a);
        add_party_hero(0, 2, b);
        add_party_hero(0, 5);
        EXPECT_EQ(heroes[5].stats.level, average);
    }
}

TEST_F(Party, OnlyAHeroMarkedForItIsNamedOnJoining) {
    game.heroes[1].bits = {gb::HeroBit::NamedOnJoining};
    rename_hero_hook.set([](int slot) { heroes[slot].name += " II"; });
    begin_with({0, 1});
    // The hook is global and would otherwise rename heroes in later tests.
    rename_hero_hook.set(nullptr);
    EXPECT_EQ(heroes[0].name, "Hero");
    EXPECT_EQ(heroes[1].name, "Hero II");
}

TEST_F(Party, RanksSkipEmptySlots) {
    // Slots 1 and 3 are the only active ones filled, so they have ranks 0 and 1. Slots 4 and 5
    // have no rank, but a search for a hero by number does reach them, from either end.
    begin_with({-1, 2, -1, 3, 4, 2});
    EXPECT_EQ(party_slot_of_rank(1), 3);
    EXPECT_EQ(hero_id_by_rank(0), 2);
    EXPECT_EQ(hero_id_by_rank(2), std::nullopt);
    EXPECT_EQ(hero_id_by_rank(-1), std::nullopt);
    EXPECT_EQ(rank_in_caterpillar(3), 1);
    EXPECT_EQ(rank_in_caterpillar(4), std::nullopt);
    EXPECT_EQ(find_party_hero(2), 1);
    EXPECT_EQ(find_party_hero(2, all_slots.reversed()), 5);
    EXPECT_EQ(count_party_heroes(active_slots), 2);
}

TEST_F(Party, TheActivePartyIsNeverLeftEmpty) {
    begin_with({0, -1, -1, -1, -1, 1});
    set_hero_locked(0, true);
    const PartySlot first = heroes[0];

    // These functions take hero numbers, not slots. Hero 0 goes to the last slot, 40, and hero 1
    // is fetched from the reserve because the active party would be empty otherwise. Comparing
    // whole slots shows that the lock and the stats move along.
    swap_out_hero(0);
    EXPECT_EQ(heroes[40], first);
    EXPECT_EQ(heroes[0].id, 1);

    swap_in_hero(0);
    EXPECT_EQ(heroes[1], first);
    EXPECT_TRUE(party_walkabouts[1].set);

    swap_out_hero(0);
    // Removing the last active hero brings hero 0 back from the reserve. Removing him as well is
    // refused, since nobody is left to take his place.
    remove_party_hero(1);
    EXPECT_EQ(heroes[0], first);

    remove_party_hero(0);
    EXPECT_EQ(heroes[0], first);
}

TEST_F(Party, AnInnRevivesUnlessTheGameSaysNot) {
    // The hero in slot 4 is in the reserve, so his single hit point stays as it is through both
    // visits. The option spares only the fallen from healing: slot 0 is filled up, slot 1 stays at
    // 0.
    begin_with({0, 1, -1, -1, 2});
    hp(0) = hp(4) = 1;
    hp(1) = heroes[0].lmp[0] = heroes[0].stats.current[Stat::Mp] = 0;

    set_option(GameOption::InnsDoNotRevive, true);
    restore_party_hp_mp();
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(current(Stat::Mp), 20);
    EXPECT_EQ(heroes[0].lmp[0], 1);
    EXPECT_EQ(hp(1), 0);

    set_option(GameOption::InnsDoNotRevive, false);
    restore_party_hp_mp();
    EXPECT_EQ(hp(1), 100);
    EXPECT_EQ(hp(4), 1);
}

TEST_F(Party, IsDefeatedWhenNoActiveHeroCanFight) {
    begin_with({0, 1, -1, -1, 2});
    hp(0) = 0;
    EXPECT_FALSE(party_defeated());
    hp(1) = 0;
    EXPECT_TRUE(party_defeated());
    // A hero whose maximum is 0 does not count as fallen, so the party is not defeated although
    // nobody in it is alive. The two functions answer different questions.
    heroes[1].stats.maximum[Stat::Hp] = 0;
    EXPECT_FALSE(party_defeated());
    EXPECT_EQ(count_living_party(), 0);
}

TEST(Focus, SparesItsPercentageOfTheCost) {
    // A quarter of 10 is 2.5, which leaves 8 to pay. Negative focus costs nothing extra, but focus
    // above 100 turns the cost into a gain: 200 gives -10.
    for (const auto [cost, focus, paid] :
         {std::array{10, 0, 10}, {10, -5, 10}, {10, 25, 8}, {10, 100, 0}, {10, 200, -10}}) {
        EXPECT_EQ(focused_mp_cost(cost, focus), paid) << focus;
    }
    // The product of these two exceeds an int; an overflow could turn the sign round.
    EXPECT_LT(focused_mp_cost(32767, int_max), 0);
}

TEST_F(Inventory, StacksAreToppedUpBeforeEmptySlotsAreFilled) {
    const int herb = game.items.add({.name = "Herb"});
    begin();
    inventory[1] = {.used = true, .item = herb, .count = 80};

    // Slot 1 takes 19 to reach 99. Of the 104 left, 99 go to slot 0 and 5 to slot 2, the first
    // empty ones.
    get_item(herb, 123);
    // An octal escape ends after three digits, so this is character 1 followed by 99. The caption
    // is 11 characters long, as is the blank one of an empty slot.
    EXPECT_EQ(inventory[0].caption, "Herb    \00199");
    EXPECT_EQ(inventory[1].count, 99);
    EXPECT_EQ(inventory[2].caption, "Herb    \001 5");

    // Removal goes from the first slot on: 99 from slot 0, then 51 from slot 1, leaving 48 + 5 =
    // 53. The result is the number that could not be removed, so asking for 60 gives 7.
    EXPECT_EQ(delete_item(herb, 150), 0);
    EXPECT_EQ(inventory[0].caption, std::string(11, ' '));
    EXPECT_EQ(inventory[1].count, 48);
    EXPECT_EQ(count_item(herb), 53);

    EXPECT_EQ(delete_item(herb, 60), 7);
    get_item(herb, 2);
    // The result tells whether the last one of the stack was used up.
    EXPECT_FALSE(use_inventory_slot(0));
    EXPECT_TRUE(use_inventory_slot(0));
}

TEST_F(Inventory, WhatDoesNotFitTheGamesSlotsIsDropped) {
    game.general.inventory_size = 3;
    begin();
    // Lies just beyond the three slots of this game. It is neither filled nor counted, so the
    // total is 297 and not 298.
    inventory[3] = {.used = true, .item = sword, .count = 1};
    get_item(sword, int_max);
    EXPECT_EQ(count_item(sword), 3 * 99);
    EXPECT_EQ(inventory[3].count, 1);
}

TEST(Gold, StaysInRangeWhateverTheAmount) {
    gold = 9;
    EXPECT_FALSE(try_pay(10));
    EXPECT_TRUE(try_pay(9));
    EXPECT_EQ(gold, 0);
    // A negative price is a gain. int_min has no positive counterpart in an int, so it cannot
    // simply be negated; the gold ends at its ceiling.
    EXPECT_TRUE(try_pay(int_min));
    EXPECT_EQ(gold, 2'000'000'000);
    add_gold(int_max);
    EXPECT_EQ(gold, 2'000'000'000);
    add_gold(int_min);
    EXPECT_EQ(gold, 0);
}

TEST_F(Tags, ConditionsAndTheNumbersThatNameNoTag) {
    begin();
    // Only 5 and 2047 stay on: 6 is turned on and off again, 0 and 1 cannot be set this way, and
    // the rest are out of range.
    for (int tag : {0, 1, 5, 6, -6, 2047, 2048, int_max, int_min}) apply_signed_tag(tag);
    EXPECT_EQ(tags.count(), 2U);

    // Even when forced on, tag 1 reads as off, so -1 holds and 1 fails. Numbers that name no tag
    // return the fallback given as the second argument.
    tags[1] = true;
    for (int holds : {-1, 5, -6, 2047}) EXPECT_TRUE(check_tag_condition(holds, false)) << holds;
    for (int fails : {1, -5, 6, -2047}) EXPECT_FALSE(check_tag_condition(fails, true)) << fails;
    for (int open : {0, 2048, -2048, int_min}) {
        EXPECT_TRUE(check_tag_condition(open, true)) << open;
        EXPECT_FALSE(check_tag_condition(open, false)) << open;
    }
}

TEST_F(Tags, FollowTheHeroes) {
    game.heroes[1] = {.have_tag = 4, .alive_tag = 5, .leader_tag = 6, .active_tag = 7};
    // Slot 0 is empty, so hero 1 in slot 1 leads. Once hero 0 moves to slot 0 the leader tag goes
    // off while the other three stay on.
    begin_with({-1, 1, 0});
    const auto refreshed = [] {
        refresh_hero_tags();
        return std::array<bool, 4>{tags[4], tags[5], tags[6], tags[7]};
    };
    EXPECT_EQ(refreshed(), (std::array{true, true, true, true}));
    swap_party_slots(2, 0);
    EXPECT_EQ(refreshed(), (std::array{true, true, false, true}));
    hp(1) = 0;
    swap_out_hero(1);
    EXPECT_EQ(refreshed(), (std::array{true, false, false, false}));
    remove_party_hero(1);
    EXPECT_EQ(refreshed(), (std::array{false, false, false, false}));
}

TEST_F(Tags, FollowTheItems) {
    const int ring = game.items.add(
        {.have_tag = 4, .in_inventory_tag = 5, .equipped_tag = 6, .equipped_by_active_tag = 7});
    // Shares tag 4 with the ring but is not owned. It must not turn the tag off again after the
    // ring has turned it on.
    game.items.add({.have_tag = 4});
    begin_with({0, 1});
    const auto refreshed = [] {
        refresh_item_tags();
        return std::array<bool, 4>{tags[4], tags[5], tags[6], tags[7]};
    };
    // Neither number names an item of this game, and the refresh has to pass over both.
    inventory[8] = {.used = true, .item = -7, .count = 1};
    inventory[9] = {.used = true, .item = 30000, .count = 1};

    get_item(ring);
    EXPECT_EQ(refreshed(), (std::array{true, true, false, false}));
    equip_item(ring, 1, 2);
    EXPECT_EQ(refreshed(), (std::array{true, false, true, true}));
    // The wearer moves to slot 40, so the ring is still worn but no longer by an active hero. That
    // is also why it is taken off from slot 40 below.
    swap_out_hero(1);
    EXPECT_EQ(refreshed(), (std::array{true, false, true, false}));
    unequip_item(40, 2);
    delete_item(ring);
    EXPECT_EQ(refreshed(), (std::array{false, false, false, false}));
}

TEST_F(Equipment, TheDefaultWeaponComesBackAndNeverEntersTheInventory) {
    const int axe = game.items.add({.weapon_attack = 7, .weapon_picture = 3, .bonuses = {.attack = 5}});
    begin_with({0});
    const PartySlot before = heroes[0];
    get_item(axe);

    // The axe leaves the inventory, and the sword it replaces does not go in, being the default
    // weapon. The second unequip below finds the sword already in hand and changes nothing.
    change_equipment(axe, 0, weapon_equipment_slot);
    EXPECT_EQ(current(Stat::Attack), before.stats.current[Stat::Attack] + 5);
    EXPECT_EQ(heroes[0].bmenu[0].number, 7);
    EXPECT_EQ(heroes[0].stats.weapon_picture, 3);
    EXPECT_EQ(count_item(axe) + count_item(sword), 0);

    unequip_item(0, weapon_equipment_slot);
    unequip_item(0, weapon_equipment_slot);
    EXPECT_EQ(heroes[0], before);
    EXPECT_EQ(count_item(axe), 1);
    EXPECT_EQ(count_item(sword), 0);
}

TEST_F(Equipment, ANewDefaultWeaponReplacesOnlyTheOldOne) {
    const int axe = game.items.add({});
    const int club = game.items.add({});
    begin_with({0, 1});
    change_equipment(axe, 1, weapon_equipment_slot);

    // Hero 0 holds his old default, so the club takes its place at once. Hero 1 holds an axe and
    // keeps it; for him only the weapon to fall back on changes. The old default does not go into
    // the inventory.
    set_default_weapon(0, club);
    set_default_weapon(1, club);
    EXPECT_EQ(heroes[0].eqstuff[0], club);
    EXPECT_EQ(heroes[1].eqstuff[0], axe);
    EXPECT_EQ(heroes[1].stats.default_weapon, club);
    EXPECT_FALSE(inventory[0].used);
}

TEST_F(Equipment, CapsLimitPuttingOnButNotTakingOff) {
    const int ring = game.items.add({.bonuses = {.hp = 50, .will = 5}});
    game.heroes[0].at_level_0.will = 97;
    game.general.stat_caps.will = 99;
    begin_with({0});

    // Will goes from 97 to 102 and is held at 99. Taking the ring off subtracts the full 5 from
    // the capped value, so it ends at 94, not back at 97. Hit points gain only in the maximum, and
    // the current ones are cut to 100 when it falls.
    equip_item(ring, 0, 1);
    EXPECT_EQ(current(Stat::Will), 99);
    EXPECT_EQ(maximum(Stat::Hp), 150);
    EXPECT_EQ(hp(0), 100);

    hp(0) = 150;
    unequip_item(0, 1);
    EXPECT_EQ(current(Stat::Will), 94);
    EXPECT_EQ(hp(0), 100);
}

TEST_F(Equipment, AddsItsElementsToTheHerosOwn) {
    const int cloak = game.items.add({.elements = {.absorbs = {3}}});
    game.heroes[0].elements = {.weak_to = {1}, .strong_against = {7}};
    begin_with({0});
    equip_item(cloak, 0, 4);
    // Each kind of element has eight bits: weakness from 0, strength from 8, absorption from 16.
    // Hence 1, 8 + 7 = 15 and 16 + 3 = 19.
    EXPECT_EQ(hero_equip_elements(0).bits, 1U << 1 | 1U << 15 | 1U << 19);
}

TEST(Curves, OfStatsAndExperience) {
    EXPECT_EQ(hero_stat_at_level(-1, 10, 999), 0);
    EXPECT_EQ(hero_stat_at_level(0, 10, 999), 10);
    // A straight line would give about 509 here; the curve rises more slowly at first. Above level
    // 99 it keeps growing and is held at int_max.
    EXPECT_EQ(hero_stat_at_level(50, 10, 999), 334);
    EXPECT_EQ(hero_stat_at_level(99, 10, 999), 999);
    EXPECT_EQ(hero_stat_at_level(int_max, 10, 999), int_max);

    int level = 0;
    for (int exp : {30, 41, 54, 70, 89, 112, 139, 172, 211, 258, 315, 383}) {
        EXPECT_EQ(exp_for_level(level++), exp);
    }
    EXPECT_EQ(exp_for_level(int_max), 1'000'000);

    int total = 0;
    // The total is raised after the check, so at each level it holds the cost of the levels below:
    // at level 3 that is 30 + 41 + 54 = 125.
    for (level = 0; level < 120; total += exp_for_level(level++))
        EXPECT_EQ(total_exp_for_level(level), total);
    EXPECT_EQ(total_exp_for_level(int_min), 0);
    EXPECT_EQ(total_exp_for_level(int_max), int_max);
}

TEST(Curves, OfLevelMp) {
    const std::pair<int, LevelMp> cases[] = {
        {int_min, {}},
        {0, {1}},
        {3, {3, 1}},
        {35, {8, 7, 6, 5, 4, 3, 2, 1}},
        {38, {10, 8, 6, 5, 4, 3, 2, 1}},
        {99, {23, 20, 17, 14, 11, 8, 5, 2}},
    };
    for (const auto& [level, points] : cases) {
        compute_level_mp(0, level);
        EXPECT_EQ(heroes[0].lmp, points) << level;
    }
}

TEST_F(Levels, ExperienceRaisesStatsAndTeachesSpells) {
    game.heroes[0].spell_lists[1] = {.spells = {{10, 0}, {11, 2}, {12, 3}}};
    begin_with({0});
    // An extra that did not come from levelling. Gaining levels adds the growth to it, 1000 + 11,
    // and does not rebuild the stat from the curve.
    heroes[0].stats.maximum[Stat::Attack] += 1000;
    hp(0) = 1;

    give_hero_exp(0, 29);
    EXPECT_FALSE(update_hero_level_stats(0).hp);
    EXPECT_EQ(hp(0), 1);

    // The missing point completes 30, 41 more pay for level 2, and 3 are left towards the next 54.
    // The level gain also heals fully, to 106.
    give_hero_exp(0, 1 + 41 + 3);
    EXPECT_TRUE(update_hero_level_stats(0).hp);
    EXPECT_EQ(heroes[0].stats.levels_gained, 2);
    EXPECT_EQ(heroes[0].exlev, (Experience{3, 54}));
    EXPECT_EQ(hp(0), 106);
    EXPECT_EQ(current(Stat::Attack), 1011);
    EXPECT_EQ(heroes[0].lmp, (LevelMp{2, 1}));
    EXPECT_EQ(heroes[0].spell[1], (KnownSpells{10, 11}));
    // The mask marks what this gain taught: the second spell, at level 2. The first was known from
    // the start.
    EXPECT_EQ(heroes[0].learnmask[1], 0b010);
}

TEST_F(Levels, FollowTheGamesOptionsAndCaps) {
    game.items[sword].bonuses = {.dodge = 2, .will = 2};
    game.general.stat_caps.will = 7;
    game.general.bits = {gb::GameBit::LevelUpLeavesHp, gb::GameBit::LevelUpLeavesMp,
                         gb::GameBit::LevelUpAddsBonuses};
    begin_with({0});

    set_hero_level(0, 10, SpellsAboveLevel::Keep);
    EXPECT_EQ(maximum(Stat::Hp), 136);
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(current(Stat::Mp), 20);
    EXPECT_EQ(heroes[0].lmp, (LevelMp{1}));
    // The weapon's bonus counts once for being worn and once more for each of the ten levels. Will
    // would grow in the same way but is held at its cap of 7.
    EXPECT_EQ(current(Stat::Dodge), 2 + 10 * 2);
    EXPECT_EQ(current(Stat::Will), 7);
}

TEST_F(Levels, LessExperienceLowersTheLevelAndMayTakeSpellsAway) {
    game.heroes[0].level = 5;
    game.heroes[0].spell_lists[0] = {.spells = {{10, 0}, {11, 2}, {12, 5}, {13, gb::none}}};
    begin_with({0, 0});
    // A spell missing that the level allows, and one present that no level teaches. After the drop
    // to level 1 the first is learnt again and the second is kept, while those for levels 2 and 5
    // are forgotten.
    heroes[0].spell[0][0].reset();
    heroes[0].spell[0][3] = 13;

    // Experience is counted from level 0: 35 pays 30 for level 1 and leaves 5 of the next 41.
    set_hero_exp(0, 35, SpellsAboveLevel::Forget);
    EXPECT_EQ(heroes[0].stats.level, 1);
    EXPECT_EQ(heroes[0].stats.levels_gained, -4);
    EXPECT_EQ(heroes[0].exlev, (Experience{5, 41}));
    EXPECT_EQ(maximum(Stat::Hp), 103);
    EXPECT_EQ(heroes[0].spell[0], (KnownSpells{10, std::nullopt, std::nullopt, 13}));
    EXPECT_TRUE(heroes[0].learnmask[0].none());

    set_hero_exp(1, 0, SpellsAboveLevel::Keep);
    EXPECT_EQ(heroes[1].spell[0], (KnownSpells{10, 11, 12}));
    set_hero_exp(1, 30 + 41 + 54, SpellsAboveLevel::Keep);
    EXPECT_EQ(heroes[1].stats.level, 3);
}

TEST_F(Levels, StopAtTheTopAndSurviveAnyNumber) {
    game.heroes[0].level = 98;
    game.general.bits = {gb::GameBit::LevelUpAddsBonuses};
    begin_with({0});
    give_hero_exp(0, 3'000'000);
    EXPECT_EQ(heroes[0].stats.level, 99);
    EXPECT_EQ(heroes[0].exlev.gained, 2'000'000);

    // Levels and amounts that no game reaches. Beyond the check that the level rises, these calls
    // only have to return without overflowing or looping on; negative totals are raised to 0
    // before they are passed in.
    for (int level : {int_min, -1, 0, int_max}) {
        for (int amount : {int_min, 0, int_max}) {
            heroes[0].stats.level = level;
            heroes[0].exlev = {amount, amount};
            give_hero_exp(0, int_max);
            EXPECT_GT(heroes[0].stats.level, level == int_max ? 0 : level);
            update_hero_level_stats(0);
            set_hero_exp(0, max_int(amount, 0), SpellsAboveLevel::Forget);
            set_hero_level(0, max_int(amount, 0), SpellsAboveLevel::Forget);
        }
    }
}

}  // namespace
}  // namespace mirabolt
