// Finding lumps, record sizes, texts in records, general data and names.
#include "gamedata/lumps.h"

#include <filesystem>

#include "engine/base/file_system.h"
#include "gamedata/general.h"
#include "gamedata/names.h"
#include "gamedata/word_strings.h"
#include "support/game_test.h"

namespace mirabolt {
namespace {

using LumpsTest = GameTest;

TEST_F(LumpsTest, MapsFromOneHundredOnAreNamedByTheirNumber) {
    open();
    EXPECT_EQ(map_lump_path(5, map_lump::tiles), game_folder() + "/game.t05");
    EXPECT_EQ(map_lump_path(99, map_lump::pass), game_folder() + "/game.p99");
    EXPECT_EQ(map_lump_path(100, map_lump::tiles), game_folder() + "/100.t");
}

TEST_F(LumpsTest, ALumpIsReadAndRewrittenUnderTheCaseItHas) {
    game.general.money = 321;
    write_game();
    std::filesystem::rename("game/game.gen", "game/Game.GEN");
    std::filesystem::rename("game/binsize.bin", "game/BINSIZE.BIN");
    // Taken before anything is saved: a save under the usual spelling would add a second file and
    // change this list.
    const auto names = list_folder("game", "*.*", EntryKind::File);
    open_written_game();

    EXPECT_EQ(gen[Gen::StartingMoney], 321);
    EXPECT_TRUE(save_general_data());
    EXPECT_TRUE(store_record_size(BinsizeId::Map, 52));
    EXPECT_EQ(list_folder("game", "*.*", EntryKind::File), names);
    // Sizes are words in the order of their ids, and the one for maps is at byte 8.
    EXPECT_EQ(word_at(bytes_of("game/BINSIZE.BIN"), 8), 52);
}

TEST_F(LumpsTest, RecordSizesWithoutAnEntryAreTheLegacyOnes) {
    // Two bytes an entry, read as unsigned: 65535, 90 and 32. The 7 is half an entry and must not
    // be taken for a size. Maps have no entry at all and fall back to 40.
    game.replace_lump("binsize.bin", {0xFF, 0xFF, 90, 0, 32, 0, 7});
    open_as_it_is();
    EXPECT_EQ(stored_record_size(BinsizeId::AttackExtension), 65535);
    // 90 bytes are 45 words.
    EXPECT_EQ(record_words(BinsizeId::ShopStuff), 45);
    EXPECT_EQ(stored_record_size(BinsizeId::SfxData), 0);
    EXPECT_EQ(stored_record_size(BinsizeId::Map), 40);
    EXPECT_EQ(current_record_size(static_cast<BinsizeId>(9)), 0);

    delete_if_exists(lump_path("binsize.bin"));
    EXPECT_EQ(stored_record_size(BinsizeId::TextBoxes), 400);
    // The count of words is not just half the stored size: 400 bytes would be 200 words, but room
    // for 205 is asked for.
    EXPECT_EQ(record_words(BinsizeId::TextBoxes), 205);
    store_record_size(BinsizeId::SongData, 258);
    // Storing the third entry creates the lump and fills the two before it with 0. 258 is 0x0102,
    // low byte first.
    EXPECT_EQ(bytes_of(lump_path("binsize.bin")), (Bytes{0, 0, 0, 0, 2, 1}));
}

TEST_F(LumpsTest, ALumpIsCopiedOutOfAnArchiveOrAFolder) {
    game.title = "Quest";
    game.about = "By us";
    game.write_archive("quest.rpg");
    game.write_folder("quest.rpgdir");
    // The lump must be found in the folder under this spelling, yet the copy takes the name that
    // was asked for.
    std::filesystem::rename("quest.rpgdir/browse.txt", "quest.rpgdir/BROWSE.TXT");
    make_folder("out");

    for (const char* source : {"quest.rpg", "quest.rpgdir"}) {
        copy_lump_out(source, "browse.txt", "out");
        // The last argument allows the lump to be absent, so nothing may be logged, as the empty
        // log at the end confirms.
        copy_lump_out(source, "absent.txt", "out", true);
        EXPECT_EQ(list_folder("out", "*.*", EntryKind::File), std::vector<std::string>{"browse.txt"});
        EXPECT_EQ(read_browse_line("out/browse.txt", BrowseLine::LongName), "Quest");
        EXPECT_EQ(read_browse_line("out/browse.txt", BrowseLine::About), "By us");
        // Otherwise the second source could pass with the copy left by the first.
        delete_if_exists("out/browse.txt");
    }
    EXPECT_EQ(debug_log_text(), "");
}

using WordStringsTest = SandboxTest;

TEST_F(WordStringsTest, StoredLengthsAreNotTrusted) {
    // The length 5 is cut to the 3 characters allowed. Two characters share a word, the first in
    // the low byte. A negative length reads as an empty text.
    EXPECT_EQ(read_word_string(Words{9, 5, 0x6261, 0x6463, 0x65}, 1, 3), "abc");
    EXPECT_EQ(read_word_string(Words{-1, 0x6261}, 0, 3), "");
    // One character a word, with one word skipped after the length. Only four words are read, so c
    // is left out, and 256 and -1 are dropped because they are not characters.
    EXPECT_EQ(read_char_word_string(Words{99, '!', 'a', 256, -1, 'b', 'c'}, 0, 4, 1), "ab");
    // Four characters a word, with the length in front. A length beyond the array ends with the
    // array, and a start beyond it gives an empty text.
    EXPECT_EQ(read_packed_string(Words{0, 5, 0x64636261, 0x6665}, 1), "abcde");
    EXPECT_EQ(read_packed_string(Words{int_max, 0x64636261}), "abcd");
    EXPECT_EQ(read_packed_string(Words{4, 0x64636261}, 7), "");
}

TEST_F(WordStringsTest, WritersFillTheirFieldAndNoMore) {
    Words words(6, 7);
    // A field for 5 characters is a length and three words, 1 to 4. What the text leaves over is
    // set to 0, and word 5 keeps its 7.
    write_word_string("abc", words, 1, 5);
    EXPECT_EQ(words, (Words{7, 3, 0x6261, 0x0063, 0, 7}));
    // The field is now one word shorter. The text is cut to wxy, and word 4 is no longer written.
    write_word_string("wxyz", words, 1, 3);
    EXPECT_EQ(words, (Words{7, 3, 0x7877, 0x0079, 0, 7}));

    // An index of -1 fills the whole array; the fill with 1 further down stops after word 1.
    fill_int_array(words, -1, 7);
    write_char_word_string("\xE9", words, 0, 3, 1);
    // The skipped word keeps its 7, and a character above 127 is stored as 233, not as a negative
    // number.
    EXPECT_EQ(words, (Words{1, 7, 0xE9, 0, 0, 7}));

    fill_int_array(words, 1, 0x0102);
    // Byte 3 is the high byte of word 1, so 0x0102 becomes 0xFF02, kept as a signed word. Only the
    // low eight bits of 0x1FF fit.
    set_packed_byte(words, 3, 0x1FF);
    EXPECT_EQ(words, (Words{0x0102, to_word(0xFF02), 0xE9, 0, 0, 7}));
    EXPECT_EQ(get_packed_byte(words, 3), 0xFF);
    EXPECT_TRUE(logged("Warning: 511 is not an 8-bit number. Discarding bits: 256"));
}

using GeneralDataTest = GameTest;

TEST_F(GeneralDataTest, WordsAndBitsAreWhereTheEditorPutsThem) {
    game.general = {.title_song = 4,
                    .load_game_script = 12,
                    .start = {7, -1},
                    .stat_caps = {.hp = -5, .extra_hits = 3},
                    .bits = {gb::GameBit::InnsLeaveTheDead, gb::GameBit::NoBattlePointer},
                    .more_bits = {gb::MoreGameBit::NoRunningAway},
                    .suspended = {gb::Suspended::MapMusic},
                    .cannot_sell_sound = 6};
    game.items[5].name = "Last";
    open();

    EXPECT_EQ(gen_reference(Gen::TitleSong), 4);
    // A song that was not set comes back as no value at all, so it cannot be confused with song 0.
    EXPECT_EQ(gen_reference(Gen::VictorySong), std::nullopt);
    EXPECT_EQ(gen_reference(Gen::CannotSellSound), 6);
    EXPECT_EQ(gen[Gen::LoadGameScript], 12);
    EXPECT_EQ(gen[Gen::StartY], -1);
    // The word holds the last number, 5, so there are 6 items.
    EXPECT_EQ(record_count(Gen::LastItem), 6);
    EXPECT_EQ(stat_cap(Stat::ExtraHits), 3);
    // A cap below zero counts as no cap.
    EXPECT_EQ(stat_cap(Stat::Hp), std::nullopt);
    EXPECT_TRUE(is_suspended(Suspend::MapMusic));
    EXPECT_TRUE(has_option(GameOption::InnsDoNotRevive) && has_option(GameOption::HideBattleCursor));
    EXPECT_TRUE(has_option(GameOption::NoRunningAway));
    EXPECT_FALSE(has_option(GameOption::ShowWholeParty));

    set_option(GameOption::NoRunningAway, false);
    set_option(GameOption::DeadHeroesShareExperience, true);
    EXPECT_EQ(gen.values[177], 8);
    // The result points at the word itself, so a script can write through it. Numbers without a
    // word give null.
    EXPECT_EQ(find_script_gen_word(104), &gen[Gen::StartMap]);
    EXPECT_EQ(find_script_gen_word(105), nullptr);
    EXPECT_EQ(find_script_gen_word(-1), nullptr);
}

TEST_F(GeneralDataTest, SavingKeepsTheWordsThatThePlayerHasNoRoomFor) {
    game.general.words = {{360, 5}, {361, 6}, {499, -7}};
    open();
    Bytes expected = game.lump(".gen");
    gen[Gen::StartingMoney] = 0x1234;
    // Word n stands at byte 7 + 2 * n, and the starting money is word 96. All the other bytes must
    // come back unchanged, among them words 360, 361 and 499.
    put_word(expected, 7 + 2 * 96, 0x1234);

    EXPECT_TRUE(save_general_data());
    EXPECT_EQ(bytes_of(game_lump_path("gen")), expected);
}

TEST_F(GeneralDataTest, AShortLumpLeavesTheOtherWordsAndIsSavedAtFullLength) {
    open();
    Bytes lump = game.lump(".gen");
    // 100 whole words and half of another. The money is word 96 and is loaded; the count of
    // backdrops is not among the whole words, so it keeps 999.
    lump.resize(7 + 2 * 100 + 1);
    write_file(game_lump_path("gen"), lump);
    gen[Gen::StartingMoney] = gen[Gen::BackdropCount] = 999;

    EXPECT_TRUE(load_general_data());
    EXPECT_EQ(gen[Gen::StartingMoney], 0);
    EXPECT_EQ(gen[Gen::BackdropCount], 999);
    EXPECT_TRUE(save_general_data());
    // 7 bytes of header and 500 words.
    EXPECT_EQ(file_length(game_lump_path("gen")), 1007);
}

TEST_F(GeneralDataTest, TheInventoryEndsWithAWholeRowAndAtSlot599) {
    for (const auto& [setting, last] :
         {std::pair{0, 599}, {10, 8}, {11, 11}, {1, 2}, {-9, 2}, {602, 599}, {int_max, 599}, {int_min, 2}}) {
        gen[Gen::InventorySize] = setting;
        EXPECT_EQ(last_inventory_slot(), last) << setting;
    }
}

using NamesTest = GameTest;

TEST_F(NamesTest, EachKindOfRecordHasItsName) {
    // The first three names fill their fields of 16, 8 and 10 characters, so a reader that stops
    // one short would fail.
    game.heroes[1].name = "Sixteen letters!";
    game.items[1].name = "Elixir 8";
    game.attacks[1].name = "Fireball X";
    game.enemies[1].name = "Slime";
    game.shops[1].name = "Corner shop";
    game.maps[1].name = "Cave";
    game.songs[1].name = "March";
    game.sounds[1].name = "Thud";
    open();

    const auto names_of = [](int n) {
        return std::vector{hero_name(n), item_name(n), attack_name(n), enemy_name(n),
                           shop_name(n), map_name(n),  song_name(n),   sfx_name(n)};
    };
    EXPECT_EQ(names_of(1), (std::vector<std::string>{"Sixteen letters!", "Elixir 8", "Fireball X", "Slime",
                                                     "Corner shop", "Cave", "March", "Thud"}));
    for (const int absent : {-2, 2, int_min, int_max})
        EXPECT_EQ(names_of(absent), std::vector<std::string>(8));
    EXPECT_EQ(song_name(1, true), "1 March");
    EXPECT_EQ(song_name(-1, true), "-none-");

    EXPECT_EQ(game_title("fallback"), game.title);
    delete_if_exists(lump_path("browse.txt"));
    EXPECT_EQ(game_title("fallback"), "fallback");

    // Record 2 ends at byte 240, so a record is 80 bytes, although only 15 characters of the name
    // are kept.
    write_short_name_record("names", "More than fifteen letters", 2);
    EXPECT_EQ(read_short_name_record("names", 2), "More than fifte");
    EXPECT_EQ(file_length("names"), 240);
}

TEST_F(NamesTest, TagsAreSpelledOut) {
    game.tag_names[5] = "N";
    open();
    // The sign tells the state that is asked for: -5 holds when tag 5 is off.
    EXPECT_EQ(tag_check_text(-5, "P"), "P 5=OFF (N)");
    EXPECT_EQ(tag_check_text(0, ""), "0=ON");
    EXPECT_EQ(tag_check_text(-1, "", "a", "b"), "1=OFF (Always)");
    EXPECT_EQ(tag_setter_text(1, "Set"), "Set 1=ON (Unchangeable)");
    // The positive number does not fit into an int, so the text must not be made by negating one.
    EXPECT_EQ(tag_check_text(int_min, ""), "2147483648=OFF");

    // Blanks around the name are trimmed, and the name of tag 5 next to it must survive.
    save_tag_name(" Door open ", 4);
    EXPECT_EQ(tag_check_text(4, ""), "4=ON (Door open)");
    EXPECT_EQ(tag_name(5), "N");
}

TEST_F(NamesTest, ScriptsAreNamedByTheListOrTheirTrigger) {
    game.scripts[3].name = "opening";
    // Triggers are numbered from 16384 on. The first is bound to script 3 but shows its own name;
    // the second has no script, so its name is in brackets. Without the trigger kind, 16384 is an
    // ordinary number.
    game.triggers = {{.name = "bound", .script = 3}, {.name = "loose"}};
    open();
    EXPECT_EQ(script_display_name(0), "[none]");
    EXPECT_EQ(script_display_name(3, TriggerKind::Script), "opening");
    EXPECT_EQ(script_display_name(4), "[id 4]");
    EXPECT_EQ(script_display_name(16384), "[id 16384]");
    EXPECT_EQ(script_display_name(16384, TriggerKind::Script), "bound");
    EXPECT_EQ(script_display_name(16385, TriggerKind::Script), "[loose]");

    // A name outlives its lump until 25 others have been asked for.
    delete_if_exists(lump_path("plotscr.lst"));
    EXPECT_EQ(script_display_name(3, TriggerKind::Script), "opening");
    // Exactly 25 other numbers push the name of script 3 out, after which only its number can be
    // shown.
    for (int id = 100; id < 125; ++id) script_display_name(id);
    EXPECT_EQ(script_display_name(3, TriggerKind::Script), "[id 3]");
}

}  // namespace
}  // namespace mirabolt
