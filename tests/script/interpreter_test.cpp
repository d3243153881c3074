/*
 * Checks the script interpreter by running small scripts built from C++ expressions and looking at
 * their answers, their errors and the trail they leave in notes. The fixture hooks in three test
 * commands: one waits, one records its arguments and one runs whatever function a test has put in
 * action. Because the recording command also returns its argument, it can stand anywhere in an
 * expression and show what was evaluated and in which order. The later tests feed in damaged code,
 * and random scripts that must behave alike with and without the interpreter's shortcuts.
 */
#include "script/interpreter.h"

#include <functional>
#include <random>

#include "engine/base/ending.h"
#include "engine/base/random.h"
#include "engine/input/quit_watch.h"
#include "script/cache.h"
#include "script/debugger.h"
#include "script/variables.h"
#include "support/script_test.h"

namespace mirabolt {
namespace {

using namespace gb::script;
using Errors = std::vector<std::string>;

// The commands of these tests.
constexpr int wait_command = 1;  // for so many ticks
constexpr int note_command = 500;
constexpr int action_command = 501;

// Shared by all scripts of a test, and not emptied by run(): a test that compares it after several
// runs sees them all in order.
std::vector<int> notes;
std::function<int()> action;

// Any id but the waiting and the action command records its arguments. The first argument comes
// back as the answer, or 0 if there is none.
CommandOutcome run_test_command(int id, std::span<const int> arguments) {
    if (id == wait_command) return {.waits = true, .waitarg = arguments[0]};
    if (id == action_command) return {action()};
    notes.insert(notes.end(), arguments.begin(), arguments.end());
    return {arguments.empty() ? 0 : arguments[0]};
}

Expr note(const Expr& value) {
    return cmd(note_command, value);
}

// Takes any number of arguments, so it can build the flow statements that the usual helpers would
// not.
Expr flow(FlowId id, const Block& arguments) {
    return {Kind::Flow, to_int(id), arguments};
}

// Puts a header of two words, the offset of the code in bytes and the number of variables, before
// code given word by word. Positions inside the code count from 0 after that header.
gb::Script raw_script(const Words& code, int vars = 1) {
    Words words = {4, vars};
    words.insert(words.end(), code.begin(), code.end());
    return {.file = bytes_from_words(words)};
}

const Variable i = local(0);
const Variable j = local(1);

class InterpreterTest : public ScriptTest {
protected:
    InterpreterTest() {
        open();
        notes.clear();
        run_command_hook.set(run_test_command);
        // Counts down once per test and answers 0 on reaching it: a wait of 2 fails its first test
        // and ends on its second.
        test_wait_hook.set(
            [](WaitCommand, int& ticks) { return --ticks < 1 ? std::optional(0) : std::nullopt; });
    }

    std::vector<int> notes_of(const Block& body) {
        notes.clear();
        run(body);
        // Checked after each body, so a statement that leaves a value behind is caught even if its
        // notes are right.
        EXPECT_FALSE(any_script_running());
        EXPECT_EQ(eval_stack.depth, 0);
        return notes;
    }

    // The debugger watches every statement, so no shortcut is taken, but never finds cause to stop.
    static void forbid_shortcuts() {
        debugger_mode = DebuggerMode::Interactive;
        debug_step = {.mode = StepMode::AnyEvent, .watches_statements = true, .stop_script = -1};
    }
};

TEST_F(InterpreterTest, Arithmetic) {
    // Held as Expr, so that the operators below build script expressions. With plain ints C++
    // would compute them itself, and int_min / -1 or highest + 1 would be undefined.
    const Expr lowest = int_min;
    const Expr highest = int_max;
    const Expr seven = 7;
    // Division rounds towards zero and the remainder takes the sign of the dividend. Sums and
    // products wrap round to 32 bits, so highest * highest is 1, whereas power stops at the
    // nearest limit. The two random entries over the full range have no number, as their answer
    // cannot be foretold; they must merely work with bounds whose distance exceeds an int.
    expect_answers({
        {-seven / 2, -3},
        {-seven % 2, -1},
        {seven % -2, 1},
        {lowest / -1, int_min},
        {lowest % -1, 0},
        {highest + 1, int_min},
        {lowest - 1, int_max},
        {highest * highest, 1},
        {seven & 12, 4},
        {seven | 12, 15},
        {seven ^ 12, 11},
        {power(2, 10), 1024},
        {power(2, -1), 0},
        {power(-3, 3), -27},
        {power(highest, highest), int_max},
        {power(lowest, highest), int_min},
        {power(0, -1), int_max},
        {random_between(5, 5), 5},
        {random_between(lowest, highest)},
        {random_between(highest, lowest)},
        {seven < 8, 1},
        {seven > 7, 0},
        {seven <= 7, 1},
        {seven >= 8, 0},
        {seven == 7, 1},
        {seven != 7, 0},
        {!seven, 0},
        {seven && 3, 1},
        {seven || 0, 1},
        {logical_xor(2, 3), 0},
        {logical_xor(2, 0), 1},
    });
    // Sets bits 1 to 6 by 200 draws. The expected value shows that both ends of the range are
    // drawn and that 0 and 7 are not.
    run({for_(i, 1, 200, {global(0) = global(0) | power(2, random_between(1, 6))})});
    EXPECT_EQ(globals[0], 0b1111110);
    EXPECT_EQ(script_errors(), Errors{});
}

TEST_F(InterpreterTest, OperatorsWithoutAResultYieldTheirLastComputedOperand) {
    // The entries share global 0, which goes from 0 to 5 and then to 3. Constants and plain
    // variable reads do not count as computed: += 5 yields 0 but -= note(2) yields 2, and
    // global(0) / 0 yields 0 but (global(0) + 1) % 0 yields 4.
    expect_answers({
        {global(0) += 5, 0},
        {global(0) -= note(2), 2},
        {global(0), 3},
        {global(0) / 0, 0},
        {(global(0) + 1) % 0, 4},
        {note(9) / 0, 9},
        {Expr(Kind::Math, 23, {note(6), 1}), 6},
        {global(4096) = 8, 8},
        {Expr(Kind::Math, to_int(MathOp::SetVariable), {note(int_min), 1}), 1},
    });
    EXPECT_EQ(script_errors(), (Errors{"division by zero", "division by zero", "division by zero",
                                       "unsupported math", "Cannot write global 4096. Out of range"}));
}

TEST_F(InterpreterTest, FlowEvaluatesOnlyWhatItShould) {
    const auto cases = [](int value) {
        // Values are tried in order until one matches: 2 is found after noting 1 and 2. For 3,
        // continue_ falls into the next case without testing it and notes 40; for 5 nothing
        // matches and the default notes 99.
        return switch_(
            value,
            {{{note(1), note(2)}, {note(10)}}, {{note(3)}, {note(30), continue_()}}, {{4}, {note(40)}}},
            {note(99)});
    };
    // Some rules that the rows pin down: the counter ends one step past the limit (4 after 1 to
    // 3); the limit is worked out once, after the counter has its start value, so i - 4 gives 1
    // for a start of 5; a step of 0 runs until a break; a switch counts as a level for break_; and
    // a break inside a sum must drop the half-finished sum from the stack.
    const std::vector<std::pair<Block, std::vector<int>>> table = {
        {{if_(note(0), {note(1)}, {note(2)}), if_(5, {note(3)}, {note(4)})}, {0, 2, 3}},
        {{note(note(0) && note(1)), note(note(5) || note(2)), logical_xor(note(6), note(7))},
         {0, 0, 5, 1, 6, 7}},
        {{for_(i, 1, 3, {note(i)}), note(i)}, {1, 2, 3, 4}},
        {{for_(i, note(5), note(i - 4), note(-2), {note(i)})}, {5, 1, -2, 5, 3, 1}},
        {{for_(i, 2, 1, 0, {note(i), if_(j == 2, {break_()}), j += 1})}, {2, 2, 2}},
        {{while_(note(i < 2), {i += 1, continue_(), note(9)})}, {1, 1, 0}},
        {{for_(i, 1, 2, {for_(j, 7, 9, {note(j), continue_(2)}), note(0)})}, {7, 7}},
        {{while_(1, {while_(1, {note(1) + break_(2)}), note(2)}), note(3)}, {1, 3}},
        {{do_({note(i), i += 1, if_(i < 3, {continue_()})}), do_({break_(), note(9)})}, {0, 1, 2}},
        {{cases(1)}, {1, 10}},
        {{cases(2)}, {1, 2, 10}},
        {{cases(3)}, {1, 2, 3, 30, 40}},
        {{cases(5)}, {1, 2, 3, 99}},
        {{while_(1, {switch_(1, {{{1}, {break_(2)}}}), note(1)}), note(2)}, {2}},
        {{note(1), while_(1, {note(2) + exit_()}), note(3)}, {1, 2}},
        // No compiler writes these, but the stack must still balance.
        {{note(1), break_(50), note(2)}, {1}},
        {{note(1), continue_(), note(2)}, {1}},
        {{flow(FlowId::Switch, {}), flow(FlowId::Switch, {note(1)}), break_(-4), note(2)}, {1, 2}},
        {{do_({switch_(break_(), {}, {note(1)})}), note(2)}, {2}},
    };
    for (const auto& [body, expected] : table) EXPECT_EQ(notes_of(body), expected) << &body - &table[0].first;
    EXPECT_EQ(script_errors(), Errors{});
}

TEST_F(InterpreterTest, ScriptsCallEachOther) {
    // Calls itself down to 1, so 10 gives 10! = 3628800 with ten instances open at once.
    install(1,
            {.arguments = 1, .body = {if_(i < 2, {exit_returning(1)}), return_(i * call_script(1, i - 1))}});
    // return_ only sets the answer: the note after it still runs. Called with 3, 4 and 5, the
    // script keeps one argument, so j is 0 and the answer 3.
    install(2, {.arguments = 1, .body = {return_(i + j), note(i)}});
    expect_answers({
        {call_script(1, 10), 3628800},
        {100 + call_script(2, 3, 4, 5), 103},
        {100 + call_script(0, note(1)), 100},
        {100 + call_script(77, note(2)), 100},
    });
    // Arguments are evaluated even when there is no script to call. Script 0 is passed over in
    // silence, while 77 is reported; both calls yield 0.
    EXPECT_EQ(notes, (std::vector{3, 1, 2}));
    ASSERT_EQ(script_errors().size(), 2U);
    EXPECT_EQ(script_errors()[0], "script id 77 does not exist");
    EXPECT_TRUE(script_errors()[1].starts_with("Failed to load indirect script 77 "));
}

TEST_F(InterpreterTest, AnInterruptedWaitIsTestedInTheTickThatUncoversIt) {
    EXPECT_EQ(answer(40 + cmd(wait_command, 2) + 2), std::nullopt);
    run_scripts();
    EXPECT_TRUE(top_script_waits_on(WaitCommand::Ticks));

    // This script covers the first, whose wait has one tick left and stands still meanwhile. When
    // the cover ends in the second tick from here, the first is tested in that same tick and
    // finishes with 40 + 0 + 2.
    run({cmd(wait_command, 2), return_(note(7))});
    run_scripts();
    EXPECT_EQ(late_answer(), std::nullopt);
    run_scripts();
    EXPECT_EQ(late_answer(), 42);
}

TEST_F(InterpreterTest, CommandsMayStartAndStopScripts) {
    const int other = install({cmd(wait_command, 1), return_(note(50))});
    // The command's two arguments must be gone from the stack before another script starts on top,
    // or the 100 beneath them would be added to the wrong value.
    const Expr expression = 100 + cmd(action_command, 1, 2);

    action = [&] { return start_event_script(other, "textbox") ? 3 : -1; };
    answer(expression);
    run_scripts();
    EXPECT_EQ(late_answer(), 103)
        << "an interruption leaves the command's own answer, and does not run it again";

    // Started as a call, the script supplies the command's answer: its 50 replaces what the action
    // returns.
    action = [&] { return to_int(start_script_instance(other, StartAs::Call, "indirect")); };
    answer(expression);
    run_scripts();
    EXPECT_EQ(late_answer(), 150);

    // The script that issued the command is gone when the command returns, so its answer must go
    // nowhere, least of all to the script just started.
    action = [&] { return clear_interpreter(), start_event_script(other, "loadgame"); };
    answer(expression);
    run_scripts();
    EXPECT_EQ(late_answer(), std::nullopt);
    EXPECT_EQ(notes, (std::vector{50, 50, 50}));
    EXPECT_FALSE(any_script_running());
}

TEST_F(InterpreterTest, TheWindowClosesOnAScriptThatNeverWaits) {
    for (const Expr& endless : {while_(1, {}), for_(i, 0, 0, 0, {}), while_(1, {note(0)}), continue_(0)}) {
        backend.close_requested = true;
        EXPECT_THROW(run({endless}), ProgramExit);
        // The exception leaves the script in the middle of its loop; it has to be removed before
        // the next one runs.
        stop_all_scripts();
    }
}

TEST_F(InterpreterTest, TheWindowClosesSoonOnALoopOfSlowCommands) {
    // Starts from a fresh state, so that earlier tests have no say in when the window is next
    // looked at.
    quit_watch = {};
    int runs = 0;
    action = [&] {
        // Each run pretends to take 50 ms. The request comes at run 20 and must be noticed before
        // run 30, that is within half a second of pretended time.
        backend.now_ms += 50;
        if (++runs == 20) backend.close_requested = true;
        return 0;
    };
    EXPECT_THROW(run({while_(1, {cmd(action_command)})}), ProgramExit);
    EXPECT_LT(runs, 30);
    stop_all_scripts();
}

TEST_F(InterpreterTest, DamageIsReportedWhenReachedAndStopsAllScripts) {
    // The encoded script is a root block with one statement: the root takes four words, so the
    // statement stands at position 4, as the messages say.
    const auto built = [](const Expr& statement) { return gb::Script{.body = {statement}, .locals = 1}; };
    const std::string damaged = "Script 1 is damaged: ";
    // A statement is a kind, an id, a count and that many positions. So {2, 0, 3, 0} promises
    // three arguments and holds one, and {2, 0, 1, 4, 2, 0, 1, 0} has a statement at 4 whose
    // argument is position 0, the root that contains it.
    const std::vector<std::pair<gb::Script, std::string>> table = {
        {{.file = Bytes{}}, damaged + "it has a bad header or no code"},
        {{.file = Bytes{90, 0, 0, 0, 2, 0, 0, 0, 0, 0}}, damaged + "it has a bad header or no code"},
        {raw_script({1, 5}), "Root script command not flow, but 1"},
        {raw_script({2, 0, 3, 0}), damaged + "the statement at 0 is cut short"},
        {raw_script({2, 0, 1, 4, 1}), damaged + "the statement at 4 is cut short"},
        {raw_script({2, 0, 1, -1}), damaged + "the statement at 0 has an argument outside the script"},
        {raw_script({2, 0, 1, 4, 2, 0, 1, 0}), damaged + "the statement at 4 contains itself"},
        {raw_script({2, 0, -1}), damaged + "the statement at 0 has the wrong number of arguments"},
        {built(Expr(Kind::Command, 1, Block(34, 0))),
         damaged + "the statement at 4 has the wrong number of arguments"},
        {built(flow(FlowId::If, {0, 0})), damaged + "the statement at 4 has the wrong number of arguments"},
        {built(j), damaged + "the statement at 4 is a local variable that the script does not have"},
        {built(Expr(Kind::Global, -1)), "Illegal global variable id -1"},
        {built(Expr(Kind::Noop, 0)), "Illegal statement type 0"},
        {built(Expr(Kind{9}, 4)), "illegal kind 9 4 in stnext"},
        {built(flow(FlowId::If, {0, 0, 0, 0})), "if statement overstepped bounds"},
        {built(flow(FlowId::While, {1, 0, 0})), "while statement has jumped the curb"},
        {built(flow(FlowId::While, {1})), "while fell out of bounds, landed on 1"},
        {built(flow(FlowId::For, {0, 1, 2, 1, 0, 0})), "for statement is being difficult"},
        {built(flow(FlowId::For, {0, 1, 2})), "for fell out of bounds, landed on 3"},
    };
    Errors expected;
    for (const auto& [script, message] : table) {
        clear_interpreter();
        install(1, script);
        // The damage stops the caller as well, so the second note is never reached.
        EXPECT_EQ(notes_of({note(1), call_script(1), note(2)}), std::vector{1}) << message;
        expected.push_back(message);
    }
    // A bad statement in a branch that is not taken goes unnoticed and adds no error.
    EXPECT_EQ(notes_of({if_(0, {Expr(Kind::Noop, 0)}), note(1)}), std::vector{1});
    EXPECT_EQ(script_errors(), expected);
}

TEST_F(InterpreterTest, NestingCostsNoHostStack) {
    constexpr int levels = 8000;
    Words code;
    // Each level is a block of four words whose one argument is the next block, at 4 * level.
    // After 8000 of them the note stands at 32000 and its number, 7, at 32004. An interpreter that
    // recursed for each level would use 8000 nested C++ calls.
    for (int level = 1; level <= levels; ++level) code.insert(code.end(), {2, 0, 1, 4 * level});
    code.insert(code.end(), {6, note_command, 1, 4 * levels + 4, 1, 7});
    install(1, raw_script(code));
    EXPECT_EQ(notes_of({call_script(1)}), std::vector{7});
}

// Makes up scripts whose loops all end.
class ScriptDice {
public:
    explicit ScriptDice(unsigned seed) : dice_(seed) {}

    // Ends at depth 0, or by chance earlier, in a variable or a number; now and then the number is
    // an extreme, to reach wrapping and division limits.
    Expr operand(int depth) {
        if (depth == 0 || roll(4) == 0) {
            constexpr int extremes[] = {int_min, int_max, -1};
            return roll(2) == 0 ? Expr(variable()) : roll(8) == 0 ? extremes[roll(3)] : roll(4);
        }
        if (roll(12) == 0) return operand_with_effect(depth - 1);
        const int op = roll(20);
        if (op == 16) return !operand(depth - 1);
        // Uses operators 0 to 15 and 20 to 22: a roll of 17 becomes 20. Those between are left out
        // here, since 16 stands for the negation above.
        return {Kind::Math, op < 16 ? op : op + 3, {operand(depth - 1), operand(depth - 1)}};
    }

    Expr statement(int depth) {
        // Each depth has its own counter, local 3 and up, while variable() reaches only locals 0
        // to 2. Nested loops and random assignments therefore cannot set a counter back and make a
        // loop endless.
        const Variable counter = local(3 + depth);
        switch (roll(depth == 0 ? 4 : 13)) {
        case 0: return variable() = operand(3);
        case 1: return variable() += operand(2);
        case 2: return variable() -= operand(1);
        case 3: return return_(operand(2));
        case 4: return if_(operand(3), block(depth - 1), block(depth - 1));
        case 5: return for_loop(counter, depth - 1);
        case 6:
            return do_(
                {counter = 0, while_(counter < 3 && operand(2), {counter += 1, do_(block(depth - 1))})});
        // The first case value is random, but the 1 behind it gives the case a fair chance to
        // match.
        case 7: return switch_(operand(1), {{{operand(1), 1}, block(depth - 1)}}, block(depth - 1));
        case 8: return if_(operand(2), {roll(4) == 0 ? exit_returning(operand(1)) : break_()});
        case 9: return operand(3);
        default: return note(statement(depth - 1));
        }
    }

    Block block(int depth) {
        Block statements;
        for (int count = roll(4); count > 0; --count) statements.push_back(statement(depth));
        return statements;
    }

private:
    int roll(int sides) { return static_cast<int>(dice_() % sides); }
    Expr operand_with_effect(int depth) {
        switch (roll(4)) {
        case 0: return variable() = operand(depth);
        case 1: return variable() += operand(depth);
        case 2: return cmd(wait_command, 1);
        default: return note(operand(depth));
        }
    }

    // The end may depend on the counter, and the body may hurry the counter on.
    Expr for_loop(const Variable& counter, int depth) {
        // The start lies between -2 and 2 and the limit between -3 and 3, so a loop makes at most
        // six passes, from 2 down to -3. The extra step in the body goes the same way as the loop
        // and can only shorten it.
        const int step = roll(2) == 0 ? -1 : 2;
        Block body = block(depth);
        body.push_back(roll(2) == 0 ? (counter += step) : (variable() = counter));
        return for_(counter, operand(1) % 3, (operand(1) + counter) % 4, step, body);
    }

    Variable variable() { return roll(2) == 0 ? global(roll(3)) : local(roll(3)); }

    std::mt19937 dice_;
};

TEST_F(InterpreterTest, ShortcutsDoJustWhatTheStateMachineDoes) {
    const auto trace_of = [&](int id) {
        globals = {3, -2, 1};
        // Both traces of a script use the same seed, so that they draw the same random numbers.
        seed_random(id);
        const int reports = backend.pages_shown;
        notes.clear();
        run({note(call_script(id, 1, 2, 0)), note(global(0)), note(global(1)), note(global(2))});
        for (; any_script_running(); run_scripts()) notes.push_back(globals[0]);
        EXPECT_EQ(eval_stack.depth, 0);
        // The pages shown count the reports on the screen, and a last draw shows whether both ways
        // used up equally many random numbers.
        notes.insert(notes.end(), {backend.pages_shown - reports, random_below(1000)});
        return notes;
    };

    for (unsigned seed = 0; seed < 200; ++seed) {
        ScriptDice dice(seed);
        const int id = install({dice.statement(3), dice.statement(3), note(i), note(j), note(local(2))}, 3);
        // The debugger must be closed again on each pass, because the second trace of the pass
        // before left it watching.
        close_debugger();
        const std::vector<int> quick = trace_of(id);
        forbid_shortcuts();
        ASSERT_EQ(trace_of(id), quick) << "seed " << seed;
    }
}

TEST_F(InterpreterTest, ALoopOfPlainArithmeticIsOneShortcut) {
    const int id = install({note(0), for_(i, 1, 9, {j = (j + i * 3) % 1000003, if_(j % 2 == 0, {j += 1})})});
    const ScriptCacheEntry& script = *fetch_script(id);
    // The note makes the root more than arithmetic, so the shortcut starts at its second argument,
    // the loop, and covers all of that.
    EXPECT_FALSE(script.shortcuts.covers(root_position));
    EXPECT_TRUE(script.shortcuts.covers(script.code.argument(root_position, 1)));
}

}  // namespace
}  // namespace mirabolt
