/*
 * Checks how script files are found, read, cached and started, and what happens when one of these
 * fails. Tests write small files word by word, then fetch or start them and compare the cache
 * counters, the globals and the reported errors. The cache and the running scripts are tied
 * together: a running script may lose its code to make room and has to get the same code back
 * before it goes on. Clearing the interpreter also empties the cache, which the tests need before
 * a changed file under an old number is read.
 */
#include <algorithm>

#include "engine/base/file.h"
#include "engine/base/file_system.h"
#include "engine/base/run_folders.h"
#include "gamedata/general.h"
#include "gamedata/lumps.h"
#include "script/cache.h"
#include "script/interpreter.h"
#include "script/strings.h"
#include "script/variables.h"
#include "support/script_test.h"

namespace mirabolt {
namespace {

using namespace gb::script;
using Errors = std::vector<std::string>;

class ScriptLoadingTest : public ScriptTest {
protected:
    ScriptLoadingTest() {
        game.triggers.add({.name = "bound", .script = 5});
        game.triggers.add({.name = "lost"});
        game.scripts[5] = {.name = "five", .arguments = 2, .body = {global(0) = local(0) - local(1)}};
        open();
    }

    static void install_words(int id, const Words& words) { install(id, {.file = bytes_from_words(words)}); }

    // An empty script, padded out.
    static void install_sized(int id, int size, int vars = 0) {
        Words words = {4, vars, 2};
        // The two header words are not part of the size, so the code has exactly the given number
        // of words; the added ones are 0.
        words.resize(size + 2);
        install_words(id, words);
    }

    static bool is_cached(int id) {
        // Looks into the chain directly, because fetch_script would load the script it was asked
        // about.
        return std::ranges::count(script_cache[id % 256], id, &ScriptCacheEntry::id) > 0;
    }
};

TEST_F(ScriptLoadingTest, HeadersOfEveryLength) {
    // The shortest header: a negative number of variables counts as none, and without a field for
    // the arguments 999 is reported.
    install_words(1, {4, -3, 2, -1, 0});
    // The string table is stored in bytes from the start of the file but reported in words from
    // the start of the code: (16 - 10) / 2 = 3.
    install_words(2, {10, 3, 2, 0, 16, 2, 0, 0, 77});
    // Format 2 has code words of twice the size: 0, 1 reads as 65536, the table is at (24 - 12) /
    // 4 = 3, and the odd 9 at the end is dropped.
    install_words(3, {12, 3, 2, 2, 24, 0, 2, 0, 0, 1, 0, 0, 9});
    // Code may start at an odd byte, here 11, and a single byte left over is ignored. The table
    // offset of 16 lies beyond the 14 bytes of the file and is reported as 0.
    install(4, {.file = Bytes{11, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 2, 0, 5}});

    const auto expect_file = [](int id, int vars, int args, int string_table, const Words& code) {
        const ScriptFile file = read_script_file(id).value();
        EXPECT_EQ(std::tie(file.vars, file.args, file.string_table, file.code),
                  std::tie(vars, args, string_table, code))
            << id;
    };
    expect_file(1, 0, 999, 0, {2, -1, 0});
    expect_file(2, 3, 2, 3, {2, 0, 0, 77});
    expect_file(3, 3, 2, 3, {2, 65536, 0});
    expect_file(4, 0, 0, 0, {2});
}

TEST_F(ScriptLoadingTest, FilesThatAreRefused) {
    install_words(12, {8, 0, 0, 3});
    install_sized(13, 65537);
    install_sized(14, 65536);
    EXPECT_EQ(fetch_script(12), nullptr);
    EXPECT_EQ(fetch_script(13), nullptr);
    EXPECT_NE(fetch_script(14), nullptr);
    EXPECT_EQ(script_errors(),
              (Errors{"script 12 is in an unsupported format", "Script 13 exceeds maximum size by 1%"}));
}

TEST_F(ScriptLoadingTest, ThePackageComesBeforeTheGameFolder) {
    int vars = 0;
    // Each file is written beside the earlier ones and must win over them, so the list runs from
    // the last place searched to the first.
    for (const std::string& file : {lump_path("9.vxx"), temp_folder + "9.vxx", temp_folder + "9.vxz"}) {
        write_file(file, bytes_from_words(Words{4, ++vars}));
        EXPECT_EQ(read_script_file(9).value().vars, vars);
    }
}

TEST_F(ScriptLoadingTest, EventsGoThroughTheTriggerTable) {
    install(5, game.scripts[5]);
    EXPECT_TRUE(start_event_script(gb::trigger_id(0), "NPC", {10, 3, 99}));
    // The script already runs through its trigger, so naming it by its own number is refused too,
    // without an error.
    EXPECT_EQ(start_script_instance(5, StartAs::Interruption, "NPC"), StartResult::NothingToStart);
    EXPECT_EQ(start_script_instance(gb::trigger_id(1), StartAs::Interruption, "NPC"),
              StartResult::NothingToStart);
    EXPECT_EQ(resolve_trigger(int_max, TriggerKind::Script), int_max);
    set_option(GameOption::ScriptsMayInterruptThemselves, true);
    EXPECT_TRUE(start_event_script(5, "NPC"));

    // The instance started last is on top and runs first. The one with arguments then writes 10 -
    // 3 = 7; its third argument, 99, is dropped.
    run_scripts();
    EXPECT_EQ(globals[0], 7);
    EXPECT_EQ(script_errors(), Errors{"Script lost is not imported"});
}

TEST_F(ScriptLoadingTest, AStartThatFailsChangesNothing) {
    // The variables of the first two scripts, 2047 + 1, just fit. One more overflows, and the
    // start must then leave the running script and the start count alone.
    install_sized(1, 3, 2047);
    install_sized(2, 3, 1);
    install_sized(5, 3, 1);
    ASSERT_TRUE(start_event_script(1, "map") && start_event_script(2, "map"));
    EXPECT_FALSE(start_event_script(5, "timer"));
    EXPECT_EQ(current_script, 1);
    EXPECT_FALSE(top_script().suspended);
    EXPECT_EQ(fetch_script(5)->times_started, 0);
    clear_interpreter();

    // No variables this time, so the depth of the calls is what runs out: 128 instances each add 1
    // before the next call fails.
    install(5, {.body = {global(0) += 1, call_script(5)}});
    start_event_script(5, "map");
    run_scripts();
    EXPECT_EQ(globals[0], 128);
    EXPECT_EQ(script_errors(), (Errors{"Script heap overflow", "failed to load timer script 5 five",
                                       "interpreter overloaded", "failed to load indirect script 5 five"}));
}

TEST_F(ScriptLoadingTest, AFullCacheDropsTheLeastValuableScripts) {
    for (int id = 1; id <= 361; ++id) install_sized(id, id == 200 ? 64 : 3);
    for (int id = 1; id <= 360; ++id) fetch_script(id);
    start_event_script(1, "map");
    fetch_script(361);

    // The large one goes first, then equals in the order of their chains, newest first: 256, 257, 258, 2...
    EXPECT_EQ(scripts_loaded, 337);
    EXPECT_EQ(script_words_loaded, 337 * 3);
    for (const int id : {200, 256, 257, 2, 267, 11, 268}) EXPECT_FALSE(is_cached(id)) << id;
    for (const int id : {1, 12, 269, 361}) EXPECT_TRUE(is_cached(id)) << id;

    clear_interpreter();
    EXPECT_EQ(scripts_loaded, 0);
}

TEST_F(ScriptLoadingTest, AScriptEvictedByItsOwnCallIsLoadedAgain) {
    install_sized(1, 65536);
    install_sized(2, 65536, 3000);  // evicts, then fails to start
    // Both calls need so much room that the calling script's code is dropped while its sum is half
    // done. The failed call counts as 0, so the answer is still 40 + 2.
    EXPECT_EQ(answer(40 + call_script(1, 7) + call_script(2, 7) + 2), 42);
    EXPECT_EQ(eval_stack.depth, 0);
}

TEST_F(ScriptLoadingTest, AnEvictedScriptThatIsGoneOrChangedStopsTheScripts) {
    for (const bool changed : {false, true}) {
        install_sized(1, 20);
        start_event_script(1, "map");
        evict_scripts(0);
        // The replacement is shorter than the code that was running, so positions held by the
        // script would no longer fit it.
        changed ? install_sized(1, 3) : delete_if_exists(temp_folder + "1.vxz");
        run_scripts();
        EXPECT_FALSE(any_script_running());
    }
    EXPECT_EQ(script_errors(),
              (Errors{"script id 1 does not exist", "Script 1 changed while it was running"}));
}

TEST_F(ScriptLoadingTest, StringTablesAreReadOnlyWithinTheScript) {
    start_event_script(install({table_text("Hello")}), "map");
    EXPECT_EQ(script_table_string(0), "Hello");
    // Only the exact start of the text is accepted here; the extreme offsets must not overflow
    // when added to the table's position.
    for (const int offset : {1, 3, -1000, int_max, int_min})
        EXPECT_EQ(script_table_string(offset), std::nullopt);

    // The newly started script has no table, and must not be given the one of the script beneath
    // it.
    start_event_script(install({}), "map");
    EXPECT_EQ(script_table_string(0), std::nullopt);
}

}  // namespace
}  // namespace mirabolt
