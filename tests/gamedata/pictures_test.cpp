// Palettes, sprites and tilesets.

#include <algorithm>

#include "engine/graphics/primitives.h"
#include "gamedata/general.h"
#include "gamedata/lumps.h"
#include "gamedata/maps.h"
#include "gamedata/palettes.h"
#include "gamedata/sprite_palettes.h"
#include "gamedata/tilesets.h"
#include "support/game_test.h"

namespace mirabolt {
namespace {

using Numbers = std::vector<int>;
using PalettesTest = GameTest;

TEST_F(PalettesTest, MasterPalettesAndTheirColoursLoadAndSave) {
    game.master_palettes[0].colours[5] = 0x010203;
    game.master_palettes[1].colours[5] = 0xA0B0C0;
    // Entry 62 is the border of box style 14. A negative value must come back with its sign.
    game.master_palettes[1].ui_colours[62] = -2;
    open();

    EXPECT_EQ(loadpalette(1)[5].hex(), 0xA0B0C0U);
    EXPECT_EQ(LoadUIColors(1)[ui_box_border(14)], -2);
    // A number without a palette is logged and answered with palette 0, and its interface colours
    // with the built-in ones.
    for (const int number : {-3, 2, int_max}) {
        EXPECT_EQ(loadpalette(number)[5].hex(), 0x010203U);
        EXPECT_TRUE(logged("loadpalette: invalid palnum " + std::to_string(number)));
        EXPECT_EQ(LoadUIColors(number), default_ui_colors());
    }
    EXPECT_FALSE(SaveUIColors({}, 2));
    EXPECT_TRUE(logged("SaveUIColors: attempt to save colors out of range 2"));

    EXPECT_TRUE(save_master_palette(loadpalette(1), 0) && SaveUIColors(LoadUIColors(1), 0));
    // The same copy is made in the builder, so comparing whole lumps also shows that palette 1 was
    // left alone.
    game.master_palettes[0] = game.master_palettes[1];
    EXPECT_EQ(bytes_of(lump_path("palettes.bin")), game.lump("palettes.bin"));
    EXPECT_EQ(bytes_of(lump_path("uicolors.bin")), game.lump("uicolors.bin"));
}

TEST_F(PalettesTest, ShortColourRecordsDoNotRunIntoTheNext) {
    // Naming the entry is enough to create palette 1.
    game.master_palettes[1];
    open();
    // A record now has 96 bytes, or 48 words, and every word in both records is 0x0101. The border
    // of style 0 lies past word 47 and reads as 0, not as the first word of record 1. Saving must
    // stop at the same place.
    ASSERT_TRUE(store_record_size(BinsizeId::UiColors, 96) &&
                write_file(lump_path("uicolors.bin"), Bytes(192, 1)));

    EXPECT_EQ(LoadUIColors(0)[ui_box_edge(14)], 0x101);
    EXPECT_EQ(LoadUIColors(0)[ui_box_border(0)], 0);
    EXPECT_TRUE(SaveUIColors({}, 0));
    EXPECT_EQ(LoadUIColors(1)[Ui::Entry], 0x101);
}

TEST_F(PalettesTest, OldGamesHaveSixBitColours) {
    // Seven bytes come first, then a word for each red, green and blue. A level v other than 0
    // becomes 4 * v + 3, so 63 gives 255 and 1 gives 7, while 0 stays 0.
    Bytes old_palette{0xFD, 0, 0, 0, 0, 0x00, 0x06, 63, 0, 1, 0, 0, 0};
    old_palette.resize(7 + 1536);
    game.remove_lump("palettes.bin");
    game.replace_lump(".mas", old_palette);
    open_as_it_is();
    EXPECT_EQ(master_palette[0].hex(), 0xFF0700U);
    // The newer lump is missing, so the palette cannot be saved.
    EXPECT_FALSE(save_master_palette(master_palette, 0));
}

TEST_F(PalettesTest, TheBuiltInColoursFitTogether) {
    const Palette palette = builtin_master_palette();
    EXPECT_EQ(palette[0].hex(), 0U);
    EXPECT_EQ(palette[15].hex(), 0xFA7D53U);

    const UIColorSet colours = default_ui_colors();
    // Green weighs most, then red, then blue. The weights add up to 10, so the result stays
    // between 0 and 255.
    const auto brightness = [&](Ui colour) {
        const Rgb rgb = palette[colours[colour]];
        return (3 * rgb.red + 6 * rgb.green + rgb.blue) / 10;
    };
    for (int style = 0; style < box_style_count; ++style) {
        for (const Ui light : {Ui::Entry, Ui::Text, Ui::Selected, ui_box_edge(style)}) {
            EXPECT_GT(brightness(light) - brightness(ui_box_fill(style)), 70)
                << style << " " << to_int(light);
        }
    }

    Palette reversed;
    std::ranges::reverse_copy(palette, reversed.begin());
    // Colour n now stands at 255 - n, so the entry is found at 111 only if the match goes by
    // colour and not by number.
    EXPECT_EQ(matched_ui_colors(reversed)[Ui::Entry], 255 - 144);
    EXPECT_EQ(old_default_ui_colors()[ui_box_edge(14)], 252);
}

TEST_F(PalettesTest, SpritesTakeTheirOwnPaletteUnlessGivenOne) {
    game.sprite_palettes[2].colours[3] = 200;
    game.sprites(gb::SpriteType::Weapon)[1] = {{gb::Grid::solid(1), gb::Grid::solid(3)}, 2};
    open();

    // Frame 1 is solid colour 3. The weapon's own palette 2 turns it into 200, and palette 0,
    // given outright, leaves it at 3.
    for (const auto& [palette, colour] : {std::pair(default_palette, 200), {0, 3}}) {
        draw_sprite(load_sprite(SpriteType::Weapon, 1, palette), 1, 0, 0, Page::Scratch);
        EXPECT_EQ(readpixel(23, 23, Page::Scratch), colour);
        EXPECT_EQ(read_pal16(palette, SpriteType::Weapon, 1)[3], colour);
    }
    EXPECT_EQ(last_sprite_number(SpriteType::Weapon), 1);
    // A single lookup past the last entry gives 0, whereas the list below repeats the last known
    // palette for records 2 and 3.
    EXPECT_EQ(default_palette_of(SpriteType::Weapon, 9), 0);
    EXPECT_EQ(load_default_palettes(SpriteType::Weapon, 3), (Numbers{0, 2, 2, 2}));
    EXPECT_EQ(read_pal16(3, SpriteType::Weapon, 1), SpritePalette{});

    // The last palette was 2, so writing 4 also has to add a blank 3, which the builder is given
    // below for the comparison.
    EXPECT_TRUE(write_pal16({7}, 4) && save_default_palettes(SpriteType::Weapon, Numbers{4}));
    game.sprite_palettes[3].colours = {};
    game.sprite_palettes[4].colours = {7};
    EXPECT_EQ(bytes_of(game_lump_path("pal")), game.lump(".pal"));
    EXPECT_EQ(default_palette_of(SpriteType::Weapon, 0), 4);
}

TEST_F(PalettesTest, MissingDefaultsAreGuessedFromTheRecords) {
    // Several records use the same picture, so the expected lists show which one decides. For
    // battle pictures it is the later hero, 5 and not 3; for walkabouts the first hero, 4, ahead
    // of hero 1 and the map character.
    game.heroes[0] = {
        .battle_picture = 1, .battle_palette = 3, .walkabout_picture = 1, .walkabout_palette = 4};
    game.heroes[1] = {
        .battle_picture = 1, .battle_palette = 5, .walkabout_picture = 1, .walkabout_palette = 6};
    game.maps[0].add_npc(1, 1, {.picture = 0, .palette = 7});
    game.maps[0].add_npc(1, 2, {.picture = 1, .palette = 8});
    // Of two enemies with the same picture the first decides, so 9 is expected and not 10.
    game.enemies[1] = {.picture = 1, .palette = 9, .size = gb::EnemySize::Large};
    game.enemies[2] = {.picture = 1, .palette = 10, .size = gb::EnemySize::Large};
    // This item cannot be equipped as a weapon, so its palette must be passed over in favour of
    // 12.
    game.items[0] = {.weapon_picture = 1, .weapon_palette = 11};
    game.items[1] = {.equip = gb::Equip::Weapon, .weapon_picture = 1, .weapon_palette = 12};
    game.attacks[0] = {.picture = 1, .palette = 13};
    for (int type = 0; type < sprite_type_count; ++type)
        game.remove_lump("defpal" + std::to_string(type) + ".bin");
    open();

    // Loading a single palette does not guess: without a stored default there is none.
    EXPECT_EQ(load_pal16_of_type(default_palette, SpriteType::Hero, 1), nullptr);
    const std::pair<SpriteType, Numbers> cases[] = {
        {SpriteType::Hero, {0, 5}},        {SpriteType::Walkabout, {7, 4}}, {SpriteType::LargeEnemy, {0, 9}},
        {SpriteType::MediumEnemy, {0, 0}}, {SpriteType::Weapon, {0, 12}},   {SpriteType::Attack, {0, 13}},
        {SpriteType::Portrait, {0, 0}},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(load_default_palettes(type, 1), expected) << to_int(type);
    EXPECT_TRUE(logged("Unknown sprite type: 8"));
}

// Opens the game with map 0 and keeps one tileset reference for each layer. The tests change the
// builder's data first and then call open_map.
class TilesetsTest : public GameTest {
protected:
    // Tag 5 is on, and no other.
    static bool holds(TagCondition condition) { return condition == 5 || (condition < 0 && condition != -5); }

    void open_map() {
        open();
        // One test opens the map repeatedly. Tilesets still held from the last round would bring
        // their old animations along.
        release_all_tilesets(tilesets);
        load_map_tilesets(tilesets, load_map_general_record(0));
    }

    LayerTilesets tilesets;
};

TEST_F(TilesetsTest, LayersShareATileset) {
    game.tilesets[2].animations[1] = {7, -3, {{gb::TileMove::Down, 2}, {gb::TileMove::Wait, 300}}};
    // Layers 0 and 2 use the map's tileset 1, and only layer 1 has its own. After layer 0 lets go,
    // one reference to each is left, and sharing tileset 2 with layer 0 then brings that one to
    // two.
    game.maps[0].tileset = 1;
    game.maps[0].layer_tilesets[1] = 2;
    open_map();
    release_tileset(tilesets[0]);
    dump_tilesets(tilesets);
    share_tileset(tilesets, 0, 2);
    dump_tilesets(tilesets);
    EXPECT_TRUE(logged("0: NULL\r\n1: 2  ref: 1\r\n2: 1  ref: 1\r\n0: 2  ref: 2\r\n1: 2  ref: 2\r\n"));

    // The first tile is 7, and 7 - 10 = -3 wraps round the 160 tiles to 157. Continue keeps the
    // offset through the reload; Restart sets it to 0, which shows tile 7 again.
    tilesets[1]->animations[1].offset = -10;
    load_map_tilesets(tilesets, load_map_general_record(0), TileAnimations::Continue);
    EXPECT_EQ(tileset_view(tilesets[1]).anim_offset_2, 157);
    load_map_tilesets(tilesets, load_map_general_record(0), TileAnimations::Restart);
    EXPECT_EQ(tileset_view(tilesets[1]).anim_offset_2, 7);

    EXPECT_TRUE(save_tile_anim(0, load_tile_anim(2)));
    game.tilesets[0] = game.tilesets[2];
    EXPECT_EQ(bytes_of(game_lump_path("tap")), game.lump(".tap"));
}

TEST_F(TilesetsTest, PatternsRunOnceATick) {
    using enum gb::TileMove;
    // Steps run until a wait, and a wait of 3 shows its offset for three ticks. At the end the
    // offset returns to 0 and the pattern starts over in the same tick, so Down 2 gives 32 again
    // after -16. A row is 16 tiles.
    const std::pair<gb::TileAnimation, Numbers> cases[] = {
        {{0, 0, {{Wait, 3}, {Right, 1}, {Wait, 3}, {Left, 1}}}, {0, 0, 0, 1, 1, 1, 0, 0}},
        {{0, 0, {{Wait, 4}, {Right, 1}}}, {0, 0, 0, 0, 0, 0}},
        {{0, 0, {{Down, 2}, {Wait, 1}, {Up, 3}, {Wait, 1}}}, {32, -16, 32}},
        {{0, 0, {{Right, 1}, {Wait, 1}, {IfTag, 5}, {Right, 1}, {Wait, 1}}}, {1, 2, 1}},
        {{0, 0, {{Right, 1}, {Wait, 1}, {IfTag, 6}, {Right, 1}, {Wait, 1}}}, {1, 1, 1}},
        {{0, 5, {{Right, 1}, {Wait, 1}}}, {0, 0}},
        {{0, 0, std::vector<gb::TileStep>(9, {Right, 1})}, {10, 20}},
    };
    for (const auto& [animation, expected] : cases) {
        game.tilesets[0].animations[1] = animation;
        open_map();
        Numbers offsets;
        while (offsets.size() < expected.size()) {
            step_tile_anims(tilesets, holds);
            offsets.push_back(tilesets[0]->animations[1].offset);
        }
        EXPECT_EQ(offsets, expected);
    }
}

TEST_F(TilesetsTest, TheMinimapShowsTheTopmostPixel) {
    game.tilesets[0].tiles[9] = gb::Grid::solid(0);
    // Tiles from 208 on belong to the second animation. 208 + 3 is thus tile 159 + 3 = 162, which
    // wraps to 2.
    game.tilesets[0].animations[1].first_tile = 159;
    open_map();

    constexpr int layer_size = 64 * 40;
    TileMapArray map{64, 40, Bytes(3 * layer_size, 0)};
    map.tiles[1] = 208 + 3;
    // Column 2 has tile 4 below the fully transparent tile 9, so 4 must show through. In column 3
    // the top layer covers the rest. Tile 0 in an upper layer hides nothing.
    map.tiles[layer_size + 2] = 4;
    map.tiles[2 * layer_size + 2] = 9;
    map.tiles[2 * layer_size + 3] = 5;

    const Minimap minimap = build_minimap(map, tilesets);
    // 320 / 64 and 200 / 40 both allow 5 pixels a tile. The size must be right before pixels are
    // looked up in the picture.
    ASSERT_EQ(std::tuple(minimap.zoom, minimap.picture.width, minimap.picture.height),
              std::tuple(5, 320, 200));
    for (const auto& [x, tile] : {std::pair(0, 0), {1, 2}, {2, 4}, {3, 5}}) {
        // The last pixel of the 5x5 square that stands for the tile.
        EXPECT_EQ(minimap.picture.image[4 * 320 + 5 * x + 4], gb::plain_tile_colour(tile)) << x;
    }
    // The page would have room for more, but the zoom stops at 20. A map without tiles or tilesets
    // must not be read, and one without any size gives an empty picture.
    EXPECT_EQ(build_minimap({2, 2, {}}, {}).zoom, 20);
    EXPECT_EQ(build_minimap({}, tilesets).picture.width, 0);
}

}  // namespace
}  // namespace mirabolt
