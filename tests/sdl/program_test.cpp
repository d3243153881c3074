/*
 * Runs the built program as a separate process and judges it by its exit code, its error output,
 * its window and what it leaves in the temporary folder. The fixture writes a small game into the
 * test's folder. A test then sets up a display or a driver, starts the program, waits for a sign
 * that it is running, ends it in some way and checks what remains.
 */
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/base/file_system.h"
#include "engine/base/run_folders.h"
#include "gamebuilder/game.h"
#include "sdl/device_test.h"

namespace mirabolt {
namespace {

// The program itself, as a process of its own.
class Program : public DeviceTest {
protected:
    // The base class has already changed to the test's folder, so the archive lands there.
    Program() {
        gamebuilder::Game game;
        game.title = "The Quest";
        game.write_archive("quest.rpg");
    }

    // The process takes the environment as it is at this moment, so a display or driver must be
    // set before the call.
    static ChildProcess start(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), MIRABOLT_PROGRAM);
        return ChildProcess(arguments, "output.txt", "errors.txt");
    }

    // Tells whether the program has put anything into the temporary folder, which itself exists
    // from the start.
    static bool has_temp_folder() { return !std::filesystem::is_empty(temp_folder); }

    static void expect_clean_end(ChildProcess& program) {
        // The wait comes first: only after the end are the error text and the folder in their
        // final state.
        EXPECT_EQ(program.exit_code(), 0);
        EXPECT_EQ(text_of("errors.txt"), "");
        EXPECT_FALSE(has_temp_folder());
    }
};

TEST_F(Program, WithoutADisplaySaysSoAndFails) {
    EXPECT_EQ(start({"quest.rpg"}).exit_code(), 1);
    EXPECT_EQ(text_of("errors.txt"), "mirabolt: cannot open a window: no display was found\n");
    EXPECT_FALSE(has_temp_folder());

    EXPECT_EQ(start({"-v"}).exit_code(), 0);
    EXPECT_TRUE(text_of("output.txt").starts_with("MIRABOLT "));
}

TEST_F(Program, RunsOnTheDummyDriverUntilASignal) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const int signal : {SIGINT, SIGTERM}) {
        ChildProcess program = start({"quest.rpg"});
        // Once something is there, the later check for an empty folder proves that the program
        // removed it.
        ASSERT_TRUE(eventually(has_temp_folder));
        program.signal(signal);
        expect_clean_end(program);
    }
}

TEST_F(Program, EndsCleanlyFromTheBrowserAGameAndTheErrorScreen) {
    const VirtualScreen screen;
    touch_file("empty.rpg");
    const std::pair<const char*, const char*> cases[] = {
        {"-w", "M.I.R.ABO.L.T"}, {"quest.rpg", "The Quest"}, {"empty.rpg", "empty.rpg"}};
    for (const auto& one : cases) {
        for (const bool by_signal : {false, true}) {
            SCOPED_TRACE(one.first);
            ChildProcess program = start({one.first});
            ASSERT_TRUE(eventually([&] { return screen.title().ends_with(one.second); }));
            if (by_signal) {
                program.signal(SIGTERM);
            } else {
                screen.press_close_button();
            }
            expect_clean_end(program);
            // The next round may expect the same title, so the old window must be gone first, or
            // it would be taken for the new one.
            ASSERT_TRUE(eventually([&] { return screen.picture().pixels.empty(); }));
        }
    }
}

// Xlib ends the program at once, with exit code 1; it must not hang, nor leave its folder behind.
TEST_F(Program, EndsWithoutHangingWhenItsWindowIsDestroyedUnderIt) {
    const VirtualScreen screen;
    ChildProcess program = start({"quest.rpg"});
    ASSERT_TRUE(eventually([&] { return screen.title().ends_with("The Quest"); }));
    screen.destroy_window();
    EXPECT_EQ(program.exit_code(), 1);
    EXPECT_FALSE(has_temp_folder());
}

TEST_F(Program, HelpWithoutAConsoleWaitsInAWindowForAKey) {
    const VirtualScreen screen;
    ChildProcess program({MIRABOLT_PROGRAM, "-help"}, "/dev/null", "errors.txt");
    ASSERT_TRUE(eventually([&] {
        const WindowPicture picture = screen.picture();
        // The empty picture has height 0 and fails here. More than 1000 white pixels mean that the
        // window has been drawn and not merely opened.
        return picture.height == 480 && std::ranges::count(picture.pixels, 0xFFFFFF) > 1000;
    }));
    screen.input("key space");
    expect_clean_end(program);
}

}  // namespace
}  // namespace mirabolt
