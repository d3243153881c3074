/*
 * Runs the player from its command line to its exit code, inside a sandbox folder. A test shapes
 * `game`, writes it as an archive or a folder, and passes arguments to start(), which returns once
 * the first screen waits for a key. Further keys then lead through browser, game and error
 * screens. The checks look at the window title, the log, the files on disk and the exit code, and
 * many end by making sure that no temporary files, sprites or slices are left.
 */
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "engine/backend/window_options.h"
#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/base/run_folders.h"
#include "engine/base/text.h"
#include "engine/graphics/sprites.h"
#include "gamebuilder/game.h"
#include "gamedata/general.h"
#include "gamedata/lumps.h"
#include "gameloop/command_line.h"
#include "gameloop/player.h"
#include "gameloop/working_folders.h"
#include "slices/slice_tree.h"
#include "support/playthrough.h"
#include "support/sandbox.h"
#include "support/scripted_backend.h"
#include "wiring.h"
#include "world/encounters.h"
#include "world/saved_games.h"

namespace mirabolt {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Seen as the window title while the game browser is up, which is how tests tell the browser from
// a game.
constexpr std::string_view browser_title = "M.I.R.ABO.L.T";

class StartUp : public SandboxTest {
protected:
    StartUp() { wire_hooks(); }
    // Parsing a command line writes to these global options, so they are reset to keep them out of
    // the next test.
    ~StartUp() override { window_options = {}; }

    // Puts the program's own path first, where a command line has it. The list is taken by value,
    // so the caller's stays unchanged.
    int run(Texts arguments) const {
        arguments.insert(arguments.begin(), program);
        return run_player(arguments);
    }

    // Runs until the first screen waits for a key.
    Playthrough start(const Texts& arguments) {
        // The arguments are copied into the lambda because it can outlast the caller's list. The
        // fixture is held by pointer and must outlive the Playthrough.
        return Playthrough([this, arguments] { exit_code = run(arguments); });
    }

    bool left_nothing_behind() const {
        return fs::is_empty(path("temp")) && sprite_sets_in_use() == 0 && slices_in_use() == 0;
    }

    // A default palette has zero in its colours, which is black whatever the page holds.
    static bool screen_is_black() { return backend.palette == Palette{}; }

    gamebuilder::Game game;
    std::string program = path("program/mirabolt");
    // Empty until run_player returns, so a value also proves that the player has ended.
    std::optional<int> exit_code;
};

TEST_F(StartUp, TheCommandLineSetsOptionsAndKeepsTheRest) {
    // Some cases show less obvious rules. "-z a.rpg" has no number, so the word stays a game name.
    // "-other 3" is unknown and takes its number with it. The double blank in "a  b" makes an
    // empty argument, which ends the reading. Zoom 1 brings a border by itself and a later zoom 3
    // removes it. A ninth name is dropped.
    const struct {
        const char* words;
        WindowOptions options;
        const char* positional;
    } cases[] = {
        {"-z 3 a.rpg", {.zoom = 3}, "a.rpg"},
        {"-z a.rpg", {}, "a.rpg"},
        {"--zoom 1 /b 1 /smooth /games/z", {.zoom = 1, .border = true, .smooth = true}, "/games/z"},
        {"-z 3 -z 7 -d 32 -d 16 -b 2", {}, ""},
        {"-z 3x -d 99999999999999999999", {.zoom = 3}, ""},
        {"-z 1 -d 24", {.zoom = 1, .depth = 24, .border = true}, ""},
        {"-b 1 -z 3", {.zoom = 3}, ""},
        {"-other 3 a -W b -z", {}, "a b"},
        {"a  b -z 3", {}, "a"},
        {"1 2 3 4 5 6 7 8 9 -s", {.smooth = true}, "1 2 3 4 5 6 7 8"},
    };
    for (const auto& c : cases) {
        // Back to the defaults, as an option left out of a case would otherwise keep the value of
        // the case before.
        window_options = {};
        const CommandLine line = parse_command_line(split_string(c.words, ' '));
        EXPECT_TRUE(window_options == c.options) << c.words;
        std::string positional;
        for (int n = 1; n <= 9; ++n) positional += line.arg_value(n) + " ";
        EXPECT_EQ(trim_blanks(positional), c.positional) << c.words;
    }

    parse_command_line(Texts{"-f"});
    EXPECT_FALSE(backend.windowed);
    parse_command_line(Texts{"/windowed"});
    EXPECT_TRUE(backend.windowed);
}

TEST_F(StartUp, OptionsAreFixedOnceTheWindowIsOpen) {
    EXPECT_TRUE(gfx_set_option("border", 1));
    window_open = true;
    EXPECT_FALSE(gfx_set_option("zoom", 1));
    window_open = false;
    EXPECT_EQ(window_options.height(), 440);
    // Returns false although the border is gone afterwards, so the result does not tell whether
    // anything changed.
    EXPECT_FALSE(gfx_set_option("border", 0));
    EXPECT_EQ(window_options.border_offset(), 0);
}

TEST_F(StartUp, VersionAndHelpArePrintedAndNothingStarts) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"-v", "a.rpg", "--help"}), 0);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(text.starts_with("MIRABOLT wip 20090625.2754 gfx_backend/music_sdl ")) << text;
    // The end of the version text runs straight into the help, so both options were served, in
    // that order.
    EXPECT_NE(text.find("terms.\r\n-? -help "), text.npos) << text;
    EXPECT_TRUE(text.ends_with("for zoom modes (default off)\r\n")) << text;
    EXPECT_EQ(backend.text_window, "");
    EXPECT_EQ(backend.pages_shown, 0);
    // The log is not even created: printing ends the run before the start-up proper.
    EXPECT_FALSE(file_exists(debug_log_name));
}

TEST_F(StartUp, WithoutAConsoleTheTextGetsAWindow) {
    testing::internal::CaptureStdout();  // which puts standard output back afterwards
    // Captured output is a file and counts as a place to print, as the test above shows. The null
    // device does not, and the text goes to a window instead.
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    ::close(nowhere);
    const int code = run({"-?"});
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(backend.text_window.starts_with("-? -help"));
}

TEST_F(StartUp, APackedGameIsUnpackedPlayedAndSweptAway) {
    game.title = "The Quest";
    game.formation_sets.add({.step = 17});
    // A script gives the archive something to unpack as "1.vx?", looked for below.
    game.add_script({});
    make_folder("my.games");
    game.write_archive("my.games/Quest.RPG");
    // A folder that exists but holds no game, which draws a different complaint from a missing
    // file.
    make_folder("no game");

    testing::internal::CaptureStderr();
    Playthrough play = start({"missing.rpg", "no game", "my.games/Quest.RPG", "unseen.rpg"});
    const Texts complaints = split_string(testing::internal::GetCapturedStderr());
    // Two complaints and the empty piece after the last line break. The search stops at the first
    // game that can be played, so unseen.rpg is not mentioned.
    ASSERT_EQ(complaints.size(), 3U);
    EXPECT_NE(complaints[1].find("no game is not a game"), std::string::npos);

    EXPECT_EQ(backend.title, "The Quest");
    EXPECT_EQ(game_base_path, temp_folder + "playing.tmp/game");
    // The save goes next to the archive, not into the temporary folder that is swept at the end.
    EXPECT_EQ(save_file_path(), path("my.games/Quest.sav"));
    EXPECT_EQ(formation_set_steps[1], 17);
    EXPECT_EQ(list_folder(temp_folder, "1.vx?", EntryKind::File).size(), 1U);
    EXPECT_TRUE(logged("Playing game Quest.RPG (The Quest) 06-25-2009 12:00:00"));

    play.wait(5);
    EXPECT_FALSE(screen_is_black());
    play.press(Key::Esc);
    EXPECT_EQ(exit_code, 0);
    EXPECT_TRUE(screen_is_black());
    EXPECT_TRUE(left_nothing_behind());
    // The log was there during play and is removed when the run ends well.
    EXPECT_FALSE(file_exists(debug_log_name)) << debug_log_text();
}

TEST_F(StartUp, AFolderGameIsPlayedInPlaceAndLosesOnlyScratchFiles) {
    game.general.bits = {gamebuilder::GameBit::SkipTitle, gamebuilder::GameBit::SkipLoadMenu};
    game.write_folder("quest");
    // The lump must be found in capitals too, and the listing compared below shows that it keeps
    // its name.
    fs::rename("quest/archinym.lmp", "quest/ARCHINYM.LMP");
    write_text("quest/notes.txt", "mine");
    // Listed before the scratch files are added, so it holds just what must survive.
    const Texts own_files = list_folder("quest", "*.*", EntryKind::File);

    // Two spellings of one folder, with a closing slash and with a dot. Both must give the same
    // working folder and the same save file next to it.
    for (const std::string& argument : {path("quest") + "/", std::string("quest/.")}) {
        write_text("quest/old.TMP", "");
        write_text("quest/song.bmd", "");
        // Otherwise the second round could pass on the exit code of the first.
        exit_code.reset();
        Playthrough play = start({argument});
        EXPECT_EQ(working_folder, path("quest"));
        EXPECT_EQ(save_file_path(), path("quest.sav"));

        backend.close_requested = true;
        ASSERT_TRUE(play.wait_until_finished(5));
        EXPECT_EQ(exit_code, 0);
        EXPECT_EQ(list_folder("quest", "*.*", EntryKind::File), own_files);
        EXPECT_TRUE(left_nothing_behind());
        EXPECT_FALSE(file_exists(debug_log_name)) << debug_log_text();
    }
}

TEST_F(StartUp, AnUnusableLumpPrefixGivesWayToTheGamesName) {
    // The lumps are stored under "quest", which is also the archive's name in small letters. Each
    // bad line (empty, too long at nine characters, or with path signs) has to fall back to that
    // name, or the lumps would not be found.
    game.prefix = "quest";
    for (const std::string_view line :
         {"", "\r\nquest", "ninechars", "../x", "a\\b", "c:x", "a..b", "QUEST\r\n"}) {
        game.replace_lump("archinym.lmp", {line.begin(), line.end()});
        game.write_archive("Quest.rpg");
        const Playthrough play = start({"Quest.rpg"});
        EXPECT_EQ(game_base_path, temp_folder + "playing.tmp/quest") << line;
    }
}

TEST_F(StartUp, ARenamedProgramPlaysTheGameOfItsName) {
    // A program called Quest plays the Quest.rpg beside it. GAME is the exception: its namesake is
    // there too, yet the browser opens.
    for (const char* name : {"Quest", "GAME"}) {
        program = path("program/") + name + ".bin";
        game.write_archive(path("program/") + name + ".rpg");
        const Playthrough play = start({});
        EXPECT_EQ(backend.title, name == std::string("GAME") ? browser_title : game.title);
    }
}

TEST_F(StartUp, TheBrowserComesBackAfterEachGameUntilEsc) {
    game.title = "A";
    game.write_folder("a.rpgdir");
    game.title = "B";
    game.prefix = "other";
    game.write_archive("b.rpg");

    Playthrough play = start({});
    play.wait(3);
    // End goes to the last entry, which is b.rpg, and Up to the folder before it.
    play.press({Key::End, Key::Up, Key::Enter});
    EXPECT_EQ(backend.title, "A");
    EXPECT_TRUE(game_is_folder);
    play.press(Key::Esc);
    EXPECT_EQ(backend.title, browser_title);

    play.wait(3);
    EXPECT_FALSE(screen_is_black());
    play.press({Key::End, Key::Enter});
    EXPECT_EQ(backend.title, "B");
    EXPECT_FALSE(game_is_folder);
    play.press(Key::Esc);
    // The unpacked files go as soon as the game is left, not just when the player ends.
    EXPECT_TRUE(fs::is_empty(working_folder));

    play.wait(3);
    play.press(Key::Esc);
    EXPECT_EQ(exit_code, 0);
    EXPECT_TRUE(left_nothing_behind());
    // The folder game was played in place, so the sweeping must have spared its files.
    EXPECT_TRUE(file_exists("a.rpgdir/game.gen"));
}

TEST_F(StartUp, ShortGeneralDataAreNotFilledFromTheGameBefore) {
    game.write_archive("b.rpg");
    Playthrough play = start({});
    play.wait(3);
    play.press(Key::Enter);
    // Plays the part of a value left by this game. It must be 0 once the browser is back, or a
    // game with shorter general data would take it over.
    gen.values.back() = 77;
    play.press(Key::Esc);
    EXPECT_EQ(backend.title, browser_title);
    EXPECT_EQ(gen.values.back(), 0);
}

TEST_F(StartUp, EscOnTheErrorScreenCleansUpAndFails) {
    write_text("empty.rpg", "");
    Playthrough play = start({"empty.rpg"});
    // An empty archive unpacks to nothing, and the font is the first thing missed.
    EXPECT_TRUE(logged("fatal error:font missing from " + game_base_path));
    play.press(Key::Esc);
    EXPECT_EQ(exit_code, 1);
    EXPECT_TRUE(left_nothing_behind());
}

TEST_F(StartUp, AnEmptyOrCutShortGameShowsItsErrorAndFails) {
    game.write_archive("whole.rpg");
    const Bytes whole = bytes_of("whole.rpg");
    // From nothing at all, through a few bytes, up to a third of a real archive.
    for (const int length : {0, 1, 20, 200, size_of(whole) / 3}) {
        SCOPED_TRACE(length);
        write_file("cut.rpg", ByteView(whole).first(length));
        // A failed run leaves its log behind, and the check below must not find the error of the
        // round before.
        delete_if_exists(debug_log_name);
        exit_code.reset();
        Playthrough play = start({"cut.rpg"});
        EXPECT_TRUE(logged("fatal error:"));
        EXPECT_FALSE(play.finished());
        EXPECT_FALSE(screen_is_black());
        play.press(Key::Esc);
        EXPECT_EQ(exit_code, 1);
        EXPECT_TRUE(left_nothing_behind());
    }
}

// Cut late, an archive still holds a playable game: the player says it is damaged, and plays on if asked.
TEST_F(StartUp, ALateCutIsReportedAndCanBePlayedThrough) {
    game.write_archive("whole.rpg");
    const Bytes whole = bytes_of("whole.rpg");
    // One byte short, so the loss is at the very end.
    write_file("cut.rpg", ByteView(whole).first(size_of(whole) - 1));
    {
        // Lives in a block of its own so that this run is over before its log is deleted and the
        // next one starts.
        Playthrough play = start({"cut.rpg"});
        EXPECT_TRUE(logged("fatal error:cut.rpg is damaged: some of it is lost"));
        EXPECT_FALSE(screen_is_black());
        // Space goes on past the error where Esc would end the player.
        play.press(Key::Space);
        EXPECT_FALSE(play.finished());
    }
    // Without this, the old complaint would still be found and blamed on the whole archive.
    delete_if_exists(debug_log_name);
    Playthrough whole_game = start({"whole.rpg"});
    EXPECT_FALSE(logged("is damaged"));
}

TEST_F(StartUp, AFolderWithoutGeneralDataIsNotUpgraded) {
    game.remove_lump(".gen");
    game.write_folder("quest");
    Playthrough play = start({"quest"});
    EXPECT_TRUE(logged("fatal error:general data missing from " + path("quest/game")));
    // Even when told to go on, the player must not create general data or touch the folder's other
    // lumps.
    play.press(Key::Space);
    EXPECT_FALSE(file_exists("quest/game.gen"));
    EXPECT_EQ(bytes_of("quest/game.say"), game.lump(".say"));
}

TEST_F(StartUp, OnlyAGameOfAnUnknownFormatGetsAWarning) {
    // Format 7 is known, so the first Esc ends the game. With 8 that key is spent on the warning
    // and the second one ends it.
    for (const int version : {7, 8}) {
        game.general.format_version = version;
        game.write_archive("quest.rpg");
        Playthrough play = start({"quest.rpg"});
        play.press(Key::Esc);
        EXPECT_EQ(play.finished(), version == 7) << "the warning takes a key of its own";
        play.press(Key::Esc);
        EXPECT_TRUE(play.finished());
    }
}

}  // namespace
}  // namespace mirabolt
