// Whole battles, played by their keys.

#include <algorithm>
#include <random>

#include "battle/battle.h"
#include "battle_test.h"
#include "engine/base/stacks.h"
#include "engine/graphics/ui_colors.h"
#include "script/strings.h"
#include "support/play_test.h"
#include "world/current_map.h"
#include "world/inventory.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/timers.h"

namespace mirabolt {
namespace {

using List = std::vector<int>;
using Texts = std::vector<std::string>;

constexpr int backdrop_colour = gb::plain_backdrop_colour;
constexpr int enemy_colour = gb::plain_sprite_colour(gb::SpriteType::SmallEnemy);

// The enemies never attack unless a test gives them speed.
class Played : public BattleTest {
protected:
    Played() { game.enemies[0].stats.speed = 0; }

    // A failed ASSERT leaves just this helper, not the test that called it.
    void await_menu() {
        ASSERT_TRUE(play->wait_until([&] { return battle.menus.owner.has_value(); }));
    }

    // An attack that was just chosen may still be queued, with none pending. Without the first
    // wait the second would succeed at once, before the attack had begun.
    void await_end_of_attack() {
        ASSERT_TRUE(play->wait_until([&] { return battle.state.pending_attack.has_value(); }));
        ASSERT_TRUE(play->wait_until([&] { return !battle.state.pending_attack; }));
    }

    void choose(std::initializer_list<Key> keys) {
        await_menu();
        play->press(keys);
    }

    // Gathers the lines of each page and presses Enter to turn it, until wait_until gives up
    // because no more lines come. The key must take effect before the next look, or a page would
    // be read twice.
    Texts read_victory_pages() {
        Texts lines;
        while (play->wait_until([&] { return !battle.victory.lines.empty(); }, 200)) {
            for (const VictoryLine& line : battle.victory.lines) lines.push_back(line.text);
            play->press(Key::Enter);
        }
        return lines;
    }

    // Walks the rectangle row by row with one counter: at a width of 10, step 23 is column 3 of
    // row 2.
    static int pixels_of(int colour, int left, int top, int width, int height) {
        int count = 0;
        for (int i = 0; i < width * height; ++i)
            count += shown_pixel(left + i % width, top + i / width) == colour;
        return count;
    }

    // Returns the item's number. Without variation the cure equals the hero's attack of 10, so
    // tests can expect exact HP.
    int add_potion() {
        const int heal = game.attacks.add({.target_class = gb::TargetClass::Ally,
                                           .bits = {gb::AttackBit::Cures, gb::AttackBit::NoVariation}});
        return game.items.add({.name = "Potion",
                               .description = "Heals a little",
                               .battle_attack = heal,
                               .consumption = gb::Consumption::UsedUp});
    }

    // Bound once to a part of the fixture's battle. It stays valid when start() assigns a new
    // value to battle, because the object itself remains.
    const BattleTargetMenu& target_menu = battle.menus.target;
};

// The four ends

TEST_F(Played, AVictoryPaysOutPageByPage) {
    const int fire = game.attacks.add({.name = "Fire"});
    const int fang = game.items.add({.name = "Fang"});
    // The hero reaches level 2 in this battle, which is what brings up the page about Fire.
    game.heroes[0].spell_lists[1].spells = {{fire, 2}};
    // Two of these enemies fall, so their gold, experience and drops count double: 24, 80 and two
    // Fangs.
    game.enemies[0] = {.stats = {.hp = 10}, .gold = 12, .experience = 40, .drop = {fang, 100}};
    game.enemies[1] = {.stats = {.hp = 10}, .drop = {0, 100}};
    // One blow of 10 at every enemy ends the battle, so a single choice in the menu is enough.
    game.attacks[0].target_setting = gb::TargetSetting::All;
    game.formations[0].song = game.songs.add({});
    game.general.victory_song = game.songs.add({});
    game.general.money = 5;
    line_up({0, 0, 1});
    enlist();
    // Set after enlist() has opened the game and before the battle starts, so that the battle
    // finds song 7 playing and has it to save.
    current_song = 7;
    start();
    EXPECT_EQ(current_song, 0);

    choose({Key::Enter, Key::Enter});
    EXPECT_EQ(read_victory_pages(), Texts({"Found 24 Gold!", "Gained 80 Exp!", "2 levels for Hero",
                                           "Hero learned Fire", "Found 2 Fang", "Found a Sword"}));
    EXPECT_EQ(result, true);
    EXPECT_FALSE(game_over);
    const PartySlot& winner = heroes[hero];
    // Gold is 5 + 24. Of the 80 experience 9 remain, as the two levels took 71.
    EXPECT_EQ(List({gold, count_item(fang), winner.stats.level, winner.exlev.gained,
                    winner.stats.current[Stat::Hp]}),
              List({29, 2, 2, 9, 106}));
    // The victory song is still playing, and song 7 from before the battle is kept for the map.
    EXPECT_EQ(List({*current_song, *current_map.saved_song, *last_formation}), List({1, 7, 0}));
    EXPECT_EQ(sprite_sets_in_use(), 0);
    EXPECT_EQ(debug_log_text(), "");
}

// At 60 a blow, a hero with 100 HP falls to the second strike while three of the five are still to
// come. The battle has to cope with deaths between strikes and still leave the script stack
// balanced.
TEST_F(Played, ThePartyFallsInTheMiddleOfAnAttack) {
    game.enemies[0].stats = {.hp = 10, .attack = 60, .speed = 100};
    game.attacks[0].strikes = 5;
    start(2);
    ASSERT_TRUE(play->wait_until_finished());
    EXPECT_EQ(result, false);
    EXPECT_TRUE(game_over && party_defeated());
    EXPECT_EQ(word_stack_depth(), 0);
}

TEST_F(Played, HoldingEscapeRunsAwayWithOnlyHpAndMpChanged) {
    start();
    play->press(Key::Alt, 20);
    EXPECT_EQ(battle.escape.flee_counter, 0) << "the menu control alone is no attempt";

    // These change the battle's own copies. Running away must write HP and MP back to the party
    // but leave its attack at 10.
    hp(hero) = 33;
    stat(hero, Stat::Mp) = 4;
    stat(hero, Stat::Attack) = 1;
    // Gold gathered before the flight is not paid out, hence the 0 below.
    battle.spoils.gold = 50;
    play->hold(Key::Esc, 200);
    EXPECT_EQ(result, false);
    EXPECT_FALSE(game_over);
    const StatBlock& stats = heroes[hero].stats.current;
    EXPECT_EQ(List({stats[Stat::Hp], stats[Stat::Mp], stats[Stat::Attack], gold}), List({33, 4, 10, 0}));
}

TEST_F(Played, AnEnemyOrTheGameCanForbidRunningButNotTheDebugKey) {
    game.enemies[0].bits = {gb::EnemyBit::BlocksRunning};
    start();
    play->hold(Key::Esc, 200);
    EXPECT_GT(battle.escape.cannot_run_ticks, 0);

    // Lifts the enemy's ban, so that what still stops the hero is the option set next.
    battle.fighters[foe].flags = {};
    set_option(GameOption::NoRunningAway, true);
    // With debug keys off F4 does nothing either; once they are allowed again it ends the battle
    // in spite of NoRunningAway.
    set_option(GameOption::NoDebugKeys, true);
    play->hold(Key::Esc, 200);
    play->press(Key::F4);
    EXPECT_FALSE(play->finished());

    set_option(GameOption::NoDebugKeys, false);
    play->press(Key::F4);
    EXPECT_EQ(result, false);
}

// Enemies without stats have no HP, so the victory begins without an attack. The huge flee counter
// would make an escape succeed if running were still heeded during the victory pages, and the drop
// of the last enemy, item 7, shows that no spoils were cut off.
TEST_F(Played, HoldingEscapeThroughAVictoryLosesNothing) {
    for (int item = 0; item < 8; ++item) {
        game.items[item].value = 1;
        game.enemies[item] = {.stats = {}, .drop = {item, 100}};
    }
    line_up({0, 1, 2, 3, 4, 5, 6, 7});
    start();
    ASSERT_TRUE(play->wait_until([&] { return battle.victory.begun(); }));
    battle.escape.flee_counter = 1000;
    play->hold(Key::Esc, 200);
    EXPECT_EQ(result, true);
    EXPECT_EQ(count_item(7), 1);
}

TEST_F(Played, ATimerShowsItsCountAndEndsTheBattleExceptDuringAPause) {
    const int fang = game.items.add({.name = "Fang"});
    game.enemies[0] = {.stats = {.hp = 10}, .gold = 12, .experience = 40, .drop = {fang, 100}};
    game.general.money = 5;
    enlist();
    // The timer is set after the game is opened, since opening it comes first and start() then
    // leaves the party and timers as they are.
    timers[3] = {.count = 4, .speed = 5, .flags = ScriptTimer::ends_battle_flag, .string = 2};
    start();
    hp(hero) = 42;
    EXPECT_GT(pixels_of(ui_colors[Ui::Text], 250, 185, 70, 10), 0);
    play->press(Key::Pause);
    // Far longer than the timer needs, so the battle would be over here if the pause did not stop
    // the count.
    play->wait(100);
    EXPECT_GT(pixels_of(ui_colors[Ui::Text], 140, 95, 40, 10), 0);
    play->press(Key::A);
    // The count of 4 at a speed of 5 runs out between 20 and 25 frames of play after the pause.
    play->wait(20);
    EXPECT_FALSE(play->finished());
    play->wait(5);
    EXPECT_EQ(result, true);
    EXPECT_FALSE(game_over);
    const PartySlot& hero_after = heroes[hero];
    // Ending by timer counts as a win but pays nothing: gold stays at 5, and there is no Fang and
    // no experience. The HP of 42 is still carried back to the party.
    EXPECT_EQ(List({gold, count_item(fang), hero_after.stats.level, hero_after.exlev.gained,
                    hero_after.stats.current[Stat::Hp]}),
              List({5, 0, 0, 0, 42}));
}

// Menus

TEST_F(Played, CancellingPassesTheMenuOnAndADisabledActionDoesNothing) {
    // The cost of 50 is beyond the hero's 20 MP, which makes the attack unusable, and the bit
    // below keeps it in the menu all the same.
    game.attacks[0].mp_cost = 50;
    game.attacks[0].more_bits = {gb::MoreAttackBit::ShownDisabled};
    game.heroes[0].spell_lists[0].name = "Empty";
    game.heroes[0].bits = {gb::HeroBit::HidesEmptySpellLists};
    start(2);
    // Both heroes must be ready, or cancelling would have nobody to pass the menu to.
    ASSERT_TRUE(play->wait_until([&] { return battle.fighters[0].ready && battle.fighters[1].ready; }));
    await_menu();
    // Either hero may get the menu first, so the test notes which and later expects the other: 1 -
    // 0 is 1, and 1 - 1 is 0.
    const int first = *battle.menus.owner;
    play->press(Key::Enter);
    EXPECT_EQ(target_menu.targeting, Targeting::Off);
    // Up wraps from the first action to the last. Finding Item at place 1 also shows that the
    // empty spell list was left out.
    play->press(Key::Up);
    EXPECT_EQ(battle.party[first].hero_menu.actions[battle.menus.action_cursor].caption, "Item      ");
    EXPECT_EQ(battle.menus.action_cursor, 1);

    play->press(Key::Alt);
    await_menu();
    EXPECT_EQ(battle.menus.owner, 1 - first);
}

TEST_F(Played, SpellsComeFromTheirListsAtTheirPrice) {
    // The hero has 20 MP: Spark at 8 can be paid and leaves 12, while Storm at 21 is one too many.
    const int spark = game.attacks.add({.name = "Spark", .description = "Stings", .mp_cost = 8});
    const int storm = game.attacks.add({.name = "Storm", .mp_cost = 21});
    game.heroes[0].spell_lists = {{{"Magic", gb::SpellListType::Mp, {{storm}, {spark}}},
                                   {"Prayer", gb::SpellListType::LevelMp, {{0}, {}, {}, {0}}},
                                   {"Luck", gb::SpellListType::Random, {{}, {}, {storm}}}}};
    // Enough HP for the foe to outlive the attacks, as its death would end the battle.
    game.enemies[0].stats.hp = 500;
    start();
    const BattleSpellMenu& menu = battle.menus.spells;
    choose({Key::Down, Key::Enter, Key::Enter});
    EXPECT_EQ(battle.menus.mode, BattleMenuMode::Spells) << "too dear";
    EXPECT_EQ(menu.spells[1].cost, " 8 MP 20/20");
    // The spells stand in three columns and eight rows, places 0 to 23, and 24 is a single entry
    // below them. Left and Right stop at the edges, while Up and Down wrap through 24. The walk
    // ends on place 1, which holds Spark.
    const std::pair<Key, int> moves[] = {{Key::Left, 0},   {Key::Up, 24},   {Key::Left, 24}, {Key::Up, 21},
                                         {Key::Right, 22}, {Key::Down, 24}, {Key::Down, 0},  {Key::Right, 1}};
    for (const auto& [key, place] : moves) {
        play->press(key);
        EXPECT_EQ(menu.cursor, place);
    }
    // The first Enter takes the spell and the second confirms its target.
    play->press(Key::Enter, 2);
    await_end_of_attack();
    EXPECT_EQ(stat(hero, Stat::Mp), 12);

    choose({Key::Down, Key::Down, Key::Enter});
    // Three places make a level, so place 0 is paid from level 1 and place 3 from level 2, of
    // which the hero has none. Both hold the same attack, so the price alone decides which is
    // usable.
    EXPECT_EQ(Texts({menu.spells[0].cost, menu.spells[3].cost}), Texts({"Level 1:   1", "Level 2:   0"}));
    EXPECT_FALSE(menu.spells[3].usable);
    play->press(Key::Enter, 2);
    await_end_of_attack();
    EXPECT_EQ(heroes[hero].lmp[0], 0);

    // From the first action Up wraps to Item, and a second Up reaches Luck. Storm is the one spell
    // in that list, so the random pick is certain, and it is queued though it costs more than the
    // 12 MP left.
    choose({Key::Up, Key::Up, Key::Enter});
    EXPECT_EQ(battle.fighters[hero].queued_attack, storm);
}

TEST_F(Played, AnEmptyPlaceOfASpellListShowsNothingEvenUnderTheCursor) {
    const int spark = game.attacks.add({.name = "Spark"});
    game.heroes[0].spell_lists = {{{"Magic", gb::SpellListType::Mp, {{spark}}}}};
    start();
    choose({Key::Down, Key::Enter});
    // The first place begins at x 16 and the third at 224, two columns of 104 further on.
    const auto highlight_on_third_place = [] { return pixels_of(ui_colors[Ui::Highlight], 224, 8, 80, 8); };
    const auto highlight_on_first_place = [] { return pixels_of(ui_colors[Ui::Highlight], 16, 8, 80, 8); };
    play->press(Key::Up);
    ASSERT_EQ(battle.menus.spells.cursor, 24);
    // Counted while the cursor is on the entry below the grid. Comparing with this number avoids
    // assuming that nothing else in the area has the highlight colour.
    const int without_cursor = highlight_on_third_place();

    play->press(Key::Down);
    EXPECT_GT(highlight_on_first_place(), without_cursor) << "a name shows the cursor";
    play->press(Key::Right, 2);
    ASSERT_EQ(battle.menus.spells.cursor, 2);
    EXPECT_EQ(highlight_on_third_place(), without_cursor);
}

TEST_F(Played, AnItemIsUsedUpOnlyByItsOwnAttack) {
    const int potion = add_potion();
    const int revive = game.attacks.add({.target_class = gb::TargetClass::DeadAlly});
    const int feather = game.items.add({.battle_attack = revive, .consumption = gb::Consumption::UsedUp});
    game.enemies[0].stats.hp = 500;
    enlist();
    // The potion is given first, so the item cursor starts on it and Right leads to the feather.
    get_item(potion, 2);
    get_item(feather);
    start();
    hp(hero) = 50;

    choose({Key::Down, Key::Enter});
    EXPECT_EQ(battle.menus.items.description, "Heals a little");
    // Picks the potion and backs out with Alt, then tries the feather, whose attack wants a dead
    // ally and finds none.
    play->press({Key::Enter, Key::Alt, Key::Enter, Key::Right, Key::Enter});
    EXPECT_FALSE(battle.fighters[hero].queued_attack) << "nobody is dead";
    play->press({Key::Up, Key::Enter, Key::Enter});
    await_end_of_attack();
    // The plain attack took 10 of the foe's 500 HP. Both items were picked before it, yet neither
    // may be charged to it.
    EXPECT_EQ(List({hp(foe), count_item(potion), count_item(feather)}), List({490, 2, 1}));

    choose({Key::Down, Key::Enter, Key::Enter, Key::Enter});
    await_end_of_attack();
    // This time the potion's own attack runs: 50 HP become 60 and one of two potions is left.
    EXPECT_EQ(List({hp(hero), count_item(potion)}), List({60, 1}));
}

TEST_F(Played, TheItemCursorPagesWithinItsColumn) {
    start();
    const BattleItemMenu& menu = battle.menus.items;
    choose({Key::Down, Key::Enter, Key::Left, Key::Right, Key::Right, Key::Up, Key::PageDown});
    // A page is nine rows of three, so PageDown moves the cursor from 2 to 2 + 27 = 29. The view
    // scrolls just one row, to 3, which is enough to show that place.
    EXPECT_EQ(List({menu.cursor, menu.top}), List({29, 3}));
    play->press(Key::PageDown, 25);
    play->press({Key::Down, Key::Right});
    // There are 600 places. Paging stops in the last row of the same column, 599, and the top row
    // shown is 600 - 27 = 573. Down and Right change nothing there.
    EXPECT_EQ(List({menu.cursor, menu.top}), List({599, 573}));
    play->press(Key::PageUp, 25);
    EXPECT_EQ(List({menu.cursor, menu.top}), List({2, 0}));
}

TEST_F(Played, TheTargetCursorMovesSpreadsAndLeavesTheDead) {
    game.attacks[0].target_setting = gb::TargetSetting::OneOrAll;
    game.enemies[0].stats.hp = 500;
    // Slot 4 is in the middle, 5 to its lower left and 6 to its upper right, so each arrow key has
    // one sensible answer.
    game.formations[0].enemies = {{0, 60, 80}, {0, 20, 120}, {0, 100, 40}};
    start();
    choose({Key::Enter});
    const std::pair<Key, int> moves[] = {{Key::Down, 5}, {Key::Down, 5}, {Key::Right, 4}, {Key::Up, 6}};
    for (const auto& [key, slot] : moves) {
        play->press(key);
        EXPECT_EQ(target_menu.cursor, slot);
        EXPECT_TRUE(target_menu.selected.none());
    }
    // Nothing lies to the right of slot 6, so the key spreads the aim over all enemies instead,
    // and pressing it again goes back to one.
    play->press(Key::Right);
    EXPECT_EQ(target_menu.selected, slots({4, 5, 6}));
    play->press(Key::Right);
    EXPECT_TRUE(target_menu.selected.none());

    // Lowering the poison stat lets poison drain the fighter to 0 HP without any attack, so a
    // target can die while the menu is open.
    const auto poison_to_death = [&](int slot) {
        stat(slot, Stat::Poison) = 0;
        ASSERT_TRUE(play->wait_until([&] { return hp(slot) == 0; }));
    };
    poison_to_death(6);
    EXPECT_EQ(target_menu.targeting, Targeting::Off);
    play->press(Key::Enter);
    poison_to_death(4);
    // With 6 and 4 dead, slot 5 is the one enemy left for the cursor.
    EXPECT_EQ(target_menu.cursor, 5);
    play->press(Key::Enter);
    await_end_of_attack();
    EXPECT_EQ(hp(5), 490) << "struck once, though the deaths had filled the hero's target list";
}

TEST_F(Played, TargetingShowsTheWholeNameAndEndsWhenTheAttackIsTakenAway) {
    // Sixteen characters of which just the first can be seen, on an enemy at the left edge. The W
    // shows up there if the name is moved inwards to fit on the screen.
    game.enemies[0].name = "W" + std::string(15, ' ');
    game.formations[0].enemies = {{0, 0, 100}};
    start();
    choose({Key::Enter});
    // The colour of the selection changes with the blink counter, so the expected one is taken
    // from the battle's present count.
    EXPECT_GT(pixels_of(blinking(Ui::Selected, battle.blink), 0, 84, 10, 10), 0);

    // Takes the attack away while its target is being chosen. The hero must get the menu back
    // rather than go on aiming with nothing.
    battle.fighters[hero].queued_attack.reset();
    play->wait();
    EXPECT_EQ(target_menu.targeting, Targeting::Off);
    EXPECT_EQ(battle.menus.owner, hero);
}

TEST_F(Played, ARouletteSpinsAndAnAutomaticAttackAsksNothing) {
    game.attacks[0].target_setting = gb::TargetSetting::Spinning;
    const int automatic = game.attacks.add({.delay = 50, .preference = gb::Preference::Closest});
    game.attacks[automatic].bits = {gb::AttackBit::AutomaticTarget};
    // The gap leaves slot 5 empty, and the roulette has to skip it.
    line_up({0, gb::none, 0, 0});
    enlist();
    // The old entry is copied on before its place is overwritten, so the automatic attack becomes
    // the second action and nothing is lost.
    heroes[hero].bmenu[2] = heroes[hero].bmenu[1];
    heroes[hero].bmenu[1] = {BattleMenuEntry::Kind::Attack, automatic};
    start();
    choose({Key::Enter});
    FighterSet visited;
    // The cursor is noted before each wait, so the place where the roulette starts counts as well.
    for (int frame = 0; frame < 20; ++frame, play->wait()) visited.set(target_menu.cursor);
    EXPECT_EQ(visited, slots({4, 6, 7}));

    play->press({Key::Alt, Key::Down, Key::Enter});
    EXPECT_FALSE(battle.menus.owner);
    // Slot 7 is the closest enemy to the hero and was chosen without a target menu.
    EXPECT_EQ(battle.fighters[hero].targets, List{7});
}

// The picture

TEST_F(Played, LowerActorsAreInFrontAndTheDeadDissolve) {
    const int other = game.sprites(gb::SpriteType::SmallEnemy).add({.frames = {gb::Grid::solid(6)}});
    game.enemies[0].dissolve = gb::Dissolve::Sink;
    game.enemies[0].dissolve_ticks = 34;
    game.enemies.add({.picture = other, .stats = {.hp = 10}});
    // The first enemy stands one pixel lower than the second and overlaps it from x 60 to 73. At x
    // 50 the second is seen alone, at 70 the first covers it, and at 100 there is neither.
    game.formations[0].enemies = {{0, 60, 81}, {1, 40, 80}};
    enlist(3);
    // The three heroes test the poses at the limit: with a maximum of 100 HP, 20 still gives the
    // normal pose and 19 the weak one, while 0 gives that of the dead.
    heroes[1].stats.current[Stat::Hp] = 0;
    heroes[0].stats.current[Stat::Hp] = 20;
    heroes[2].stats.current[Stat::Hp] = 19;
    start();
    EXPECT_EQ(List({battle.actors[0].pose, battle.actors[1].pose, battle.actors[2].pose}), List({0, 7, 6}));
    EXPECT_EQ(shown_pixel(275, 110), gb::plain_sprite_colour(gb::SpriteType::Hero));
    EXPECT_EQ(List({shown_pixel(50, 100), shown_pixel(70, 100), shown_pixel(100, 100)}),
              List({6, enemy_colour, backdrop_colour}));

    stat(foe, Stat::Poison) = 0;
    // The dying count runs down from 34, one row of the sinking picture for each tick. At 14 a
    // column of the enemy is 14 pixels high, and 14 ticks later it is gone. The column at x 90 is
    // clear of the other enemy.
    ASSERT_TRUE(play->wait_until([&] { return battle.actors[foe].dying == 14; }));
    EXPECT_EQ(pixels_of(enemy_colour, 90, 81, 1, 34), 14);
    play->wait(14);
    EXPECT_EQ(pixels_of(enemy_colour, 90, 81, 1, 34), 0);
}

TEST_F(Played, BarsShowTheMeterAndCreepTowardTheHp) {
    game.heroes[0].name = "";
    // Without speed the meter stays at the 500 set below, so its length can be checked.
    game.heroes[0].at_level_0.speed = 0;
    start();
    battle.fighters[hero].ready_meter = 500;
    hp(hero) = 90;
    play->wait(4);
    EXPECT_EQ(pixels_of(ui_colors[Ui::ReadyMeter], 0, 8, 135, 1), 65);
    // Searches leftward from beyond the bar for its last pixel and gives its length from x 137.
    // Should no pixel match, the search stops at x 0 and the result is negative.
    const auto bar_end = [] {
        int x = 230;
        while (x > 0 && shown_pixel(x, 8) != ui_colors[Ui::HealthBar]) --x;
        return x + 1 - 137;
    };
    // The bar is still on its way to 90 HP after 4 frames, and has come down to 78 pixels after 20
    // more.
    EXPECT_EQ(bar_end(), 83);
    play->wait(20);
    EXPECT_EQ(bar_end(), 78);
}

TEST_F(Played, TheBackdropCyclesEvenWhenTheGameCountsNone) {
    game.backdrops.add({gb::Grid::solid(20)});
    game.backdrops.add({gb::Grid::solid(21)});
    game.formations[0].backdrop = 1;
    game.formations[0].extra_backdrop_frames = 2;
    game.formations[0].backdrop_ticks = 1;
    start();
    List colours;
    for (int frame = 0; frame < 7; ++frame, play->wait()) colours.push_back(shown_pixel(10, 150));
    // Each backdrop stays for two frames, the first having used one up in start(). The cycle goes
    // on from the last backdrop of the game, 2, to number 0.
    EXPECT_EQ(colours, List({20, 21, 21, backdrop_colour, backdrop_colour, 20, 20}));
    // A count of 0 must not stop the cycle or be used as a divisor. Three backdrops of two frames
    // take 6 frames, so the wait comes back to the colour that was next when the loop ended, 21.
    gen[Gen::BackdropCount] = 0;
    play->wait(6);
    EXPECT_EQ(shown_pixel(10, 150), 21);
}

// Damaged games

TEST_F(Played, RecordsThatTheGameLacksAreLoggedAndTheBattleStillEnds) {
    // Neither picture 9 nor attack 77 exists, and raw word 0 is far beyond the 16 characters that
    // a name may have.
    game.enemies[0] = {
        .picture = 9, .stats = {.hp = 10, .speed = 50}, .attacks = {77}, .words = {{0, 999}, {55, 3}}};
    // Takes away the hero sprites, which leads to the last of the messages checked below.
    game.remove_lump(".pt0");
    line_up({0, 500});
    start();
    EXPECT_LE(battle.actors[foe].name.size(), 16U);
    EXPECT_EQ(battle.actors[foe].width, 80);
    choose({Key::Enter, Key::Enter});
    ASSERT_TRUE(play->wait_until_finished());
    EXPECT_EQ(result, true);

    // The finished playthrough is dropped before run_battle is called directly. Formation -5 is
    // logged and the battle counts as won.
    play.reset();
    EXPECT_TRUE(run_battle(-5));
    for (const char* line : {"enemy 500 out of range", "attack 77 out of range", "formation -5 out of range",
                             "Failed to load enemy sprite (#0)", "Couldn't load hero sprite: "}) {
        EXPECT_TRUE(logged(line));
    }
}

TEST_F(Played, AStackThatShrankBelowTheMarkIsFatal) {
    enlist();
    // This word lies on the stack when the battle begins. Popping it during the battle leaves less
    // than the battle found, which is noticed when F4 ends it.
    push_word(1);
    start();
    pop_word();
    play->press(Key::F4);
    EXPECT_TRUE(logged("bstack underflow 0 2"));
}

// Mostly small numbers, which name something, and now and then any at all.
class Chaos {
public:
    // A seed gives the same numbers each time, so a failing battle can be repeated from the seed
    // in its trace.
    explicit Chaos(int seed) : generator_(seed) {}

    // The remainder is taken unsigned, so the result is within 0 to count - 1. The count must be
    // above 0.
    int below(int count) { return static_cast<int>(generator_() % count); }
    int any() { return static_cast<int>(generator_()); }

    int word(int usual_count) {
        constexpr std::array extremes{-32768, -1, 32767};
        // Eleven times in twelve the word is below usual_count. The rest is split evenly between
        // an extreme value and any word at all.
        return below(12) != 0 ? below(usual_count) : below(2) == 0 ? extremes[below(3)] : to_word(any());
    }

    void fill(gb::RawWords& words, int first, int last, int usual_count) {
        for (int index = first; index <= last; ++index) words[index] = word(usual_count);
    }

    // A quarter of the bits are set.
    void fill_bits(gb::RawWords& words, int first, int last) {
        for (int index = first; index <= last; ++index) words[index] = to_word(any() & any());
    }

    // For each record the wide range is filled first and narrower ranges then overwrite parts of
    // it, so the order matters. Attack words 3 and 4, for example, first get 0 to 8 and end up
    // with 0 to 4, apart from the rare wild values.
    void scramble(gb::Game& game, int record) {
        gb::RawWords& attack = game.attacks[record].words;
        fill(attack, 0, 100, 9);
        fill(attack, 3, 4, 5);
        fill(attack, 15, 15, 11);
        fill(attack, 17, 17, 3);
        fill(attack, 13, 13, 100);
        fill(attack, 93, 98, 2);
        fill_bits(attack, 20, 23);
        fill_bits(attack, 65, 66);

        gb::RawWords& enemy = game.enemies[record].words;
        fill(enemy, 0, 106, 9);
        fill(enemy, 55, 55, 3);
        fill(enemy, 62, 72, 80);
        fill(enemy, 79, 91, 2);
        fill_bits(enemy, 74, 78);

        fill(game.items[record].words, 44, 81, 3);
        fill(game.heroes[record].words, 17, 300, 4);
        fill(game.heroes[record].words, 23, 44, 200);
        fill(game.formations[record].words, 0, 35, 9);
    }

private:
    std::mt19937 generator_;
};

TEST_F(Played, RandomRecordsAndRandomKeysHarmNothing) {
    constexpr int records = 8;
    constexpr int frames_per_battle = 300;
    // Enter is in the list four times so that random play gets through the menus often enough to
    // start attacks.
    constexpr std::array keys{Key::Enter,    Key::Enter, Key::Enter, Key::Enter, Key::Up,
                              Key::Down,     Key::Left,  Key::Right, Key::Alt,   Key::Tab,
                              Key::PageDown, Key::F11,   Key::Esc};
    rename_hero_hook.set(nullptr);
    int attack_frames = 0;
    for (int seed = 0; seed < 6; ++seed) {
        Chaos chaos(seed);
        // The records are scrambled before begin() opens the game on them.
        for (int record = 0; record < records; ++record) chaos.scramble(game, record);
        begin();
        for (int formation = 0; formation < records; ++formation) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", formation " << formation);
            clear_party();
            for (int slot : hero_slots) {
                // One slot in four stays empty, so parties with gaps, or with nobody, come up too.
                // The random stat and the items are given in either case.
                if (chaos.below(4) != 0) add_party_hero(chaos.below(records), slot);
                heroes[slot].stats.entry(StatRow{chaos.below(2)}, chaos.below(14)) = chaos.any();
                get_item(chaos.below(records), 2);
            }
            gen[Gen::OptionBits] = chaos.any();
            // Mostly 0, which means no cap, or 50.
            gen[Gen::DamageCap] = chaos.word(2) * 50;
            // Random fighters may be unable to finish each other, so a timer ends the battle.
            timers[0] = {.count = frames_per_battle, .speed = 1, .flags = ScriptTimer::ends_battle_flag};

            battle = {};
            backend.frames = 0;
            backend.on_frame_end = [&] {
                attack_frames += battle.state.pending_attack ? 1 : 0;
                // Clearing the keys and polling lets the backend see the last key released before
                // the next is pressed, even when the same one is drawn twice.
                backend.keys.reset();
                backend.poll();
                backend.press(keys[chaos.below(size_of(keys))]);
            };
            run_battle(formation, battle);
            // The callback refers to locals of this test, so it must not outlive them.
            backend.on_frame_end = nullptr;
            // Whatever the records held, a battle gives back its sprites and leaves the script
            // stack as it was.
            ASSERT_EQ(sprite_sets_in_use(), 0);
            ASSERT_EQ(word_stack_depth(), 0);
        }
    }
    EXPECT_GT(attack_frames, 1000) << "the battles are too short to test much";
}

}  // namespace
}  // namespace mirabolt
