// The script interpreter beside Lua and CPython, all on the same loop. Times are for one pass.

#include "script/interpreter.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/base/file.h"
#include "engine/base/run_folders.h"
#include "gamebuilder/script.h"
#include "script/instances.h"
#include "script/variables.h"
#include "wiring.h"

namespace mirabolt {
namespace {

using namespace gamebuilder::script;

constexpr int passes = 5'000'000;
// The Lua and Python commands spell this number out, so a change here has to be made there too, or
// their sums no longer match.
constexpr int modulus = 1'000'003;

// fmt puts the number of passes in place of the braces, so any other brace in the text would have
// to be doubled. The output must be the sum and then the seconds, as other_loop reads them in that
// order.
constexpr const char* lua_command = R"(lua5.4 -e '
local s, start = 0, os.clock()
for i = 1, {} do
    s = (s + i * 3) % 1000003
    if s % 2 == 0 then s = s + 1 end
end
print(s, os.clock() - start)')";

// The loop sits in a function because CPython reaches local variables faster than global ones.
constexpr const char* python_command = R"(python3 -c '
import time
def loop(s, start):
    for i in range(1, {} + 1):
        s = (s + i * 3) % 1000003
        if s % 2 == 0: s += 1
    print(s, time.process_time() - start)
loop(0, time.process_time())')";

// The first passes give 3, then 3 + 6 = 9, then 9 + 9 = 18, which is even and becomes 19. The sum
// is thus odd after each pass and at most 1,000,003, and the largest i * 3 is 15,000,000, so an
// int is wide enough.
int expected_sum() {
    int sum = 0;
    for (int i = 1; i <= passes; ++i) {
        sum = (sum + i * 3) % modulus;
        if (sum % 2 == 0) ++sum;
    }
    return sum;
}

void check_sum(benchmark::State& state, int sum) {
    if (sum != expected_sum()) state.SkipWithError("the loop did not run, or gave the wrong sum");
}

// `extra` is added to each pass.
void script_loop(benchmark::State& state, const Block& extra) {
    const Variable i = local(0);
    const Variable sum = local(1);
    // The overloaded operators build script statements here; nothing is added up until the script
    // runs.
    Block pass = {sum = (sum + i * 3) % modulus, if_(sum % 2 == 0, {sum += 1})};
    pass.insert(pass.end(), extra.begin(), extra.end());

    wire_hooks();
    temp_folder = choose_temp_folder({});
    // The 1 in the file's name is the script id that start_event_script is given below, and
    // temp_folder has to be set by now.
    write_file(temp_folder + "1.vxz",
               encode(gamebuilder::Script{.body = {for_(i, 1, passes, pass), global(0) = sum}}));
    // One run of the script counts as `passes` iterations, which turns the reported time into that
    // of one pass. As the registration asks for just that many, the script runs once.
    while (state.KeepRunningBatch(passes)) {
        start_event_script(1, "benchmark");
        run_scripts();
    }
    check_sum(state, globals[0]);
    clear_interpreter();
    std::filesystem::remove_all(temp_folder);
}

// The other program times itself, so that starting it does not count.
void other_loop(benchmark::State& state, const char* command) {
    // The right sum is odd, so if the program cannot be started or prints nothing, this 0 fails
    // the check.
    int sum = 0;
    while (state.KeepRunningBatch(passes)) {
        const std::string line = fmt::format(fmt::runtime(command), passes);
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(line.c_str(), "r"), pclose);
        double seconds = 0;
        if (!output || std::fscanf(output.get(), "%d %lf", &sum, &seconds) != 2) break;
        state.SetIterationTime(seconds);
    }
    check_sum(state, sum);
}

BENCHMARK_CAPTURE(script_loop, arithmetic, Block{})->Iterations(passes);
// A command in the loop keeps the loop itself off the interpreter's fast road.
BENCHMARK_CAPTURE(script_loop, with_a_command, Block{cmd("resume player")})->Iterations(passes);
BENCHMARK_CAPTURE(other_loop, lua, lua_command)->Iterations(passes)->UseManualTime();
BENCHMARK_CAPTURE(other_loop, cpython, python_command)->Iterations(passes)->UseManualTime();

}  // namespace
}  // namespace mirabolt
