/*
 * Runs the file, debug log, record and lump archive code on real files in a sandbox folder and
 * compares the exact bytes and listings left behind. Much of the proof lies in what stays
 * untouched after a refusal: old contents, link targets, array elements, neighbouring folders.
 * Reasons for a refusal are looked up in the debug log, which is itself a file under test. The
 * random seed, the file size limit and the environment belong to the whole process, so tests set
 * them just before use, and the limit and the variables are put back.
 */
#include <array>
#include <csignal>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/debug_log.h"
#include "engine/base/file_system.h"
#include "engine/base/lump_archive.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/base/records.h"
#include "engine/base/run_folders.h"
#include "support/sandbox.h"

namespace mirabolt {
namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

using Files = SandboxTest;

TEST_F(Files, OnlyRegularFilesOpen) {
    // Opening a pipe for reading normally blocks until a writer appears, so a check that simply
    // opened it would hang here.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    for (const char* name : {"pipe", "temp", "/dev/zero", "missing", ""})
        EXPECT_FALSE(file_exists(name)) << name;
    EXPECT_FALSE(file_writable("temp"));
    EXPECT_FALSE(file_writable("missing/file"));
    // The probe creates the file when it is absent, as the next check shows.
    EXPECT_TRUE(file_writable("new"));
    EXPECT_TRUE(file_exists("new"));
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(Files, ALinkIsReadButNeverWrittenThrough) {
    write_text("private", "mine");
    ASSERT_EQ(::symlink("../private", "temp/lump"), 0);
    // This link dangles: writing through it would create planted in the sandbox folder, outside
    // temp.
    ASSERT_EQ(::symlink("../planted", "temp/screenshot"), 0);
    EXPECT_EQ(text_of("temp/lump"), "mine");

    for (const File::Mode mode : {File::Mode::Update, File::Mode::Rewrite, File::Mode::Append}) {
        for (const char* link : {"temp/lump", "temp/screenshot"}) EXPECT_FALSE(File(link, mode)) << link;
    }
    // The replacement takes the place of the link itself, so the file it pointed to keeps its
    // text.
    EXPECT_TRUE(replace_file("temp/lump", as_bytes("upgraded")));
    EXPECT_EQ(text_of("private"), "mine");
    EXPECT_FALSE(file_exists("planted"));
}

TEST_F(Files, ListingsIgnoreCase) {
    for (const char* name : {"temp/B.RPG", "temp/a.rpg", "temp/.hidden.rpg", "temp/plain"}) touch_file(name);
    make_folder("temp/folder.rpg");
    // Case is ignored when matching but not when sorting: B comes before a by character code.
    EXPECT_EQ(list_folder("temp", "*.rpg", EntryKind::File, HiddenNames::Skip), (Names{"B.RPG", "a.rpg"}));
    find_files("temp/*.*", EntryKind::File, "list");
    // The pattern *.* also accepts plain, which has no dot, and this call includes hidden names.
    EXPECT_EQ(text_of("list"), ".hidden.rpg\r\nB.RPG\r\na.rpg\r\nplain\r\n");
    find_files("temp/*.*", EntryKind::Folder, "list");
    EXPECT_EQ(text_of("list"), "folder.rpg\r\n");
}

TEST_F(Files, AReplacementThatCannotBeWrittenLeavesTheOldFile) {
    write_text("temp/save", "old");
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops. A lowered hard limit could not be raised again without
    // privileges.
    const rlimit small{100, limit.rlim_max};
    // By default this signal ends the process; ignored, it lets the oversized write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool replaced = replace_file("temp/save", Bytes(1000));
    ::setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(text_of("temp/save"), "old");
    // The half-written replacement must not be left lying beside the old file.
    EXPECT_EQ(list_folder("temp", "*", EntryKind::File), Names{"save"});
    EXPECT_TRUE(replace_file("temp/save", as_bytes("new")));
    EXPECT_EQ(text_of("temp/save"), "new");
}

TEST_F(Files, TheTemporaryFolderIsNewAndPrivate) {
    const DateTime now{2009, 12, 25, 13, 45, 1};
    seed_random(5);
    const std::string first = choose_temp_folder(now);
    // The same seed and time would lead to the same name again, so the second call has to notice
    // that the folder exists and choose another.
    seed_random(5);
    const std::string second = choose_temp_folder(now);
    EXPECT_TRUE(first.starts_with(path("temp/mirabolt20091225134501.")) && first.ends_with(".tmp/")) << first;
    EXPECT_NE(first, second);
    struct stat info {};
    ASSERT_EQ(::stat(second.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U);
}

// Sets an environment variable for one scope; nullptr unsets it.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may stop being valid once the
        // variable is changed. An unset variable stays distinct from an empty one, so the
        // destructor can unset it again.
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    ~Environment() { set(old_ ? old_->c_str() : nullptr); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    void set(const char* value) const {
        if (value != nullptr)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(Files, TheTemporaryFolderLiesUnderTheFirstUsableOfTempTmpTheSystemsAndTheProgramsFolder) {
    for (const char* folder : {"user", "system"}) make_folder(folder);
    struct Case {
        const char* temp;
        const char* tmp;
        const char* system;
        std::string base;
    };
    const std::string temp = path("temp"), user = path("user"), system = path("system");
    // An empty variable counts as unset and a folder that does not exist is passed over, each time
    // falling to the next candidate and at last to program_folder.
    const Case cases[] = {
        {temp.c_str(), user.c_str(), system.c_str(), temp}, {nullptr, user.c_str(), system.c_str(), user},
        {"", user.c_str(), system.c_str(), user},           {"missing", user.c_str(), system.c_str(), user},
        {nullptr, nullptr, system.c_str(), system},         {"missing", "missing", system.c_str(), system},
        {"missing", "missing", "missing", program_folder},
    };
    for (const Case& c : cases) {
        // These live for one pass of the loop, so every case starts from the real environment.
        const Environment temp_variable("TEMP", c.temp), tmp_variable("TMP", c.tmp),
            system_variable("TMPDIR", c.system);
        const std::string folder = choose_temp_folder(DateTime{2009, 12, 25, 13, 45, 1});
        EXPECT_TRUE(folder.starts_with(path_join(c.base, "mirabolt20091225134501.")))
            << folder << " from TEMP " << (c.temp ? c.temp : "unset") << ", TMP "
            << (c.tmp ? c.tmp : "unset");
        EXPECT_TRUE(dir_exists(folder)) << folder;
    }
}

using DebugLog = SandboxTest;

TEST_F(DebugLog, IsKeptOnlyWhenAProblemWasReported) {
    debug_note("version");
    close_debug_log();
    EXPECT_FALSE(file_exists("g_debug.txt"));
    // The earlier note went with the discarded log, so the new file holds this line alone.
    debug("problem {}", 7);
    close_debug_log();
    EXPECT_EQ(text_of("g_debug.txt"), "problem 7\r\n");
}

TEST_F(DebugLog, StopsGrowingPastItsCap) {
    write_text("g_debug.txt", std::string(2097152, '.'));
    for (const char* line : {"last", "dropped", "dropped"}) debug(line);
    // The file already stands at the cap of 2 MiB. One more line is written, then the notice,
    // once, and later lines are dropped.
    EXPECT_EQ(debug_log_text().substr(2097152),
              "last\r\ntoo much debug() output, not printing any more messages\r\n");
}

TEST_F(DebugLog, TheArchiveKeepsTheNewestWholeLines) {
    const auto lines = [](int count, char c) {
        std::string text;
        for (int i = 0; i < count; ++i) text += std::string(98, c) + "\r\n";
        return text;
    };
    const std::string separator = "\r\n \\....----~~~~````\\\r\n";
    write_text("g_debug_archive.txt", lines(2000, 'a'));
    write_text("g_debug.txt", lines(1000, 'b'));
    archive_debug_log();
    // Lines are 100 bytes and the separator 23, so this makes 131,023 bytes. One more line would
    // make 131,123 and pass the limit, and a line that fits only in part is dropped whole.
    EXPECT_TRUE(text_of("g_debug_archive.txt") == lines(310, 'a') + separator + lines(1000, 'b'));
    EXPECT_FALSE(file_exists("g_debug.txt"));

    write_text("g_debug.txt", lines(3000, 'c'));
    archive_debug_log();
    // The new log alone passes the limit, so nothing older survives, though the separator still
    // comes first.
    EXPECT_TRUE(text_of("g_debug_archive.txt") == separator + lines(1310, 'c'));
}

using Records = SandboxTest;

TEST_F(Records, BitsRunOnAcrossWordsButNotOutOfTheArray) {
    Words bits(3);
    // Words carry 16 bits each: bit 37 is bit 5 of word 2, value 32. Bit 17 from word 2 would fall
    // in word 3, past the upper bound.
    setbit(bits, 0, 37, true);
    EXPECT_EQ(bits, (Words{0, 0, 32}));
    EXPECT_TRUE(readbit(bits, 2, 5));
    setbit(bits, 2, 17, -5);
    EXPECT_TRUE(logged("setbit overflow: ub 2, w 2, b 17, v -5"));
    EXPECT_FALSE(readbit(bits, 0, -1));
    EXPECT_TRUE(logged("readbit overflow: ub 2, w 0, b -1"));
}

TEST_F(Records, OnlyAWholeRecordIsRead) {
    // Record 1 of two words starts at byte 4, and the gap before it is zeros. Words are stored low
    // byte first and cut to 16 bits, so 0x12345 comes back as 0x2345.
    ASSERT_TRUE(storerecord_file(Words{-1, 0x12345}, "data", 2, 1));
    EXPECT_EQ(bytes_of("data"), (Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0x45, 0x23}));

    Words words{7, 7, 7};
    EXPECT_FALSE(loadrecord_file(words, "data", 3, 1));
    EXPECT_EQ(words, (Words{7, 7, 7}));
    EXPECT_TRUE(loadrecord_file(words, "data", 2, 1));
    EXPECT_EQ(words, (Words{-1, 0x2345, 7}));
    // A short record leaves the array alone, but a missing file zeroes the words asked for; the
    // third keeps its 7.
    EXPECT_FALSE(loadrecord_file(words, "none", 2, 4));
    EXPECT_EQ(words, (Words{0, 0, 7}));
    EXPECT_TRUE(logged("File not found loading record 4 from none"));
}

TEST_F(Records, ArrayDumpsOfAnyLengthComeBack) {
    save_array_dump("dump", Words{-1, 2, 0x304}, 5);
    // The count 5 is stored low byte first, and being odd it cuts the last word, 0x304, to its low
    // byte.
    EXPECT_EQ(bytes_of("dump"), (Bytes{0xFD, 0x99, 0x99, 0, 0, 5, 0, 0xFF, 0xFF, 2, 0, 4}));

    // The larger dumps are 40,000 and 80,000 bytes, beyond what a signed and an unsigned 16-bit
    // length can hold.
    for (const int count : {3, 20000, 40000}) {
        Words words(count, -2);
        words.back() = 9;
        save_array_dump("dump", words, 2 * count);
        Words loaded(count);
        ASSERT_TRUE(load_array_dump("dump", loaded, "bad dump"));
        EXPECT_TRUE(loaded == words) << count;
    }
    EXPECT_EQ(debug_log_text(), "");
    EXPECT_FALSE(load_array_dump("none", {}, "no dump"));
    EXPECT_TRUE(logged("fatal error:no dump"));
}

TEST_F(Records, StringsFillTheirSlots) {
    File file("strings", File::Mode::Update);
    write_counted_string16(file, 3, "hello");
    write_counted_string8(file, 4, "hi");
    file.flush();
    EXPECT_EQ(text_of("strings"), "\3\0h\0e\0l\0\2\0hi\0\0"s);
    // Positions count from 1 here: the first string takes bytes 0 to 7, so the second length is at
    // position 9.
    EXPECT_EQ(read_word_at(file, 9), 2);
    file.seek(0);
    EXPECT_EQ(read_counted_string16(file, 3), "hel");
    EXPECT_EQ(read_counted_string8(file, 4), "hi");
    // A negative number of slots is none: only the length word is read.
    file.seek(0);
    EXPECT_EQ(read_counted_string16(file, -1), "");
    EXPECT_EQ(file.position(), 2);

    Words packed{0x7777, 0x7777};
    string_to_packed("\x80z", packed, 1);
    // Writing starts at byte 1, so the low 0x77 of the first word survives: 0x8077 is -0x7F89 as a
    // signed word. A zero byte follows the z.
    EXPECT_EQ(packed, (Words{-0x7F89, 'z'}));
    std::string text(2, ' ');
    packed_to_string(packed, 1, text);
    EXPECT_EQ(text, "\x80z");
}

using LumpArchives = SandboxTest;

TEST_F(LumpArchives, PackAndUnpackWithTheHighHalfOfTheLengthFirst) {
    const std::string big(66306, 'x');
    write_text("big.dat", big);
    write_text("small.txt", "hi");
    write_text("list", "big.dat\r\nmissing\r\nmuchtoolong.txt\r\nsmall.txt\r\n");
    lump_pack_files("list", "game.rpg", "");
    // 66306 is 0x10302: the high word 1 is stored as 1 0, then the low word 0x0302 as 2 3. The
    // missing file is skipped.
    EXPECT_TRUE(text_of("game.rpg") == "BIG.DAT\0\1\0\2\3"s + big + "SMALL.TXT\0\0\0\2\0hi"s);
    EXPECT_TRUE(logged("name too long: muchtoolong.txt\r\n name = muchtoolong, ext = .txt"));

    EXPECT_TRUE(lump_exists("game.rpg", "Small.txt"));
    EXPECT_FALSE(lump_exists("game.rpg", "small"));
    unlump_matching("game.rpg", "*.TXT", "temp");
    EXPECT_EQ(list_folder("temp", "*", EntryKind::File), Names{"small.txt"});
    unlump_all("game.rpg", "temp");
    EXPECT_TRUE(text_of("temp/big.dat") == big);
}

TEST_F(LumpArchives, AllOfALargeGameIsUnpackedAndTheLaterTwinCounts) {
    std::string archive;
    for (const char* pass : {"a", "b"}) {
        for (int i = 100; i < 600; ++i)
            archive += std::to_string(i) + "\0\0\0\4\0"s + pass + std::to_string(i);
    }
    write_text("game.rpg", archive);
    unlump_all("game.rpg", "temp");
    for (int i = 100; i < 600; ++i) ASSERT_EQ(text_of("temp/" + std::to_string(i)), "b" + std::to_string(i));
}

TEST_F(LumpArchives, DamageEndsTheUnpackingAndNothingEscapes) {
    // Each damaged lump sits between OK and NO, so ok is unpacked and no never appears. The last
    // two archives are 8 + 6 + 8 = 22 bytes, the size quoted. A \r in the expected text marks
    // where the logged name must end.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(51, 'n') + "\0\0\0\0\0"s, "corrupt lump file: lump name too long"},
        {"../OUT\0\0\0\0\0"s, "unsafe lump name ../out"},
        {"a\\b\0\0\0\0\0"s, "unsafe lump name a\\b"},
        {"..\0\0\0\0\0"s, "unsafe lump name ..\r"},
        {"c:d\0\0\0\0\0"s, "unsafe lump name c:d"},
        {"\0\0\0\0\0"s, "unsafe lump name \r"},
        {"a\0\xFF\xFF\xFF\xFF"s, "corrupt lump size-1 exceeds source size22"},
        {"a\0\0\0\x0A\0"s, "corrupt lump size10 exceeds source size22"},
    };
    for (const auto& [damage, message] : cases) {
        write_text("game.rpg", "OK\0\0\0\1\0!"s + damage + "NO\0\0\0\1\0!"s);
        unlump_all("game.rpg", "temp");
        EXPECT_TRUE(logged(message));
        EXPECT_EQ(list_folder("temp", "*", EntryKind::File), Names{"ok"}) << message;
        delete_if_exists("temp/ok");
    }
    EXPECT_FALSE(file_exists("out"));
}

}  // namespace
}  // namespace mirabolt
