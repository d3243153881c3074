// The builder is what the loaders are tested against, so its own bytes are checked against literals.

#include "engine/base/lump_archive.h"
#include "gamedata/general.h"
#include "support/game_test.h"

namespace mirabolt {
namespace {

using BuilderTest = GameTest;
using namespace gb::script;

TEST_F(BuilderTest, TheDefaultGameOpensWithoutComplaint) {
    game.heroes[2].name = "Ada";
    open();
    EXPECT_EQ(gen[Gen::FormatVersion], current_format_version);
    // Naming hero 2 alone brings in those before it; the word holds the last number, not the
    // count.
    EXPECT_EQ(gen[Gen::LastHero], 2);
    EXPECT_FALSE(logged("rpgfix"));
}

TEST_F(BuilderTest, TheArchiveHoldsEveryLump) {
    game.maps[100].width = 200;
    game.tilesets[1] = {};  // a lump of over 64 KiB needs both halves of its length
    // A name that starts with a dot gets the name of the game in front, as game.xyz below shows.
    game.replace_lump(".xyz", {1, 2, 3});
    game.remove_lump("browse.txt");
    game.write_archive(path("game.rpg"));
    unlump_all(path("game.rpg"), path("temp"));

    const gb::Lumps lumps = game.lumps();
    for (const auto& [name, bytes] : lumps) EXPECT_EQ(bytes_of(path("temp/" + name)), bytes) << name;
    for (const char* name : {"game.t07", "game.d99", "100.t", "game.xyz"}) EXPECT_TRUE(lumps.contains(name));
    EXPECT_FALSE(lumps.contains("browse.txt"));
}

TEST_F(BuilderTest, PicturesAreWrittenInTheirStoredOrder) {
    game.sprites(gb::SpriteType::Walkabout)[1].frames = {gb::Grid::art({"1#", "2"}, {{'#', 15}})};
    game.tilesets[0].tiles[17].at(1, 2) = 9;

    const Bytes sprites = game.lump(".pt4");
    // A record is eight frames of 200 bytes, so record 1 starts at 1600. A column of 20 pixels
    // takes 10 bytes, which puts the # of column 1 into byte 10. The one frame given is repeated
    // up to frame 7.
    EXPECT_EQ(sprites[1600], 0x12);
    EXPECT_EQ(sprites[1600 + 10], 0xF0);
    EXPECT_EQ(sprites[1600 + 7 * 200], 0x12);
    // Tile 17 is the second of the second row, so its pixel (1, 2) is at (21, 22) of the sheet. 21
    // % 4 puts it into plane 1, which starts at 16000.
    EXPECT_EQ(game.lump(".til")[16000 + (22 * 320 + 21) / 4], 9);
}

TEST_F(BuilderTest, AScriptIsATreeOfStatementsAndThenItsStrings) {
    const Bytes file = gb::encode(gb::Script{.body = {local(2) = global(7), set_string(1, "hello")}});
    std::vector<int> words;
    for (std::size_t offset = 12; offset < file.size(); offset += 4) words.push_back(dword_at(file, offset));

    // clang-format off
    EXPECT_EQ(words, (std::vector{2, 0, 2, 5, 16,
                                  5, 16, 2, 10, 13,   1, -3, 0,   3, 7, 0,
                                  6, 251, 2, 21, 24,   1, 1, 0,   1, 0, 0,
                                  5, 0x6C6C6568, 0x6F}));
    // clang-format on
    EXPECT_EQ(word_at(file, 2), 3);
    // The strings follow the 27 words of the tree: a length, then four characters a word, lowest
    // byte first.
    EXPECT_EQ(dword_at(file, 8), 12 + 4 * 27);
}

TEST_F(BuilderTest, MistakesThrow) {
    EXPECT_EQ(command_id("Wait For NPC"), 4);
    EXPECT_THROW(command_id("wait for ever"), std::exception);
    game.items[0].name = "Nine long";
    // A name over its 8 characters is accepted when set and refused only when the lumps are built.
    EXPECT_THROW(game.lumps(), std::exception);
}

}  // namespace
}  // namespace mirabolt
