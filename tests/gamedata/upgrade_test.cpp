/*
 * Ages a generated game to an old version or spoils one detail of it, writes it to a folder, lets
 * rpgfix upgrade it and checks the files on disk. A test edits the game in memory, make_old or
 * leave_undone sets what is outstanding, and upgrade() writes and opens the folder. Tests that
 * tamper with the folder in between call write_game() and upgrade_written_game() themselves,
 * because writing again would undo the tampering. Many compare the whole folder, so stray files
 * and unintended changes show up too.
 */
#include "gamedata/upgrade.h"

#include <filesystem>

#include <unistd.h>

#include "engine/base/debug_log.h"
#include "engine/base/file_system.h"
#include "engine/base/records.h"
#include "engine/base/run_folders.h"
#include "engine/graphics/ui_colors.h"
#include "gamebuilder/old_formats.h"
#include "gamedata/general.h"
#include "gamedata/menu_records.h"
#include "gamedata/names.h"
#include "gamedata/palettes.h"
#include "gamedata/upgrade_console.h"
#include "support/game_test.h"

namespace mirabolt {
namespace {

Bytes words(const Words& values) {
    return bytes_from_words(values);
}

Bytes dump(const Words& values) {
    return array_dump_bytes(values, 2 * size_of(values));
}

class UpgradeTest : public GameTest {
protected:
    void make_old(int version) { gb::make_old(game, version); }

    // Twelve bits stand for twelve fixes, and a set bit means done. Leaving out fix 3 stores
    // 0x0FF7, so only that one runs.
    void leave_undone(int fix) { game.replace_lump("fixbits.bin", words({0x0FFF & ~(1 << fix)})); }

    void upgrade() {
        write_game();
        upgrade_written_game();
    }

    // Opens the folder as it stands, so a test can open it twice. The paths must be set before the
    // general data is loaded from them, and rpgfix comes last.
    void upgrade_written_game() {
        working_folder = game_folder();
        game_base_path = working_folder + "/game";
        forget_lump_names();
        load_general_data();
        rpgfix(font);
    }

    // A folder in the place of a lump's draft makes its rewriting fail, whoever runs the test.
    void block_writing(const std::string& name) { make_folder(file(name + ".new.tmp")); }
    void allow_writing(const std::string& name) { remove_folder(file(name + ".new.tmp")); }

    std::string file(const std::string& name) const { return game_folder() + "/" + name; }
    Bytes lump(const std::string& name) const { return bytes_of(file(name)); }
    int word(const std::string& name, int index) const { return word_at(lump(name), 2 * index); }
    // Seven bytes precede the words, so word 95 starts at byte 7 + 190 = 197.
    int general_word(int index) const { return word_at(lump("game.gen"), 7 + 2 * index); }

    gb::Lumps lumps_on_disk() const {
        gb::Lumps lumps;
        for (const std::string& name : list_folder(game_folder(), "*.*", EntryKind::File))
            lumps[name] = lump(name);
        return lumps;
    }

    // Names the lumps that differ, where comparing the two would print them whole.
    std::string changed_since(const gb::Lumps& before) const {
        gb::Lumps now = lumps_on_disk();
        std::string names;
        for (const auto& [name, bytes] : before) {
            // contains() is asked first because now[name] would insert an empty lump for a missing
            // file.
            if (!now.contains(name) || now[name] != bytes) names += name + " ";
            now.erase(name);
        }
        for (const auto& [name, bytes] : now) names += name + " ";
        return names;
    }

    FontData font{};
};

TEST_F(UpgradeTest, ACurrentGameIsLeftAloneAndShowsNoConsole) {
    game.general.words[499] = 1234;
    upgrade();
    EXPECT_EQ(changed_since(game.lumps()), "");
    EXPECT_EQ(backend.pages_shown, 0);
    EXPECT_EQ(debug_log_text(), "");
}

class UpgradeFromVersion : public UpgradeTest, public testing::WithParamInterface<int> {};

TEST_P(UpgradeFromVersion, ReachesVersion7AndASecondOpeningChangesNothing) {
    const int version = GetParam();
    game.text_boxes[1].text = "Still here";
    game.maps[1].foot_offset = -4;
    game.shops[0].wares[1].price = 77;
    make_old(version);
    upgrade();

    EXPECT_EQ(general_word(95), 7);
    // General word 39 holds the last text box number: versions up to 2 end up with boxes 0 to 999,
    // later ones keep their two.
    EXPECT_EQ(general_word(39), version <= 2 ? 999 : 1);
    EXPECT_EQ(lump("binsize.bin"), words({122, 84, 32, 34, 50, 48, 64, 126, 410}));
    EXPECT_EQ(lump("fixbits.bin"), words({0x0FFF}));
    EXPECT_EQ(text_of(file("archinym.lmp")), "game\r\nMIRABOLT wip 20090625 backend/sdl(previous)\r\n");
    EXPECT_EQ(text_of(file("game.say")).substr(410, 10), "Still here");
    EXPECT_EQ(size_of(lump("game.say")), 410 * (general_word(39) + 1));
    EXPECT_EQ(size_of(lump("attack.bin")), 122 * (general_word(34) + 1));
    // Offsets are counted in words here: a map record of 50 bytes makes 25, and a ware of 84 bytes
    // makes 42 in the next check.
    EXPECT_EQ(word("game.map", 25 + 11), -4);
    EXPECT_EQ(word("game.stf", 42 + 24), 77);
    EXPECT_EQ(word("game.pal", 0), 4444);
    EXPECT_EQ(loadpalette(0)[255].hex(), 0x070707);
    EXPECT_EQ(size_of(lump("palettes.bin")), 4 + 768);
    EXPECT_EQ(LoadUIColors(0).values, old_default_ui_colors().values);
    EXPECT_TRUE(load_menu_def(0).items[8].opens(SpecialScreen::Volume));
    EXPECT_EQ(general_word(81), 8);

    const char* const announcements[] = {"Ancient Pre-1999 format (1)", "June 18 1999 format (2)",
                                         "July 8 1999 format (3)",      "Sept 15 2000 format (4)",
                                         "March 31 2001 format (5)",    "Tamberlyn format (6)"};
    // The steps run from the game's own version onwards: a version 4 game announces steps 4 and 5
    // and none before.
    for (int step = 0; step < 6; ++step)
        EXPECT_EQ(bool(logged(announcements[step])), step >= version) << step;
    EXPECT_TRUE(debug_log_text().starts_with("rpgfix:Auto-Updating obsolete RPG file"));
    close_debug_log();
    EXPECT_EQ(debug_log_text(), "") << "progress is no reason to keep the log";

    const gb::Lumps upgraded = lumps_on_disk();
    upgrade_written_game();
    EXPECT_EQ(changed_since(upgraded), "");
    EXPECT_EQ(debug_log_text(), "");
}

// Range leaves out its end, so this runs for versions 0 to 6.
INSTANTIATE_TEST_SUITE_P(All, UpgradeFromVersion, testing::Range(0, 7));

TEST_F(UpgradeTest, TheOldestTextBoxesLoseTheirNewerFieldsAndNothingElse) {
    make_old(0);
    game.replace_lump(".say", Bytes(400 * 1000, 0xFF));
    upgrade();

    // Every input byte was 0xFF, so a zero marks what the upgrade clears or adds. Bytes 331 to 342
    // are cleared and 348 keeps only its upper four bits. The old record ends at byte 400, so the
    // -1 at 404 is newly supplied.
    Bytes expected(410, 0);
    std::fill_n(expected.begin(), 331, 0xFF);
    std::fill_n(expected.begin() + 343, 5, 0xFF);
    expected[348] = 0xF0;
    expected[366] = 0xFF;
    put_word(expected, 404, -1);
    for (const int box : {0, 1, 999}) EXPECT_EQ(read_file_range(file("game.say"), 410 * box, 410), expected);
}

TEST_F(UpgradeTest, Version1GetsDoorRecordsTheFontAndTileAnimations) {
    // Both layers use tile 158, but only the one in layer 0 becomes 206. Its position is 14 * 20 +
    // 19 = 299, the last tile, found at byte 11 + 299 of the lump.
    game.maps[1].layers[0].at(19, 14) = 158;
    game.maps[1].layers[1].at(0, 0) = 158;
    game.font = {};
    make_old(1);
    Words doors(6000);
    doors[19 * 300 + 299] = 5;
    game.replace_lump(".dor", dump(doors));
    upgrade();

    EXPECT_EQ(lump("game.dox"), words(doors));
    FontData built_in{};
    copy_default_font(built_in);
    EXPECT_EQ(font, built_in);
    EXPECT_EQ(lump("game.fnt"), array_dump_bytes(built_in, 2048));
    EXPECT_EQ(read_file_range(file("game.tap"), 14 * 80 + 40, 40),
              words({112, 0, 5, 3, 5, 4, 0, 0, 0, 0, 0, 3, 1, 3, 1, 0, 0, 0, 0, 0}));
    Bytes tiles = game.lump(".t01");
    tiles[11 + 299] = 206;
    EXPECT_EQ(lump("game.t01"), tiles);
}

TEST_F(UpgradeTest, WithoutOldDoorsNoneAreMadeUp) {
    game.add_door({0, 1, 2}, {0, 3, 4});
    make_old(1);
    upgrade();
    Bytes expected = game.lump(".dox");
    // The door already stored stays, and the lump comes to 20 maps of 600 bytes, with zeros
    // filling the growth.
    expected.resize(20 * 600);
    EXPECT_EQ(lump("game.dox"), expected);
}

TEST_F(UpgradeTest, Versions3To5ClearWhatLaterEditorsUse) {
    // A word of -1 has all 16 bits set, so the result shows which bits survive: word 20 loses bit
    // 2, word 21 keeps its low five and word 23 keeps only bit 11.
    game.attacks[0].words = {{18, 9}, {20, -1}, {21, -1}, {22, -1}, {23, -1}};
    game.attacks[1].words = {{18, 9}};
    game.enemies[0].words = {{16, 1}, {17, 1}, {52, 1}, {53, 1}};
    game.formations[0].words = {{33, 1}, {34, 1}, {35, 1}, {36, 1}};
    game.general.words[101] = 0x1E0;
    make_old(3);
    upgrade();

    EXPECT_EQ(read_file_range(file("game.dt6"), 36, 12), words({1, 0, 0xFFFB, 0x001F, 0, 0x0800}));
    EXPECT_EQ(word("game.dt6", 40 + 18), 0);
    EXPECT_EQ(general_word(101), 0x120);
    Words palettes{4444, 2};
    palettes.resize(4 * 8);
    palettes.back() = 0x0102;
    EXPECT_EQ(lump("game.pal"), words(palettes));
    // Words 34 and 35 are cleared; their neighbours 33 and 36 were set to catch a clearing that
    // reaches too far. Enemy words 16 and 53 serve the same purpose below.
    EXPECT_EQ(read_file_range(file("game.for"), 66, 8), words({1, 0, 0, 1}));
    EXPECT_EQ((Words{word("game.dt1", 16), word("game.dt1", 17), word("game.dt1", 52), word("game.dt1", 53)}),
              (Words{1, 0, 0, 1}));
}

TEST_F(UpgradeTest, QuittingAtAMissingLumpKeepsTheStepsAlreadyTaken) {
    make_old(3);
    game.remove_lump(".pal");
    Playthrough play([&] { upgrade(); });
    EXPECT_TRUE(logged("16-color palletes missing from"));
    play.press(Key::Esc);
    ASSERT_TRUE(play.wait_until_finished());
    EXPECT_TRUE(play.exit());
    // The step from 3 to 4 was finished before the prompt and its version number is already on
    // disk, so a later opening can go on from there.
    EXPECT_EQ(general_word(95), 4);
}

TEST_F(UpgradeTest, SongNamesComeFromTheOldList) {
    make_old(6);
    // A blank line still counts as a song, so song 2 has no name and the long one is song 3, cut
    // at 30 characters. Quotes keep the comma inside the first name.
    const std::string_view list =
        "\"One, two\",  three \r\n\r\n\"A name of far more than thirty characters\"\r\n";
    game.replace_lump(".sng", Bytes(list.begin(), list.end()));
    game.replace_lump(".7", {1});
    upgrade();

    EXPECT_EQ(general_word(172), 7);
    EXPECT_EQ(size_of(lump("songdata.bin")), 8 * 32);
    const char* const names[] = {"One, two", "three", "", "A name of far more than thirty", ""};
    for (int song = 0; song < 5; ++song) EXPECT_EQ(song_name(song), names[song]);
}

TEST_F(UpgradeTest, MissingVehiclesAndInterfaceColoursAreSupplied) {
    game.remove_lump(".veh");
    game.general.words[79] = 2;
    gb::write_bytes(program_folder + "/mirabolt.new", gb::archive_of({{"mirabolt.veh", Bytes(240, 7)}}));
    upgrade();

    EXPECT_EQ(lump("game.veh"), Bytes(240, 7));
    EXPECT_EQ(general_word(55), 2);
    EXPECT_FALSE(file_exists(temp_folder + "mirabolt.veh"));
    EXPECT_EQ(LoadUIColors(0).values, gb::plain_ui_colours());
    EXPECT_EQ(LoadUIColors(2).values, old_default_ui_colors().values);
}

TEST_F(UpgradeTest, EachFixChangesItsOwnWordsOnly) {
    using Change = void (*)(gb::Game&);
    struct Case {
        int fix;
        Change before;
        Change after;
    };
    const Case cases[] = {
        {0,
         [](gb::Game& g) {
             g.attacks[1].words = {{92, 1}, {93, -1}, {99, 1}, {100, 1}};
         },
         [](gb::Game& g) {
             g.attacks[1].words = {{92, 1}, {100, 1}};
         }},
        {1, [](gb::Game& g) { g.heroes[1] = {}; },
         [](gb::Game& g) {
             // Hand positions are filled in only while they are blank; the next case sets a single
             // coordinate to 1 and expects no change.
             g.heroes[0].hands = g.heroes[1].hands = {{{24, 0}, {-20, 0}}};
         }},
        {1, [](gb::Game& g) { g.heroes[1].hands[1].y = 1; }, [](gb::Game&) {}},
        {2,
         [](gb::Game& g) {
             using enum gb::DamageMath;
             g.attacks[1] = {.target_stat = gb::Stat::Stun};
             g.attacks[2] = {.damage = OfCurrent, .extra_percent = -1, .target_stat = gb::Stat::Stun};
             g.attacks[3] = {.damage = OfMaximum, .target_stat = gb::Stat::Stun};
             g.attacks[4] = {.target_stat = gb::Stat::Stun, .bits = {gb::AttackBit::Cures}};
         },
         [](gb::Game& g) {
             // Attacks 1 and 2 gain bit 12 of word 65. Attack 3 works by the maximum and attack 4
             // cures, so both stay as they are.
             g.attacks[1].words = g.attacks[2].words = {{65, 0x1000}};
         }},
        {3, [](gb::Game& g) { g.general.words[59] = 3; }, [](gb::Game& g) { g.general.words[59] = 0; }},
        {4,
         [](gb::Game& g) {
             g.enemies[1].words = {{21, 1}, {22, 1}, {23, 1}, {24, 1}};
         },
         [](gb::Game& g) {
             g.enemies[1].words = {{21, 1}, {24, 1}};
         }},
        {5, [](gb::Game& g) { g.general.words[177] = 2; }, [](gb::Game& g) { g.general.words[177] = 3; }},
        {6, [](gb::Game&) {}, [](gb::Game& g) { g.general.words[82] = 254; }},
        {7,
         [](gb::Game& g) {
             // Links 1 and 2 are equally blank, yet only link 2 gets door -1. Links 0 and 3, which
             // carry other values, stay.
             g.maps[1].links = {{0, 0, 0, 5}, {0}, {0}, {0, 3, 1}};
         },
         [](gb::Game& g) { g.maps[1].links[2].door = -1; }},
        {8,
         [](gb::Game& g) {
             g.general.words = {{173, 4}, {174, 5}};
         },
         [](gb::Game& g) {
             // Word 173 is copied to 179 and 181 to 183, word 174 to 180, 184 and 185. The
             // different values, 4 and 5, show which source was taken.
             g.general.words.insert({{179, 4}, {180, 5}, {181, 4}, {182, 4}, {183, 4}, {184, 5}, {185, 5}});
         }},
        {9,
         [](gb::Game& g) {
             g.maps[1].npcs[35].words = g.maps[1].npcs[99].words = {{3, 10}, {14, 1}};
         },
         [](gb::Game& g) {
             for (int npc = 36; npc < 100; ++npc) g.maps[0].npcs[npc] = g.maps[1].npcs[npc] = {.speed = 0};
         }},
        {10, [](gb::Game& g) { g.heroes[1] = {.portrait = 3, .portrait_palette = 3}; },
         [](gb::Game& g) { g.heroes[1] = {}; }},
        {11, [](gb::Game& g) { g.text_boxes[1] = {.money = 32767, .portrait_palette = 0}; },
         [](gb::Game& g) { g.text_boxes[1].portrait_palette = -1; }},
    };
    for (const Case& one : cases) {
        game = {};
        one.before(game);
        // The copy is taken before leave_undone touches the game, so fixbits.bin is expected with
        // the fix marked as done.
        gb::Game expected = game;
        one.after(expected);
        leave_undone(one.fix);
        upgrade();
        EXPECT_EQ(changed_since(expected.lumps()), "") << "fix " << one.fix;
    }
}

TEST_F(UpgradeTest, AFolderThatCannotBeWrittenIsLeftUntouched) {
    make_old(0);
    write_game();
    // A folder under the name of the probe file keeps that file from being created, even for root.
    make_folder(file("writetest.tmp"));
    upgrade_written_game();
    EXPECT_EQ(changed_since(game.lumps()), "");
    EXPECT_TRUE(logged("rpgfix:" + game_folder() + " not writable"));
    EXPECT_TRUE(logged("rpgfix:Making no attempt to upgrade"));
}

// Whoever may write anywhere cannot be shown a read-only folder.
TEST_F(UpgradeTest, AReadOnlyFolderIsLeftUntouched) {
    if (::geteuid() == 0) GTEST_SKIP() << "run as root";
    make_old(0);
    write_game();
    namespace fs = std::filesystem;
    fs::permissions(game_folder(), fs::perms::owner_write, fs::perm_options::remove);
    upgrade_written_game();
    // Files cannot be deleted from a folder without write permission, so it is given back before
    // the checks.
    fs::permissions(game_folder(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(changed_since(game.lumps()), "");
    EXPECT_TRUE(logged("rpgfix:" + game_folder() + " not writable"));
}

TEST_F(UpgradeTest, AGameWithoutGeneralDataIsNotTakenForAnAncientOne) {
    // An empty lump has no version word, and taking that for 0 would set off the upgrade steps.
    game.replace_lump(".gen", {});
    upgrade();
    EXPECT_EQ(changed_since(game.lumps()), "");
}

TEST_F(UpgradeTest, AfterAnyFailedWriteTheNextOpeningFinishesTheJob) {
    game.attacks[0].bits = {gb::AttackBit::HitsMp};
    game.text_boxes[1].text = "Still here";
    make_old(3);
    upgrade();
    const gb::Lumps undisturbed = lumps_on_disk();

    for (const char* name :
         {"game.dt6", "game.pal", "archinym.lmp", "binsize.bin", "attack.bin", "palettes.bin", "game.stf",
          "menuitem.bin", "game.say", "fixbits.bin", "game.dt0", "game.gen"}) {
        write_game();
        block_writing(name);
        // The log of the previous round has to go, or its message would satisfy the check below.
        close_debug_log();
        delete_if_exists(debug_log_name);
        upgrade_written_game();
        EXPECT_TRUE(logged("the upgrade is unfinished")) << name;
        // Even halfway, a lump's size and its recorded record size must agree, or the next opening
        // would split it at the wrong places.
        EXPECT_EQ(size_of(lump("game.say")), 2 * stored_record_size(BinsizeId::TextBoxes)) << name;
        EXPECT_EQ(size_of(lump("game.stf")), 50 * stored_record_size(BinsizeId::ShopStuff)) << name;

        allow_writing(name);
        upgrade_written_game();
        EXPECT_EQ(changed_since(undisturbed), "") << name;
    }
}

TEST_F(UpgradeTest, ALumpDoesNotGrowWhenItsNewSizeCannotBeRecorded) {
    game.replace_lump(".say", Bytes(800, 1));
    // The text lump holds two boxes of 400 bytes. If it were rewritten as 820 bytes with 400 still
    // recorded, box 1 would be read ten bytes early.
    game.replace_lump("binsize.bin", words({122, 84, 32, 34, 50, 48, 64, 126, 400}));
    write_game();
    block_writing("binsize.bin");
    upgrade_written_game();
    EXPECT_EQ(changed_since(game.lumps()), "");
}

TEST_F(UpgradeTest, LumpsKeepTheCaseOfTheirNames) {
    make_old(0);
    write_game();
    std::filesystem::rename(file("game.say"), file("GAME.SAY"));
    upgrade_written_game();
    EXPECT_EQ(size_of(lump("GAME.SAY")), 410 * 1000);
    EXPECT_FALSE(file_exists(file("game.say")));
}

TEST_F(UpgradeTest, WildRecordSizesAndCountsFillNeitherMemoryNorDisk) {
    // Taken at face value, the last pair would ask for 65535 * 32768 bytes, about 2 GB. The others
    // try a size of zero, tiny records and a negative count.
    for (const auto& [size, last] : {std::pair{0, 5}, {1, 32767}, {33, -32768}, {65535, 32767}}) {
        game.replace_lump("binsize.bin", words(Words(9, size)));
        game.remove_lump("fixbits.bin");
        game.general.words = {{34, last}, {39, last}, {79, last}};
        upgrade();
        for (const auto& [name, bytes] : lumps_on_disk()) EXPECT_LT(bytes.size(), 20'000'000u) << name;
    }
}

TEST_F(UpgradeTest, TheConsoleScrollsWithinItsRows) {
    // The fill makes untouched pixels recognisable, so the last check can tell that scrolling left
    // row 19, just above the console, alone.
    page_pixels(visible_page).fill(200);
    console_reset(20, 199, 0);
    for (int line = 0; line < 22; ++line) console_print_line(line == 2 ? "#" : " ");
    // Lines are 8 pixels high, so the 22nd starts at 20 + 21 * 8 = 188.
    EXPECT_EQ(upgrade_console.y, 188);
    const auto has_ink = [](int top) {
        return std::count(&backend.picture[320 * top], &backend.picture[320 * (top + 8)], to_int(Ui::Text)) >
               0;
    };
    EXPECT_TRUE(has_ink(36));

    console_print_line(" ");
    // Another line would cover rows 196 to 203, past 199. The contents move up 16 rows, which puts
    // the new line at 180 and takes the mark from 36 to 20.
    EXPECT_EQ(upgrade_console.y, 180);
    EXPECT_TRUE(has_ink(20));
    EXPECT_FALSE(has_ink(36));
    EXPECT_EQ(backend.picture[320 * 19], 200);
}

}  // namespace
}  // namespace mirabolt
