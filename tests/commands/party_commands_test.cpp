/*
 * Checks the commands that change the party: who is in it and where, their stats and looks,
 * spells, experience, cures and equipment. The game starts with hero 0 alone, and the commands of
 * a list run in order on one shared party, so moving a line changes the answers after it. Lines
 * without an expected value are there for their effect, which a later query or the debug log
 * brings out. Bad arguments are clamped by some commands and refused by others, and the tests tell
 * the two apart.
 */
#include "command_test.h"
#include "gamedata/general.h"
#include "world/party.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

class PartyCommandsTest : public CommandTest {
protected:
    PartyCommandsTest() {
        // Indexing adds the entries up to that number, so heroes and attacks 0 to 3 exist: hero 4
        // cannot join, and the next attack added gets ID 4.
        game.heroes[3];
        game.attacks[3];
    }
};

TEST_F(PartyCommandsTest, HeroesJoinMoveAndLeave) {
    start_game();
    // The only hero cannot be deleted. After the swap, hero 2 is in slot 1 and hero 0 in slot 3;
    // ranks skip the empty slots, so hero 2 leads from slot 1. Deleting hero 2 leaves nobody
    // active, and hero 0 is brought from reserve slot 40 to slot 0.
    expect_answers({
        {cmd("delete hero", 0)},
        {cmd("add hero", 4)},
        {cmd("room in active party"), 3},
        {do_({cmd("add hero", 2), cmd("swap by position", -9, 3)})},
        {cmd("leader"), 2},
        {cmd("hero by rank", 1), 0},
        {cmd("hero by rank", 2), -1},
        {cmd("rank in caterpillar", 0), 1},
        {cmd("rank in caterpillar", 1), -1},
        {cmd("hero by slot", 1), 2},
        {cmd("hero by slot", 0), -1},
        {cmd("hero by slot", 41), -1},
        {cmd("swap out hero", 0)},
        {cmd("find hero", 0), 40},
        {cmd("find hero", 1), -1},
        {cmd("delete hero", 2)},
        {cmd("find hero", 0), 0},
        {do_({cmd("add hero", 1), cmd("swap by position", 1, 99), cmd("swap in hero", 1)})},
        {cmd("find hero", 1), 1},
        {do_({cmd("lock hero", 0), cmd("lock hero", 1), cmd("unlock hero", 0)})},
    });
    EXPECT_TRUE(heroes[1].hmask && !heroes[0].hmask);
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(PartyCommandsTest, NobodyJoinsOnceTheFirst38SlotsAreTaken) {
    start_game();
    // With the hero from the start, 37 more make 38. Slots run to 40, so three stay free even
    // though the next hero is turned away.
    run({for_(local(0), 1, 37, {cmd("add hero", 1)})});
    EXPECT_NE(party_walkabouts[3].set, nullptr);
    const auto before = heroes;
    run({cmd("add hero", 2)});
    EXPECT_EQ(heroes, before);
    EXPECT_EQ(count_party_heroes(), 38);
}

TEST_F(PartyCommandsTest, StatsAndLooksAreClamped) {
    game.sprites(gb::SpriteType::Hero)[1];
    game.sprites(gb::SpriteType::Walkabout)[2];
    start_game();
    const auto old_walkabout = party_walkabouts[0].set;
    // Slots, stats and kinds of value are clamped: slot 99 means 40, stat 99 means 13, and kind 9
    // reads the maximum, 100. A picture goes down to the last set that exists, 1 for heroes and 2
    // for walkabouts, but setting one for slot -1 is refused, so it stays 1.
    expect_answers({
        {cmd("set hero stat", -1, -1, 7, -1)},
        {cmd("get hero stat", 0, 0, 0), 7},
        {cmd("get hero stat", 0, 0, 9), 100},
        {cmd("set hero stat", 99, 99, int_min, 1)},
        {cmd("get hero stat", 40, 13, 1), int_min},
        {cmd("set hero picture", 0, 99, 0)},
        {cmd("set hero picture", 0, 99, 5)},
        {cmd("set hero picture", -1, 0, 0)},
        {cmd("get hero picture", -1, -1), 1},
        {cmd("get hero picture", 0, 1), 2},
        {cmd("set hero palette", 40, -5, 0)},
        {cmd("set hero palette", 40, 99999, 1)},
        {cmd("get hero palette", 40, 0), -1},
        {cmd("get hero palette", 41, 1), 32767},
    });
    // The walker on the map takes its new picture at once, without waiting for a tick.
    EXPECT_NE(party_walkabouts[0].set, old_walkabout);
}

TEST_F(PartyCommandsTest, SpellsAreNamedPlusOne) {
    game.heroes[0].spell_lists[1] = {.name = "Magic", .spells = {{0, 0}, {1, 5}, {2, gb::none}}};
    start_game();
    // Attack 0 is spell 1, so that 0 can mean no spell. The learning level is shifted too: level 5
    // is asked for as 6, and 0 stands for spells that have no level. Spell 3 is in two lists by
    // the time it is forgotten, and the second call answers 0 because the first removed both.
    expect_answers({
        {cmd("knows spell", 0, 1), 1},        {cmd("knows spell", 0, 2), 0},
        {cmd("knows spell", 0, 0), 0},        {cmd("can learn spell", 0, 2, 0), 0},
        {cmd("can learn spell", 0, 2, 6), 1}, {cmd("can learn spell", 0, 3, -1), 0},
        {cmd("teach spell", 0, 0, 0), 0},     {cmd("teach spell", -1, 3, 0), 1},
        {cmd("teach spell", 0, 3, 0), 0},     {cmd("read spell", 0, 1, 2), 3},
        {cmd("write spell", 0, 3, 23, 3)},    {cmd("write spell", 0, 3, 23, -1)},
        {cmd("read spell", 0, 3, 23), 3},     {cmd("read spell", 0, 0, 26), 0},
        {cmd("forget spell", 0, 3), 1},       {cmd("forget spell", 0, 3), 0},
        {cmd("teach spell", 99, 1), 0},       {cmd("can learn spell", 1, 1), 0},
        {cmd("set level mp", 0, 7, -4)},      {cmd("get level mp", 0, 7), -4},
        {cmd("get level mp", 0, 8), 0},       {cmd("set level mp", 41, 8, 1)},
    });
    EXPECT_EQ(debug_log_text(),
              "trylearn fail on empty party slot 40\r\n"
              "can learn spell: fail on empty party slot 1\r\n"
              "get level mp: invalid mp level 8\r\n"
              "set level mp: invalid hero party slot 41\r\n");
}

TEST_F(PartyCommandsTest, LevelsTeachAndTakeBackSpells) {
    game.heroes[0].spell_lists[2] = {.name = "Magic", .spells = {{3, 1}, {1, 9}, {2, 2}}};
    start_game();
    // Level 2 costs 30 + 41 = 71, so 75 points leave 4 towards the next 54. The spells learnt are
    // given as plain attack numbers, 3 and 2, not plus one. Falling to level 1 with a last
    // argument of 0 keeps the spell from level 2, while 1 takes it back. Huge totals stop at
    // int_max instead of wrapping.
    expect_answers({
        {cmd("experience to level", -1), 0},
        {cmd("experience to level", 2), 30 + 41},
        {cmd("experience to level", int_max), int_max},
        {cmd("spells learnt", 0, -1), 0},
        {cmd("give experience", 0, 75)},
        {cmd("hero levelled", -1), 2},
        {cmd("total experience", 0), 75},
        {cmd("experience to next level", 0), 54 - 4},
        {cmd("spells learnt", 0, -1), 2},
        {cmd("spells learnt", 0, 0), 3},
        {cmd("spells learnt", 0, 1), 2},
        {cmd("spells learnt", 0, 2), 0},
        {cmd("set experience", 0, 31, 0)},
        {cmd("set experience", 0, -1, 1)},
        {cmd("hero levelled", 0), -1},
        {cmd("knows spell", 0, 3), 1},
        {cmd("set hero level", 0, 0, 1)},
        {cmd("knows spell", 0, 3), 0},
        {cmd("set hero level", 0, int_max)},
        {cmd("set hero level", 0, -1)},
        {cmd("get hero stat", 0, 12), int_max},
        {cmd("total experience", 0), int_max},
    });
}

TEST_F(PartyCommandsTest, ThePartySharesExperience) {
    start_game();
    run({cmd("add hero", 1), cmd("add hero", 2), cmd("set hero stat", 1, 0, 0)});
    // Hero 1 has no health and gets nothing, so two share 101 and receive 50 each, enough for the
    // first level at 30. Target -2 is ignored.
    expect_answers({
        {cmd("give experience", -1, 101)},
        {cmd("give experience", -2, 100)},
        {cmd("total experience", 0), 50},
        {cmd("total experience", 1), 0},
        {cmd("hero levelled", 2), 1},
    });
    set_option(GameOption::DeadHeroesShareExperience, true);
    // Now all three share: 50 / 3 is rounded to 17. Hero 2 reaches 67, short of the 71 for level
    // 2, so no level is gained this time.
    expect_answers({
        {cmd("give experience", -1, 50)},
        {cmd("total experience", 1), 17},
        {cmd("total experience", 2), 67},
        {cmd("hero levelled", 2), 0},
    });
}

TEST_F(PartyCommandsTest, CuresOneHeroOrAllWhoLive) {
    const int cure = game.attacks.add({.target_class = gb::TargetClass::Ally,
                                       .damage = gb::DamageMath::IgnoresDefence,
                                       .bits = {gb::AttackBit::Cures, gb::AttackBit::NoVariation}});
    start_game();
    run({cmd("add hero", 1), cmd("add hero", 2), cmd("set hero stat", 0, 0, 1), cmd("set hero stat", 1, 0, 1),
         cmd("set hero stat", 2, 0, 0), cmd("set hero stat", 2, to_int(Stat::Attack), 30)});
    // The healer comes before the target, and -1 as target means all who live. Hero 2 heals hero 1
    // by 30, from 1 to 31, although without health himself; then hero 0 heals both living heroes
    // by 10, giving 11 and 41. As a target, hero 2 is refused.
    expect_answers({
        {cmd("outside battle cure", cure, 2, 1), 1},
        {cmd("outside battle cure", cure, 0, 2), 0},
        {cmd("outside battle cure", cure, 0, -1), 1},
        {cmd("outside battle cure", cure, -1, 0), 0},
        {cmd("outside battle cure", cure + 1, 0, 0), 0},
        {cmd("get hero stat", 0, 0), 11},
        {cmd("get hero stat", 1, 0), 41},
        {cmd("get hero stat", 2, 0), 0},
    });
    EXPECT_EQ(debug_log_text(),
              "outside battle cure: invalid hero party slot -1\r\n"
              "outside battle cure: invalid attack ID 5\r\n");
}

TEST_F(PartyCommandsTest, Equips) {
    const int axe = game.items.add({.equip = gb::Equip::Weapon, .only_for = {1}, .equipped_tag = 9});
    const int ring = game.items.add({.equip = gb::Equip::Slot5});
    start_game();
    // Forcing ignores who may wear an item and takes it from nowhere, yet unequipping puts it in
    // the inventory. An empty slot reads -1, but the weapon slot falls back to the default weapon,
    // here item 0 until the axe replaces it. Tag 9 follows the axe on and off.
    expect_answers({
        {cmd("equip where", 0, ring), 5},
        {cmd("equip where", 0, axe), 0},
        {cmd("equip where", 1, ring), 0},
        {cmd("check equipment", 0, 5), -1},
        {cmd("check equipment", 41, 5), 0},
        {cmd("force equip", 0, 9, ring)},
        {cmd("check equipment", 0, 9), ring},
        {cmd("force equip", 0, int_min, axe)},
        {cmd("check tag", 9), 1},
        {cmd("unequip", 0, 1)},
        {cmd("check tag", 9), 0},
        {cmd("check equipment", 0, 1), 0},
        {cmd("inventory", axe), 1},
        {cmd("set default weapon", 0, axe)},
        {cmd("get default weapon", 0), axe},
        {cmd("get default weapon", 1), -1},
        {cmd("get default weapon", 41), 0},
        {cmd("check equipment", 0, 1), axe},
        {cmd("unequip", 41, 1)},
        {cmd("force equip", 41, 1, 3)},
        {cmd("equip where", 41, 3), 0},
    });
    // The last command has both a bad slot and a bad item, and the item is the one reported.
    EXPECT_EQ(debug_log_text(),
              "force equip: invalid hero party slot 41\r\n"
              "equip where: invalid item ID 3\r\n");
}

}  // namespace
}  // namespace mirabolt
