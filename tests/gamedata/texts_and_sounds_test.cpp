// Global texts, text utilities, and the files of songs and sound effects.

#include <sys/stat.h>

#include "engine/audio/audio.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/base/run_folders.h"
#include "engine/base/text.h"
#include "gamedata/audio_files.h"
#include "gamedata/global_texts.h"
#include "gamedata/text_utilities.h"
#include "support/game_test.h"

namespace mirabolt {
namespace {

using TextsTest = GameTest;
using AudioFilesTest = GameTest;

TEST_F(TextsTest, GlobalTextsRunOnAreCutAndFallBack) {
    game.global_texts = {{32, "Shiny pebbles"}, {35, "Enough"}};
    open();
    EXPECT_EQ(global_text(texts::done), "Enough");
    // The text has 13 characters; texts::money cuts it at 10, while a limit of 255 returns it
    // whole.
    EXPECT_EQ(global_text(texts::money), "Shiny pebb");
    EXPECT_EQ(global_text(32, "", 255), "Shiny pebbles");
    EXPECT_EQ(global_text(texts::hp), "");
    EXPECT_EQ(global_text(texts::autosort), "AUTOSORT");
    for (const int index : {-1, int_min, int_max}) EXPECT_EQ(global_text(index, "none", 10), "none");

    // The first byte promises three characters but only two follow. The lump also ends before the
    // HP text, which now falls back to its default instead of reading as blank.
    game.replace_lump(".stt", {3, 'a', 'b'});
    open();
    EXPECT_EQ(global_text(texts::hp), "HP");
    EXPECT_EQ(global_text(0, "", 2), "ab");
}

TEST_F(TextsTest, FormatsAndParses) {
    // Capitals give the parts of a clock, 01:02:05, and small letters the totals, such as 62
    // minutes or 3725 seconds. The unknown %q and the lone % at the end vanish.
    EXPECT_EQ(format_seconds(3725, "%H:%M:%S %h %m %s 5%% %q%"), "01:02:05 1 62 3725 5% ");
    // Hours wrap at 60; wrapping at 24 would leave 12.
    EXPECT_EQ(format_seconds(60 * 3600, "%H"), "00");
    EXPECT_EQ(pad_text("abcdef", "-", 4) + pad_text("ab", "-", 4) + pad_text("x", "", 4), "abcdab--x");
    EXPECT_EQ(number_or_text(-1, "none") + number_or_text(-2, "none"), "none-2");

    // Malformed text yields the fallback 7, but a bare minus counts as 0 and an overflowing number
    // stops at int_max.
    const std::pair<const char*, int> numbers[] = {
        {" -42", -42}, {"4 2", 7}, {"4 ", 7}, {"", 7}, {"-", 0}, {"+1", 7}, {"99999999999", int_max}};
    for (const auto& [text, number] : numbers) EXPECT_EQ(text_to_int(text, 7), number) << text;

    EXPECT_TRUE(check_arg_range(2, 0, 2, "edge x", "edge"));
    EXPECT_FALSE(check_arg_range(3, 0, 2, "edge x", "edge"));
    EXPECT_EQ(debug_log_text(), "edge x: invalid edge 3\r\n");
}

TEST_F(TextsTest, BackslashCodesRoundTrip) {
    std::string all;
    for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
    EXPECT_EQ(decode_backslash_codes(escape_backslash_codes(all)), all);
    EXPECT_EQ(escape_backslash_codes("a\\\n\x01\xFF"), R"(a\\\n\001\255)");
    EXPECT_EQ(debug_log_text(), "");

    // The unknown \q stays as written. \256 exceeds a byte, \1x breaks off at a non-digit and \0
    // at the end of the string, so these three are dropped.
    EXPECT_EQ(decode_backslash_codes(R"(\q\256a\1xb\0)"), R"(\qab)");
    EXPECT_TRUE(logged(R"(Bogus backslash ascii code in string "\q\256a\1xb\0")"));
    EXPECT_TRUE(logged("exited while parsing a backslash code (mode=2)"));
}

TEST_F(AudioFilesTest, ThePreferredFormatIsPlayed) {
    for (const char* name : {"sfx3.wav", "SFX3.OGG", "song1.mid", "song1.xm", ".1", ".2"}) {
        game.replace_lump(name, {0});
    }
    open();
    EXPECT_EQ(to_lower(path_filename(sound_effect_file_hook(3))), "sfx3.ogg");
    EXPECT_EQ(find_sfx_file(4), "");
    EXPECT_EQ(path_filename(find_song_file(2)), "game.2");
    play_song_file(1);
    play_song_file(5);
    // Song 1 exists in three formats, of which .xm wins; song 5 has no file and never reaches the
    // backend.
    EXPECT_EQ(backend.songs, std::vector<std::string>{"song1.xm"});
}

TEST_F(AudioFilesTest, ConvertersGetTheirFileNamesUntouched) {
    make_folder("support");
    // The script copies its third argument to its second, less the wave: prefix, so arguments out
    // of place would break the conversion.
    write_text("support/madplay.exe", "#!/bin/sh\ncp \"$3\" \"${2#wave:}\"\n");
    write_text("oggenc2", "#!/bin/sh\n{ cat \"$5\"; echo \" at $2\"; } > \"$4\"\n");
    for (const char* program : {"support/madplay.exe", "oggenc2"}) chmod(program, 0700);
    // A shell that parsed this name would run touch and create the file injected; the leading dash
    // could also pass for an option.
    const std::string name = "-\"; touch injected; \"$(touch injected)";
    write_text(name, "music");

    EXPECT_TRUE(can_decode_mp3());
    EXPECT_TRUE(convert_mp3_to_ogg(name, name + ".ogg", 4));
    EXPECT_EQ(text_of(name + ".ogg"), "music at 4\n");
    EXPECT_FALSE(file_exists("injected"));
    EXPECT_TRUE(list_folder(temp_folder, "*.wav", EntryKind::File).empty());

    EXPECT_FALSE(convert_mp3_to_ogg("absent.mp3", "out.ogg", 4));
    EXPECT_TRUE(logged("mp3_to_wav: absent.mp3 does not exist"));
}

}  // namespace
}  // namespace mirabolt
