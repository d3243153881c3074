/*
 * Checks commands on items, money, formations, tags, globals, save slots, scripts, timers and
 * clocks, with most cases at the edge of a range. The calls in a table share one running game and
 * are made in order, so a row often depends on what the rows above it left behind, and moving one
 * changes the answers below.
 */
#include "command_test.h"
#include "gamedata/formations.h"
#include "gamedata/general.h"
#include "script/strings.h"
#include "script/variables.h"
#include "world/npcs.h"
#include "world/play_state.h"
#include "world/timers.h"

namespace mirabolt {
namespace {

using ItemCommandsTest = CommandTest;
using FormationCommandsTest = CommandTest;
using VariableCommandsTest = CommandTest;
using TimeCommandsTest = CommandTest;

TEST_F(ItemCommandsTest, CountsItems) {
    start_game();
    // Negative amounts are ignored both ways, which leaves 150 - 20 = 130. The most that fits is
    // 600 slots of 99.
    expect_answers({
        {do_({cmd("get item", 0, 150), cmd("get item", 0, -5), cmd("get item", 1, 1)})},
        {do_({cmd("delete item", 0, 20), cmd("delete item", 0, int_min)})},
        {cmd("inventory", 0), 130},
        {cmd("inventory", 1), 0},
        {cmd("get item", 0, int_max)},
        {cmd("inventory", 0), 600 * 99},
    });
    EXPECT_EQ(debug_log_text(), "get item: invalid item ID 1\r\n");
}

TEST_F(ItemCommandsTest, MoneySaturatesAndOnlyGettingItGoesBelowZero) {
    start_game();
    struct Step {
        Expr command;
        int answer;
        int money;
    };
    // Paying is refused unless the party has enough. Losing stops at 0, so losing 1 at int_min
    // raises the money to 0. Losing int_min adds 2147483648, one more than an int holds, and
    // therefore ends at int_max.
    for (const Step& step : {Step{cmd("set money", 9), 0, 9},
                             {cmd("set money", -1), 0, 9},
                             {cmd("pay money", 10), 0, 9},
                             {cmd("pay money", 9), -1, 0},
                             {cmd("get money", -5), 0, -5},
                             {cmd("get money", int_min), 0, int_min},
                             {cmd("lose money", 1), 0, 0},
                             {cmd("lose money", int_min), 0, int_max},
                             {cmd("get money", 1), 0, int_max}}) {
        expect_answers({{step.command, step.answer}, {cmd("party money"), step.money}});
    }
}

TEST_F(FormationCommandsTest, PlacesEnemiesByTheirFeet) {
    const int giant = game.enemies.add({.size = gb::EnemySize::Large});
    start_game();
    // Positions are given and read at the middle of the enemy's feet but stored as its top left
    // corner. The large enemy is 80 by 80, so 230 - 40 = 190 and 199 - 80 = 119 are what an
    // emptied slot still shows. For find, -1 as the last argument counts instead, and -1 as the
    // enemy matches any. Two enemies are left after the deletion, so six more fill the eight slots
    // and the next is refused.
    expect_answers({
        {cmd("add enemy to formation", 0, giant, 300, 250, 5), 5},
        {cmd("add enemy to formation", 0, giant, int_min, 0, 5), 1},
        {cmd("add enemy to formation", 0, 2, 0, 0, -1), -1},
        {cmd("formation slot x", 0, 5), 230},
        {cmd("formation slot y", 0, 5), 199},
        {cmd("formation slot x", 0, 1), 40},
        {cmd("formation slot enemy", 0, 5), giant},
        {cmd("find enemy in formation", 0, giant, 1), 5},
        {cmd("find enemy in formation", 0, giant, 2), -1},
        {cmd("find enemy in formation", 0, giant, -1), 2},
        {cmd("find enemy in formation", 0, -1, -1), 3},
        {cmd("delete enemy from formation", 0, 5)},
        {cmd("formation slot enemy", 0, 5), -1},
        {cmd("formation slot x", 0, 5), 190},
        {cmd("formation slot y", 0, 5), 119},
        {for_(local(0), 1, 6, {cmd("add enemy to formation", 0, 0, 0, 0, -1)})},
        {cmd("add enemy to formation", 0, 0, 0, 0, 3), -1},
        {cmd("formation slot enemy", 0, 8), -1},
        {cmd("find enemy in formation", 1, 0, 0), -1},
    });
    // The edits went to the game's own copy; the original formation still has nothing in slot 1.
    EXPECT_EQ(load_formation(0, LumpCopy::Original).slots[1].enemy, std::nullopt);
    EXPECT_EQ(debug_log_text(),
              "formation slot enemy: invalid formation slot 8\r\n"
              "find enemy in formation: invalid formation ID 1\r\n");
}

TEST_F(FormationCommandsTest, SongsBackdropsSetsAndEnemyWords) {
    game.backdrops[1];
    game.formation_sets[0] = {.step = 12, .formations = {3, 1, 3, gb::none, 1, 1, 1, 1, 2}};
    game.formation_sets[1] = {.formations = {7}};
    start_game();
    // Scripts count formation sets from 1, so set 1 is formation_sets[0]. The chance is taken over
    // its eight filled places: formation 3 has 2 of 8, or 25, and formation 2 has 1 of 8, or 12.5
    // cut to 12. An empty set gives -1, a number past the last set 0. Enemy 9 and word 200 are cut
    // to 0 and 159, and the value is kept in 16 bits: 0x1FFFE becomes 0xFFFE, read as -2.
    expect_answers({
        {cmd("get formation song", 0), -1},
        {cmd("set formation song", 0, -2), 0},
        {cmd("set formation song", 0, -3), -1},
        {cmd("set formation song", 0, 1), -1},
        {cmd("set formation song", 1, -1), -1},
        {cmd("formation song", 0), -1},
        {cmd("get formation song", 0), -2},
        {cmd("set formation background", 0, 1, 99, 9999)},
        {cmd("set formation background", 0, 2, 1, 1)},
        {cmd("get formation background", 0), 1},
        {cmd("formation set frequency", 1), 12},
        {cmd("formation probability", 1, 3), 25},
        {cmd("formation probability", 1, 2), 12},
        {cmd("formation probability", 3, 0), 0},
        {cmd("random formation", 2), 7},
        {cmd("random formation", 255), -1},
        {cmd("random formation", 256), 0},
        {cmd("last formation"), -1},
        {cmd("write enemy data", 9, 200, 0x1FFFE)},
        {cmd("read enemy data", 0, 159), -2},
    });
    EXPECT_EQ(load_formation(0).extra_backdrop_frames, 49);
    EXPECT_EQ(load_formation(0).ticks_per_backdrop_frame, 1000);
}

TEST_F(VariableCommandsTest, TagsAndGlobals) {
    game.maps[0].add_npc(1, 1, {.appears_if = 1999});
    start_game();
    // Tag 1 stays off even when set. A negative number asks whether the tag is off, so -2000
    // answers 1 because tag 2000 could not be set.
    expect_answers({
        {do_({cmd("set tag", 1, 1), cmd("set tag", 1999, 7), cmd("set tag", 2000, 1)})},
        {cmd("check tag", 0), 0},
        {cmd("check tag", 1), 0},
        {cmd("check tag", -1), 1},
        {cmd("check tag", 1999), 1},
        {cmd("check tag", -2000), 1},
        {cmd("write global", 4095, -9)},
        {cmd("read global", 4095), -9},
        {cmd("write global", -1, 5)},
        {cmd("read global", 4096), 0},
    });
    // The NPC follows its tag at once, without a tick in between.
    EXPECT_TRUE(npcl[0].is_visible());
    EXPECT_EQ(script_errors(),
              (std::vector<std::string>{"writeglobal: Cannot write global -1. Out of range",
                                        "readglobal: Cannot read global 4096. Out of range"}));
}

TEST_F(VariableCommandsTest, GlobalsTravelThroughSaveSlots) {
    start_game();
    // With -1 as its end, import only answers the saved value and leaves the live one. A range
    // that reaches past 4095 or starts below -1 is dropped whole, not shortened. Export replaces
    // the saved 2 with 5, so importing 10 to 11 gives 70000 and 5 while global 4095 keeps 6.
    // Starting at -1 imports them all, which brings back 3.
    expect_answers({
        {do_({global(10) = 70000, global(11) = 2, global(4095) = 3, cmd("save in slot", 1)})},
        {do_({global(10) = 4, global(11) = 5, global(4095) = 6})},
        {cmd("import globals", 1, 10, -1), 70000},
        {do_({cmd("import globals", 1, 10, 4096), cmd("import globals", 1, -2, 10)})},
        {global(10), 4},
        {do_({cmd("export globals", 1, 11, 11), cmd("export globals", 1, 10, 4096), global(11) = 0})},
        {cmd("import globals", 1, 10, 11), 0},
        {global(10) + global(11) + global(4095), 70000 + 5 + 6},
        {cmd("import globals", 1, -1, 0)},
        {global(4095), 3},
        {cmd("delete save", 2)},
        {cmd("save slot used", 1), 1},
        {cmd("save slot used", 0), 0},
        {cmd("delete save", 1)},
        {cmd("save slot used", 1), 0},
    });
}

TEST_F(VariableCommandsTest, RunsScriptsByNumber) {
    const int difference = game.add_script({return_(local(0) - local(1))}, 2);
    const int slow = game.add_script({cmd("wait", 2), return_(8)});
    game.triggers[0] = {.script = difference};
    start_game();
    // Missing arguments are 0 and extra ones are dropped: 7 - 2 = 5 despite the 99, and 7 - 0 = 7
    // through the trigger.
    expect_answers({
        {Expr(100) + cmd("run script by id", difference, 7, 2, 99), 105},
        {cmd("run script by id", gb::trigger_id(0), 7), 7},
        {cmd("run script by id", 77), -1},
    });
    EXPECT_EQ(script_errors().back(), "run script by id failed loading 77");

    // The called script waits, so its caller has no answer until two ticks have passed.
    EXPECT_EQ(answer(cmd("run script by id", slow)), std::nullopt);
    tick(2);
    EXPECT_EQ(late_answer(), 8);

    run({cmd("set death script", slow)});
    EXPECT_EQ(gen[Gen::GameOverScript], slow);
    run({cmd("set death script", -4)});
    EXPECT_EQ(gen[Gen::GameOverScript], 0);
}

TEST_F(TimeCommandsTest, SetTimerChangesOnlyWhatIsGiven) {
    start_game();
    // -1 leaves a setting as it is, and the bad string number in the second call does not disturb
    // the 3 set by the first. Timer 16 does not exist and is passed over without a log line.
    run({cmd("set timer", 15, 90, -1, -2, 3, 1), cmd("set timer", 15, -1, -5, -1, 32, -1),
         cmd("set timer", 16, 1)});
    EXPECT_EQ(timers[15], (ScriptTimer{.count = 90, .speed = 18, .trigger = -2, .flags = 1, .string = 3}));
    EXPECT_EQ(string_registers[3].text, " 1: 30");
    EXPECT_EQ(debug_log_text(), "set timer: invalid string ID 32\r\n");
}

TEST_F(TimeCommandsTest, TimersPauseStopAndStartAgain) {
    const int ring = game.add_script({global(1) += 1});
    start_game();
    const auto count_after = [&](const Expr& command, int ticks) {
        run({command});
        tick(ticks);
        return answer(cmd("read timer", 0));
    };
    EXPECT_EQ(count_after(cmd("set timer", 0, 2, 2, ring), 2), 1);
    EXPECT_EQ(count_after(cmd("pause timers"), 4), 1);
    // Eight ticks are more than the timer needs to run out, so the check below also shows that it
    // rings once and does not start over.
    EXPECT_EQ(count_after(cmd("resume timers"), 8), -1);
    EXPECT_EQ(globals[1], 1);
    // The speed of 2 from the first call still holds: four ticks take off 2, and 9 - 2 = 7.
    EXPECT_EQ(count_after(cmd("set timer", 0, 9), 4), 7);
    EXPECT_EQ(count_after(cmd("stop timer", 0), 4), 7);
}

TEST_F(TimeCommandsTest, ReadsTheClocks) {
    start_game();
    gen[Gen::PlayDays] = 1;
    gen[Gen::PlayHours] = 2;
    gen[Gen::PlayMinutes] = 3;
    // This is 2:07:09 and 5 ms after the start of the test clock, which stands at noon, hence hour
    // 14.
    backend.now_ms = ((2 * 60 + 7) * 60 + 9) * 1000 + 5;
    expect_answers({
        {cmd("current year"), 2009},
        {cmd("current month"), 6},
        {cmd("current day"), 25},
        {cmd("current hour"), 14},
        {cmd("current minute"), 7},
        {cmd("current second"), 9},
        {cmd("milliseconds"), 7'629'005},
        {cmd("days of play"), 1},
        {cmd("hours of play"), 2},
        {cmd("minutes of play"), 3},
    });
    // int_max + 2 does not fit in an int and wraps round to int_min + 1.
    backend.now_ms = std::int64_t{int_max} + 2;
    EXPECT_EQ(answer(cmd("milliseconds")), int_min + 1);
}

TEST_F(TimeCommandsTest, EqualSeedsGiveEqualNumbers) {
    start_game();
    const auto drawn_after = [&](int seed) {
        run({cmd("seed random", seed)});
        return answer(random_between(0, 1'000'000));
    };
    // Seed 0 stands for the backend's own seed, so with 5 here it must draw the same number as
    // seed 5.
    backend.seed = 5;
    EXPECT_EQ(drawn_after(0), drawn_after(5));
    EXPECT_NE(drawn_after(5), drawn_after(6));
}

}  // namespace
}  // namespace mirabolt
