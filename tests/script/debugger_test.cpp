/*
 * Drives the script debugger through its keys: a key is pressed, some ticks pass, and the
 * description of the statement where it stands is compared with the expected text. The fixture
 * installs two small scripts, starts the first and turns the debugger on; a Playthrough then runs
 * the endless tick loop, which gives the debugger a chance to stop before the scripts move. Some
 * tests call the gate and the interpreter directly instead, to look at a single step. The expected
 * texts and values are traced from the two scripts, so a change to either script means tracing
 * them again.
 */
#include "script/debugger.h"

#include <random>

#include "engine/graphics/display.h"
#include "engine/graphics/ui_colors.h"
#include "engine/input/frame_timer.h"
#include "engine/input/keyboard.h"
#include "gamedata/palettes.h"
#include "script/cache.h"
#include "script/interpreter.h"
#include "script/statement_text.h"
#include "script/variables.h"
#include "support/playthrough.h"
#include "support/script_test.h"
#include "support/shown_text.h"

namespace mirabolt {
namespace {

using namespace gb::script;

const Variable i = local(0);

// The part of a tick that concerns scripts, for ever.
void play_scripts() {
    for (;;) {
        setwait(tick_ms);
        latch_keys();
        // Stands before run_scripts, so that what the last tick left behind can be looked at
        // before the scripts move on.
        debugger_gate(DebugEvent::TickStart);
        run_scripts();
        clear_page_rows(drawing_page);
        if (debugger_mode != DebuggerMode::Off) script_debug_screen(DebugScreen::Overlay);
        flip_pages();
        dowait();
    }
}

class DebuggerTest : public ScriptTest {
protected:
    DebuggerTest() {
        // With i = 1 the if is not entered; with i = 2 script 2 is called with 2 + 5 = 7 and its
        // answer, 14, goes to global 3. The switch then waits for three ticks, so global 4 becomes
        // 1 only once everything before it has finished.
        game.scripts[1] = {.name = "main",
                           .body = {for_(i, 1, 2, {if_(i == 2, {global(3) = call_script(2, i + 5)})}),
                                    switch_(4, {{{4}, {cmd("wait", 3)}}}), global(4) = 1}};
        // The argument takes local 0, so local 1 is the first variable proper: the debugger calls
        // them arg0 and var0.
        game.scripts[2] = {.name = "twice", .arguments = 1, .body = {local(1) = i * 2, return_(local(1))}};
        open();
        for (const auto& [id, script] : game.scripts) install(id, script);
        start_event_script(1, "map");
        debugger_mode = DebuggerMode::Interactive;
    }

    // Where each press of the keys leads.
    static std::vector<std::string> stops_after(Playthrough& play, const std::vector<Key>& keys) {
        std::vector<std::string> stops;
        for (const Key key : keys) {
            play.press(key);
            play.wait(2);
            stops.push_back(describe_statement());
        }
        return stops;
    }
};

TEST_F(DebuggerTest, SingleStepsStopWhereStatementsHaveTheirArguments) {
    Playthrough play(play_scripts);
    const std::string call = "main:1/3 for() do: if() then: setvar:2/2 ";
    // Both passes of the loop are covered: equal(1,2) fails and leads back to the for, equal(2,2)
    // leads into the call. Arguments appear as values already worked out, so i * 2 reads
    // multiply(7,2).
    const std::vector<std::string> expected = {
        "main:1/3 for(var0,1,2,1)",
        "main:1/3 for() do: if:1/3 equal(1,2)",
        "main:1/3 for() do",
        "main:1/3 for()",
        "main:1/3 for(var0,1,2,1)",
        "main:1/3 for() do: if:1/3 equal(2,2)",
        call + "twice: add(2,5)",
        call + "twice(7)",
        call + "twice twice:1/2 setvar:2/2 multiply(7,2)",
        call + "twice twice:1/2 setvar(var0,14)",
    };
    EXPECT_EQ(stops_after(play, std::vector(expected.size(), Key::S)), expected);
    // Level 0 is the outermost script, which stays at its call while the inner one is stepped.
    EXPECT_EQ(describe_statement(0), call + "twice");
}

TEST_F(DebuggerTest, TheOtherStepsGoFurther) {
    Playthrough play(play_scripts);
    stops_after(play, {Key::N});
    // current_script counts from 0 at the outermost script, so 1 means that the step went into the
    // call and 0, below, that it came back out.
    EXPECT_EQ(current_script, 1);
    stops_after(play, {Key::PageDown, Key::W});
    EXPECT_EQ(current_script, 0);
    EXPECT_EQ(stops_after(play, {Key::U, Key::F, Key::Space}),
              (std::vector<std::string>{"main:1/3 for() do: if() then: setvar(global3,14)",
                                        "main:1/3 for() do: if() then", "main:2/3 switch(4) case do: cmd1"}));

    EXPECT_EQ(top_script().waitarg, 3);
    stops_after(play, {Key::Space});
    EXPECT_EQ(top_script().waitarg, 2) << "one tick for each key";
    stops_after(play, {Key::F10});
    EXPECT_EQ(debugger_mode, DebuggerMode::Off);
    EXPECT_EQ(globals[4], 1);
}

TEST_F(DebuggerTest, TheEndOfTheLastScriptIsSeenAtTheStartOfTheNextTick) {
    stop_all_scripts();
    start_event_script(2, "map");
    debug_step = {.mode = StepMode::ScriptChanges, .watches_statements = true};
    const int pages_shown = backend.pages_shown;
    // The only script ends in here. The page count shows that the debugger does not stop at that
    // moment; the step is still pending when the next tick opens its gate.
    run_scripts();
    EXPECT_EQ(backend.pages_shown, pages_shown);
    debugger_gate(DebugEvent::TickStart);
    EXPECT_GT(backend.pages_shown, pages_shown);
}

TEST_F(DebuggerTest, AFadedScreenIsLitWhileTheScriptsAreLookedAt) {
    // If the master palette were all zero as well, the checks below could not tell a lit screen
    // from a faded one.
    ASSERT_NE(master_palette, Palette{});
    set_display_palette(Palette{});
    Playthrough play(play_scripts);
    EXPECT_EQ(backend.palette, master_palette);
    play.press(Key::F10);
    play.wait(2);
    EXPECT_EQ(debugger_mode, DebuggerMode::Off);
    EXPECT_EQ(backend.palette, Palette{});
}

TEST_F(DebuggerTest, TheViews) {
    globals[4095] = -12;
    Playthrough play(play_scripts);
    stops_after(play, {Key::N, Key::V});
    EXPECT_TRUE(shows("arg0=", 0, 191) && shows("7", 40, 191, Ui::Description) && shows("var0=", 96, 191));
    EXPECT_TRUE(shows("1 local variables and 1 arguments:", 0, 182));
    EXPECT_TRUE(shows("Called #1", 184, 155) && shows("twice", 16, 146, Ui::Selected));

    stops_after(play, {Key::V});
    stops_after(play, std::vector(345, Key::Equals));
    // The positions fit four globals to a line, nine pixels apart: 4095 is 19 after 4076, which is
    // four lines down (155 + 36 = 191) and three columns along.
    EXPECT_TRUE(shows("4076=", 0, 155) && shows("-12", 256, 191, Ui::Description));

    stops_after(play, {Key::V, Key::F10});
    cycle_debugger_mode();
    play.wait();
    EXPECT_EQ(debugger_mode, DebuggerMode::Overlay);
    EXPECT_TRUE(shows("# Name           Depth State CmdKn CmdID", 0, 191));
}

TEST_F(DebuggerTest, LookingAtEvictedAndSuspendedScriptsChangesNothing) {
    Playthrough play(play_scripts);
    std::mt19937 dice(1);
    const Key keys[] = {Key::S, Key::S, Key::S, Key::V, Key::PageDown, Key::Equals};
    // The seed is fixed, so a failure can be repeated. Half of the keys step and the rest only
    // look around; the bound keeps a stuck script from hanging the test.
    for (int step = 0; step < 400 && any_script_running(); ++step) {
        // Script 2 writes nothing but its own local, so interrupting with it must leave both
        // globals as they would have been.
        if (step % 9 == 0 && top_script().state == ScriptState::Wait) start_event_script(2, "timer");
        // Drops the code of the running scripts too, so that each look or step has to fetch it
        // again.
        evict_scripts(0);
        stops_after(play, {keys[dice() % std::size(keys)]});
    }
    EXPECT_EQ(globals[3], 14);
    EXPECT_EQ(globals[4], 1);
    EXPECT_EQ(script_errors(), std::vector<std::string>{});
}

TEST_F(DebuggerTest, AScriptWithAnyDamageStepsSafely) {
    const Expr cases = switch_(i, {{{1}, {continue_(1)}}, {{2, 3}, {break_(2)}}}, {exit_returning(i)});
    const Bytes sound = encode(gb::Script{
        .body = {for_(i, 1, 3, {cases, while_(i && !global(1), {global(1) += call_script(2, i)})})},
        .format = 0});
    // Toggling the key at each frame makes a fresh press of S every second frame, which keeps the
    // debugger stepping without a Playthrough.
    backend.on_frame_end = [] { backend.keys.flip(to_int(Key::S)); };

    std::mt19937 dice(1);
    for (int round = 0; round < 60; ++round) {
        // Each round damages a new copy in three places, header included, with values from -1 to
        // 15: small enough to pass often for kinds, counts or positions.
        Bytes file = sound;
        for (int n = 0; n < 3; ++n)
            put_word(file, dice() % (file.size() / 2) * 2, static_cast<int>(dice() % 17) - 1);
        clear_interpreter();
        install(1, {.file = file});
        backend.frame_limit = backend.frames + 100;
        try {
            start_event_script(1, "map");
            debugger_gate(DebugEvent::TickStart);
            run_scripts();
            // A script may go on or be stopped by its damage, but once none is running no value
            // may be left on the stack.
            ASSERT_TRUE(any_script_running() || eval_stack.depth == 0) << round;
        } catch (const FrameLimitReached&) {  // it may well loop for ever
        }
    }
    EXPECT_FALSE(logged("state corrupt"));
}

TEST_F(DebuggerTest, ACorruptStackIsReported) {
    close_debugger();
    run_scripts();
    dump_script_state("here");
    EXPECT_TRUE(logged("   id     = 1 main\r\n"));
    EXPECT_TRUE(logged("   state  = wait\r\n"));

    // The script waits inside a switch and so has more than one value on the stack; cutting the
    // depth to 1 takes away values it still needs.
    eval_stack.depth = 1;
    describe_statement();
    stop_all_scripts();
    start_event_script(1, "map");
    // The opposite case: one value too many, which no statement of the new script accounts for.
    eval_stack.push(0);
    describe_statement();
    EXPECT_EQ(script_errors(), (std::vector<std::string>{"state corrupt; stack underflow 1",
                                                         "state corrupt; stack garbage 1"}));
}

}  // namespace
}  // namespace mirabolt
