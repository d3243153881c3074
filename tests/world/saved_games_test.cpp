/*
 * Checks how a running game is written to game.sav and read back. Most tests build a busy game
 * with play(), store it in a slot, then either examine the file's words or load it over a freshly
 * reset game and compare. Slots lie one after another in the file, so a byte position is the slot
 * number times the slot size plus twice the word number. The later tests limit the file size, kill
 * a saving process, feed in random words and check that a reset clears the earlier game.
 */
#include "world/saved_games.h"

#include <csignal>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/file_system.h"
#include "engine/base/records.h"
#include "engine/base/run_folders.h"
#include "script/strings.h"
#include "script/variables.h"
#include "support/world_test.h"
#include "world/camera.h"
#include "world/current_map.h"
#include "world/equipment.h"
#include "world/game_reset.h"
#include "world/hero_movement.h"
#include "world/inventory.h"
#include "world/levels.h"
#include "world/map_entry.h"
#include "world/npcs.h"
#include "world/shop_stock.h"
#include "world/tags.h"
#include "world/timers.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

// A slot is 30000 words of two bytes, so slot 2 starts at byte 120000 and a file that ends with it
// is 180000 bytes long.
constexpr int slot_bytes = 60000;
// A word number, not a byte: the second half of a slot's 30000 words starts here.
constexpr int record_b = 15000;

// Raised by the hook that the fixture installs, and set back to 0 for each test because it
// outlives the fixture.
int fatal_errors = 0;

class SavedGames : public WorldTest {
protected:
    SavedGames() {
        // These offsets are taken off saved positions. The leader at 100, 120 is stored as 100 - 2
        // * 20 and 120 - 3 * 20, so 60, 60; the NPC at 40, 60 is stored as 38, 57.
        game.maps[1].words = {{20, 2}, {21, 3}};
        game.items[300].name = "Gem";
        game.heroes[1] = {
            .name = "Mira", .battle_picture = 4, .walkabout_palette = 5, .level = 2, .weapon = 9};
        game.heroes[1].elements.weak_to = {2};
        game.heroes[1].spell_lists[3] = {.name = "Magic", .spells = {{.attack = 6}}};
        game.general.money = 50;
        game.general.game_over_script = 8;
        fatal_errors = 0;
        fatal_error_screen_hook.set([](std::string_view) { ++fatal_errors; });
    }

    // Leaves something in every section of a slot.
    void play() {
        begin();
        current_map.map = 1;
        current_map.battle_countdown = 77;
        set_trail_position(0, {100, 120});
        set_trail_position(15, {60, 80});
        trail_dir[0] = Direction::Left;
        camera_x = -5;
        camera_y = 6;
        gold = 2'000'000'000;
        gen[Gen::PlayHours] = 13;
        // The last of 300: each NPC field has its own run of 300 words, so this index shows where
        // every run ends.
        npcl[299] = {
            .x = 40, .y = 60, .walk_x = 4, .walk_y = -8, .id = -3, .direction = Direction::Down, .frame = 1};
        tags[17] = tags[2031] = true;
        add_party_hero(1, 1);
        add_party_hero(0, 40);
        heroes[1].exlev.gained = 70000;
        heroes[40].hmask = true;
        // One short of 600 full stacks of 99, so the last slot holds 98 and can be told from the
        // others.
        get_item(300, 600 * 99 - 1);
        empty_inventory_slot(1);
        shop_stock[99][49].stored = -1;
        globals[0] = -2;
        globals[1024] = 0x12345678;
        // Needs both halves: the high word is 1, and the low word 40000 reads back as -25536
        // because words are signed.
        globals[1025] = 65536 + 40000;
        globals[4095] = int_min;
        veh.riding = true;
        veh.npc = 299;
        veh.elevation = 30;
        veh.speed = 10;  // which the record may also hold as 3
    }

    // The reset comes first so that whatever a test finds afterwards was brought back by the load
    // and not left in memory.
    static void reload(int slot) {
        reset_game_state();
        new_game_start();
        ASSERT_TRUE(load_saved_game(slot));
    }

    std::string file() const { return path("game.sav"); }

    // Changes words in place and leaves the rest of the file alone. The position counts from the
    // start of the file, so numbers below 30000 fall in slot 0.
    void put_words(int first, const Words& words) const {
        File save(file(), File::Mode::Update);
        ASSERT_TRUE(save.seek(2 * first) && save.write(bytes_from_words(words)));
    }

    // Files can grow no larger while it runs.
    template <class Action>
    static void with_file_size_limit(rlim_t bytes, Action action) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops. The hard limit is kept, since an ordinary process could not
        // raise it again afterwards.
        const rlimit lowered{bytes, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
        action();
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

TEST_F(SavedGames, EveryPartLiesAtItsWord) {
    play();
    ASSERT_TRUE(store_saved_game(2));
    const Bytes bytes = bytes_of(file());
    ASSERT_EQ(size_of(bytes), 3 * slot_bytes);
    const Words slot = words_from_bytes(ByteView(bytes).subspan(2 * slot_bytes));

    // Tags are packed 16 to a word from word 2636: tag 17 is bit 1 of the second word, giving 2,
    // and tag 2031 is bit 15 of word 2762, giving -32768. Globals 0 to 1024 keep their low and
    // high halves in two separate runs, while later ones are stored as low and high pairs.
    // Inventory is held twice: packed as count * 256 + item + 1, where item 300 is cut to 45 in
    // the low byte, and in full as item and count.
    const std::pair<int, Words> expected[] = {
        {0, {3, 1, 60, 60, 3, 77, 0, -5, 6, ' ', '2', '0', '0', '0', '0', '0', '0', '0', '0', '0', 0}},
        {34 + 52, {13}},
        {535 + 299, {38}},
        {835 + 299, {57}},
        {1135 + 299, {-3}},
        {1435 + 299, {2}},
        {1735 + 299, {1}},
        {2035 + 299, {4}},
        {2335 + 299, {-8, 0, 0, 2}},
        {2762, {-32768, 0, 2}},
        {2803, {1, 0}},
        {3305 + 28, {106, 21}},
        {3305 + 28 + 12, {2, 0, 106}},
        {4453 + 6, {1, -4, -10, 0}},
        {4699 + 100 + 75, {7, 0}},
        {8799 + 8, {2, 1, 0}},
        {9127 + 52, {' ', '7', '0', '0', '0', '0', 0}},
        {9127 + 78, {' ', '5', '4', 0}},
        {11259 + 17, {'M', 'i', 'r', 'a', 0}},
        {11956, {1, 0, 0, 99 * 256 + 45, 0, 99 * 256 + 45}},
        {11959 + 197, {99 * 256 + 45, 0}},
        {12195, {'G', 'e', 'm', ' ', ' ', ' ', ' ', ' ', 1, '9', '9', 0, ' '}},
        {14569, {'9', 0, 0}},
        {14595 + 5, {10, 0}},
        {14800, {300, 99, -1, 0}},
        {record_b + 4999, {-1, 0, 0, 256, 0}},
        {record_b + 5010, {20, 20, 2, -2}},
        {record_b + 6037, {0x5678, -1, 0, 0, 0, 0, 299}},
        {record_b + 6046, {10}},
        {record_b + 6059, {30, 4444}},
        {record_b + 6061 + 6, {4, -1, 10, 0, 5, 0}},
        {record_b + 6307, {4444, 0, 0, 0, 0, 0, 4}},
        {record_b + 6513, {-1}},
        {record_b + 7537, {0x1234, 40000 - 65536, 1}},
        {record_b + 13678, {0, -32768, 300, 99}},
        {record_b + 14678, {300, 98, 0}},
    };
    for (const auto& [first, words] : expected) {
        EXPECT_EQ(Words(slot.begin() + first, slot.begin() + first + size_of(words)), words)
            << "word " << first;
    }
}

TEST_F(SavedGames, ALoadBringsBackWhatWasSaved) {
    play();
    // An emptied slot is recorded as item -1 with count 0, so it takes that form here before the
    // two states are compared.
    inventory[1] = {.item = -1};
    const auto state = [] {
        // The tuple holds copies, so the saved state does not change when the reload overwrites
        // the variables.
        return std::tuple(current_map.map, current_map.battle_countdown, leader_position(),
                          trail_position(15), trail_dir[0], camera_x, camera_y, gold, gen, npcl, tags, heroes,
                          inventory, shop_stock, globals, veh);
    };
    const auto saved = state();
    ASSERT_TRUE(store_saved_game(quick_save_slot));
    reload(quick_save_slot);
    EXPECT_TRUE(state() == saved);
}

TEST_F(SavedGames, OnlyWhatPlayChangesComesBackIntoTheGeneralData) {
    for (const bool keeps_scripts : {false, true}) {
        game.general.more_bits.set(gb::MoreGameBit::JustReloaded, keeps_scripts);
        begin();
        std::fill_n(gen.begin(), 105, 7777);
        store_saved_game(0);
        reload(0);
        for (int word = 0; word < 105; ++word) {
            // Words 42 and 57 follow the flag: with it off they return from the save, with it on
            // the game's own values stay. The other words outside the listed ranges are taken from
            // the game in both rounds.
            const bool restored = in_range(word, 44, 54) || word == 58 || in_range(word, 60, 76) ||
                                  (!keeps_scripts && (word == 42 || word == 57));
            EXPECT_EQ(*gen.find(word) == 7777, restored) << word;
        }
    }
}

TEST_F(SavedGames, AnOldSaveIsCompletedFromTheGame) {
    play();
    heroes[1].stats.current[Stat::Hp] = 3;
    const PartySlot hero = heroes[1];
    // Set after the copy was taken, so the loaded hero equals the copy only if these two come from
    // the game. The HP of 3 was set before it and has to come from the save.
    heroes[1].stats.battle_picture = heroes[1].hbits[0] = 99;
    store_saved_game(0);
    put_words(0, {2});
    // A zero here makes the load read the packed inventory words instead of the full ones.
    put_words(11956, {0});
    put_words(record_b + 6060, {0});
    put_words(record_b + 6307, {0});
    // A slot of version 2 does not count as used, yet it can still be loaded.
    EXPECT_FALSE(save_slot_used(0));

    reload(0);
    EXPECT_EQ(heroes[1], hero);
    EXPECT_EQ(gen[Gen::FormatVersion], 3);
    // The low byte 45 means item 44, and 198 packed slots with slot 1 empty leave 197 stacks of
    // 99.
    EXPECT_EQ(count_item(300 - 256), 197 * 99);
    EXPECT_EQ(count_item(300), 0);
}

TEST_F(SavedGames, SlotsAreCountedPreviewedAndErasedApart) {
    play();
    EXPECT_TRUE(erase_save_slot(0));
    EXPECT_FALSE(file_exists(file()));
    for (int slot : {3, 1, 4}) store_saved_game(slot);
    // Slots 1 and 3 are counted; slot 4 is in use too but is left out of the number.
    EXPECT_EQ(count_used_save_slots(), 2);

    Bytes bytes = bytes_of(file());
    // Erasing clears just the version word at the slot's start. Slot 5 lies beyond the end of the
    // file, so erasing it succeeds and changes nothing.
    put_word(bytes, 3 * slot_bytes, 0);
    EXPECT_TRUE(erase_save_slot(3));
    EXPECT_TRUE(erase_save_slot(5));
    EXPECT_TRUE(bytes_of(file()) == bytes);
    EXPECT_FALSE(read_save_preview(3));

    gold = 1;
    EXPECT_FALSE(load_saved_game(3));
    // A load that is refused must leave the running game as it was.
    EXPECT_EQ(gold, 1);

    const SavePreview preview = read_save_preview(1).value();
    EXPECT_EQ(preview.map, 1);
    EXPECT_EQ(preview.hours, 13);
    EXPECT_FALSE(preview.heroes[0]);
    EXPECT_EQ(preview.heroes[1].value().name, "Mira");
    EXPECT_EQ(preview.heroes[1].value().level, 2);
    EXPECT_EQ(preview.heroes[1].value().battle_picture, 4);
}

TEST_F(SavedGames, GlobalsAreExportedAndImportedInPlace) {
    play();
    // There is no file yet, and importing from an unused slot gives 0 in place of the -2 set by
    // play().
    import_saved_globals(1, 0, 0);
    EXPECT_EQ(globals[0], 0);
    store_saved_game(1);

    globals.fill(-70000);
    // The range includes both ends and crosses from the split halves, which end at global 1024,
    // into the pairs.
    EXPECT_TRUE(export_saved_globals(1, 1023, 1025));
    EXPECT_TRUE(export_saved_globals(0, 5, 5));
    // Exporting to an unused slot succeeds but does not make it a game that can be loaded.
    EXPECT_FALSE(save_slot_used(0));

    globals.fill(1);
    import_saved_globals(1, 1025, 1026);
    // Globals 1024 and 1027 lie outside the range and keep their 1; 1026 gets the 0 that was
    // stored with the game.
    EXPECT_EQ(Words(&globals[1024], &globals[1028]), (Words{1, -70000, 0, 1}));
    reload(1);
    EXPECT_EQ(Words(&globals[1022], &globals[1027]), (Words{0, -70000, -70000, -70000, 0}));
    EXPECT_EQ(gold, 2'000'000'000);
}

TEST_F(SavedGames, AWriteThatFailsIsReportedAndLeavesTheFileAsItWas) {
    play();
    store_saved_game(0);
    store_saved_game(1);
    const Bytes before = bytes_of(file());
    gold = globals[0] = 1;

    // With the signal ignored, a write past the limit returns an error instead of ending the
    // process.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    bool any_succeeded = true;
    // Slot 0 alone would end at byte 60000, below this limit. The calls fail because the whole
    // file of 120000 bytes is written anew.
    with_file_size_limit(slot_bytes + 100, [&] {
        // Each call runs only if the one before it failed, so three reported errors mean that all
        // three were tried.
        any_succeeded = store_saved_game(0) || export_saved_globals(0, 0, 0) || erase_save_slot(0);
    });
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(any_succeeded);
    EXPECT_EQ(fatal_errors, 3);
    EXPECT_TRUE(bytes_of(file()) == before);
    // A failed write must not leave a partial file beside the real one.
    EXPECT_EQ(list_folder(path(""), "game.sav*", EntryKind::File).size(), 1U);
}

// The system kills a process that writes past its size limit, which picks the moment to the byte.
TEST_F(SavedGames, BeingKilledWhileSavingLosesNothing) {
    play();
    store_saved_game(0);
    const Bytes before = bytes_of(file());

    // The new file would have 120000 bytes, so the cuts fall after the first byte, inside slot 0,
    // between the slots and one byte before the end.
    for (const int moment : {1, slot_bytes / 2, slot_bytes, 2 * slot_bytes - 1}) {
        const pid_t child = fork();
        if (child == 0) {
            // SIGKILL cannot be caught, so the child gets no chance to flush or tidy up.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            with_file_size_limit(moment, [] { store_saved_game(1); });
            // Reached only if the save was not cut short, which the parent then sees as a normal
            // exit. It also skips the exit handlers and buffers inherited from the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << moment;
        EXPECT_TRUE(bytes_of(file()) == before) << moment;
    }
    EXPECT_TRUE(store_saved_game(1));
    EXPECT_EQ(count_used_save_slots(), 2);
}

TEST_F(SavedGames, ADamagedSlotLoadsToAStateThatIsSafeToUse) {
    begin();
    // The fixed seed gives the same words on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const int length : {1, 5000, 30000, 30000, 30000}) {
        Words words(length);
        for (int& word : words) word = static_cast<int>(random());
        // Without the current version the random words would not pass for a used slot.
        words[0] = 3;
        // Keeps the marker at 0 or 1, so that a full-length record can lead to either form of the
        // inventory.
        if (length > 11956) words[11956] &= 1;
        ASSERT_TRUE(write_file(file(), bytes_from_words(words)));

        EXPECT_TRUE(read_save_preview(0));
        reload(0);
        for (const NPCInstance& npc : npcl)
            ASSERT_TRUE(in_range(npc.id, -100, 100) && in_range(npc.frame, 0, 3));
        ASSERT_TRUE(is_index_of(npcl, veh.npc));
        current_map.samemap = true;
        // From here on the loaded values are put to use as indexes and amounts, and the result has
        // to be fit for saving again.
        enter_map(MapEntry::AfterLoad);
        give_hero_exp(0, 1000);
        update_hero_level_stats(0);
        unequip_item(0, weapon_equipment_slot);
        restore_party_hp_mp();
        EXPECT_TRUE(store_saved_game(0));
    }
}

TEST_F(SavedGames, AResetLeavesNothingOfTheGameBefore) {
    game.maps[1].npc_memory = gb::MapMemory::Remember;
    game.maps[1].add_npc(1, 1);
    begin();
    current_map.battle_countdown = 0;
    store_saved_game(0);

    play();
    enter_map();
    tags[2047] = true;
    trail_z[0] = timers[15].speed = 9;
    string_registers[31].text = "left over";
    write_text(temp_folder + "state3_t.tmp", "");
    last_save_slot = 2;

    reset_game_state();
    new_game_start();
    store_saved_game(1);
    const Bytes bytes = bytes_of(file());
    // The file is exactly two slots long: the clean game stored first and the game after the
    // reset. Any saved value that survived the reset would make them differ.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + slot_bytes, bytes.begin() + slot_bytes));
    EXPECT_EQ(gold, 50);
    EXPECT_EQ(trail_position(15), (MapPoint{100, 100}));
    EXPECT_EQ(trail_z[0], 0);
    EXPECT_TRUE(tags.none());
    EXPECT_EQ(timers[15], ScriptTimer{});
    EXPECT_EQ(string_registers[31].text, "");
    EXPECT_FALSE(last_save_slot);
    EXPECT_FALSE(file_exists(temp_folder + "state3_t.tmp"));

    // The map that was left is not remembered as the reset emptied it.
    current_map.map = 1;
    enter_map(MapEntry::AfterLoad);
    EXPECT_TRUE(npcl[0].exists());
}

}  // namespace
}  // namespace mirabolt
