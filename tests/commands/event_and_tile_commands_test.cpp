/*
 * Runs commands about boxes, doors, battles, NPCs and map tiles, and checks their answers together
 * with the world, the log and the screen. A box, door or battle is first only noted as pending and
 * is carried out by a later tick, so these tests tick before they look for the result. An empty
 * answer means that the script is still waiting. Maps, tilesets and the like have to be in `game`
 * before start_game().
 */
#include "command_test.h"
#include "gamedata/general.h"
#include "gameloop/tick.h"
#include "script/instances.h"
#include "script/strings.h"
#include "script/variables.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/inventory.h"
#include "world/npcs.h"
#include "world/play_state.h"
#include "world/vehicles.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

using EventCommandsTest = CommandTest;
using TileCommandsTest = CommandTest;

TEST_F(EventCommandsTest, ABoxIsShownAfterTheStepAndCanBeAdvanced) {
    const int box = game.text_boxes.add({.text = "Take this.", .money = 5});
    start_game();
    expect_answers({{cmd("show text box", box), 0}, {cmd("current textbox"), -1}});
    tick();
    // The second advance finds no box and does nothing, so the 5 is paid once.
    expect_answers({
        {cmd("current textbox"), box},
        {cmd("advance text box")},
        {cmd("current textbox"), -1},
        {cmd("advance text box")},
        {cmd("party money"), 5},
    });
}

TEST_F(EventCommandsTest, DoorsAndTeleportsWaitForTheNewMap) {
    game.maps[1];
    const int door = game.add_door({0, 1, 1}, {1, 7, 8});
    start_game();

    // The script reads the map number after the door, so global 1 becomes 1 only if the script was
    // held until map 1 was in place.
    start_event_script(install({cmd("use door", door), global(1) = cmd("current map")}), "test");
    EXPECT_EQ(ticks_until_scripts_end(), 2);
    EXPECT_EQ(globals[1], 1);
    EXPECT_EQ(leader_tile(), (MapPoint{7, 8}));

    EXPECT_EQ(answer(cmd("teleport to map", 2, 1, 1)), 0) << "there is no such map";
    EXPECT_EQ(answer(cmd("teleport to map", 0, 3, 4)), std::nullopt);
    EXPECT_TRUE(ticks_until_scripts_end());
    EXPECT_EQ(current_map.lastmap, 0);
    // The last entry of the trail has moved too, not just the leader. Tiles are 20 pixels wide: (3
    // * 20, 4 * 20) = (60, 80).
    EXPECT_EQ(trail_position(trail_length - 1), (MapPoint{60, 80}));
}

TEST_F(EventCommandsTest, ABoxOrDoorThatCannotBeIsLoggedAndNotWaitedFor) {
    start_game();
    const int last_box = gen[Gen::LastTextBox];
    expect_answers({
        {cmd("show text box", last_box + 1), 0},
        {cmd("show text box", -1), 0},
        {cmd("use door", 100), 0},
        {cmd("use door", int_min), 0},
    });
    // Nothing may stay pending, or a later tick would still try to open the refused box or door.
    EXPECT_EQ(pending_textbox, std::nullopt);
    EXPECT_EQ(pending_door, std::nullopt);
    expect_log({"show text box: invalid text box " + std::to_string(last_box + 1),
                "show text box: invalid text box -1", "use door: invalid door 100",
                "use door: invalid door -2147483648"});
}

TEST_F(EventCommandsTest, ABattleIsFoughtAsTheScriptSetItUp) {
    constexpr int gold_word = 56;
    game.enemies[0].stats.hp = 1;
    start_game();
    EXPECT_EQ(answer(cmd("fight formation", 1)), -1);
    EXPECT_EQ(pending_battle, std::nullopt);

    // The enemy's gold is changed before the fight, so winning 25 shows that the battle used the
    // altered data. The + 1 tells formation 0 from a global that was never written: 0 + 1 = 1.
    start_event_script(
        install({cmd("write enemy data", 0, gold_word, 25), global(1) = cmd("fight formation", 0),
                 global(2) = cmd("last formation") + 1}),
        "test");
    Playthrough play([] { tick(2); });
    // The limit keeps a battle that does not end from hanging the test.
    for (int presses = 0; presses < 500 && !play.finished(); ++presses) {
        play.press(Key::Enter);
        play.wait();
    }
    EXPECT_EQ(globals[1], 1);
    EXPECT_EQ(globals[2], 1);
    EXPECT_EQ(gold, 25);
}

TEST_F(EventCommandsTest, ResumesRandomBattlesAndEndsTheGame) {
    start_game();
    for (const int id : {63, 169}) {
        // Zero lies outside the range checked below, so the test fails if the command does not
        // draw a new countdown.
        current_map.battle_countdown = 0;
        run({cmd("suspend random enemies"), cmd(id)});
        EXPECT_FALSE(is_suspended(Suspend::RandomBattles));
        EXPECT_TRUE(in_range(current_map.battle_countdown, 40, 160));
    }

    EXPECT_EQ(answer(cmd("game over")), std::nullopt);
    // Called directly because tick() drops the result, and false is what tells that the game is
    // over.
    EXPECT_FALSE(play_tick());
}

TEST_F(EventCommandsTest, UsesAndAltersNpcs) {
    game.sprites(gb::SpriteType::Walkabout)[1];
    game.vehicles[0];
    game.maps[0].add_npc(8, 8, {.gives_item = 0});
    game.maps[0].add_npc(5, 5, {.vehicle = 0});
    start_game();

    EXPECT_EQ(answer(cmd("use NPC", 50)), 0);
    EXPECT_EQ(answer(cmd("use NPC", 0)), std::nullopt);
    tick(2);
    EXPECT_EQ(count_item(0), 1);

    // Negative numbers name NPCs on the map, counted from -1, so -2 is the second one added, which
    // carries the vehicle.
    run({cmd("use NPC", -2)});
    tick(5);
    ASSERT_TRUE(veh.riding);
    run({cmd("dismount vehicle")});
    EXPECT_FALSE(veh.riding);

    const NPCDefinitions before = npc_defs;
    // None of these may change a definition: picture 2 does not exist, 15 is not a field that can
    // be altered, definitions end at 99, and the map has no third NPC. They are passed over
    // without a log line, as the last check shows.
    run({cmd("alter NPC", 0, 0, 2), cmd("alter NPC", 0, 15, 1), cmd("alter NPC", 100, 3, 1),
         cmd("alter NPC", -3, 3, 1), cmd("alter NPC", -301, 3, 1)});
    EXPECT_EQ(npc_defs, before);

    run({cmd("alter NPC", -2, 0, 1), cmd("alter NPC", 99, 3, 7)});
    EXPECT_EQ(npc_defs[1].picture, 1);
    // A new picture number is not enough; the sprite that is drawn must have been loaded again as
    // well.
    EXPECT_NE(npc_sprites[1].set, npc_sprites[0].set);
    EXPECT_EQ(npc_defs[99].speed, 7);
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(EventCommandsTest, ShowsBackdropsAndValues) {
    game.backdrops[1].picture = gb::Grid::solid(44);
    start_game();
    // Rows build on each other. A number that is too high shows the last backdrop, and a negative
    // one goes back to the map, which shows only because backdrop 0 was up before it.
    for (const auto& [command, colour] : {std::pair{cmd("show backdrop", int_max), 44},
                                          {cmd("show map"), gb::plain_tile_colour(0)},
                                          {cmd("show backdrop", 0), gb::plain_backdrop_colour},
                                          {cmd("show backdrop", -5), gb::plain_tile_colour(0)}}) {
        run({command});
        tick();
        EXPECT_EQ(backend.picture[0], colour);
    }

    string_registers[31].text = "Hi";
    for (const auto& [command, text] : {std::pair{cmd("show value", -12), "-12"},
                                        {cmd("show string", 32), "-12"},
                                        {cmd("show string", 31), "Hi"},
                                        {cmd("show no value"), ""}}) {
        run({command});
        EXPECT_EQ(speed_text, text);
    }
}

TEST_F(TileCommandsTest, BlocksAreClampedAndWallsSeenFromBothSides) {
    game.maps[0].layers[0].at(0, 14) = 7;
    game.maps[0].add_npc(0, 3);
    start_game();
    // Coordinates, layers and values are cut to their range: (99, -1) on layer 9 becomes (19, 0)
    // on layer 2, and 300 becomes 255. The wall is on the left side of (6, 5) yet stops the hero
    // coming from the tile before it. NPC 0 at (0, 3) is stopped by the map's edge in direction 3.
    // Unknown heroes and NPCs answer 0 without a log line; bad directions are logged.
    expect_answers({
        {cmd("write map block", 99, -1, 300, 9)},
        {cmd("read map block", 19, 0, 2), 255},
        {cmd("read map block", 19, 0), 0},
        {cmd("read map block", int_min, int_max, -1), 7},
        {cmd("write map block", 1, 1, 9)},
        {cmd("read map block", 1, 1), 9},
        {cmd("write pass block", 6, 5, gb::wall::left)},
        {cmd("write pass block", 99, 99, 999)},
        {cmd("read pass block", 19, 14), 255},
        {cmd("check hero wall", 0, 1), 1},
        {cmd("check hero wall", 0, 3), 0},
        {cmd("check hero wall", 0, 5), 0},
        {cmd("check hero wall", 4, 1), 0},
        {cmd("check NPC wall", 0, 3), 1},
        {cmd("check NPC wall", -1, 1), 0},
        {cmd("check NPC wall", 9, 3), 0},
        {cmd("check NPC wall", 0, -1), 0},
    });
    expect_log({"check hero wall: invalid direction 5", "check NPC wall: invalid direction -1"});
}

TEST_F(TileCommandsTest, ChangesTilesets) {
    game.tilesets[3];
    game.maps[0].layer_tilesets[1] = 1;
    start_game();
    // One digit for each layer, so 212 means tileset 2 on layers 0 and 2 and tileset 1 on layer 1.
    const Expr shown = cmd("layer tileset", 0) * 100 + cmd("layer tileset", 1) * 10 + cmd("layer tileset", 2);
    // Rows build on each other. Without a layer the default changes, and layers with a tileset of
    // their own keep it: 010 becomes 212. Change tileset with -1 goes back to what the map holds.
    // Change map tileset alters the map itself, and -1 for a layer there takes its own tileset
    // away, so layer 1 follows default 3 and 312 becomes 332. Unknown tilesets and layers change
    // nothing.
    for (const auto& [command, tilesets] : {std::pair{cmd("change tileset", 2), 212},
                                            {cmd("change tileset", 4), 212},
                                            {cmd("change tileset", 3, 1), 232},
                                            {cmd("change tileset", 1, 3), 232},
                                            {cmd("change tileset", -1, 1), 232},
                                            {cmd("change tileset", -1), 10},
                                            {cmd("change map tileset", 3), 313},
                                            {cmd("change map tileset", 2, 2), 312},
                                            {cmd("change map tileset", -1, 1), 332},
                                            {cmd("change map tileset", 4, 0), 332},
                                            {cmd("change tileset", 1, -1), 112},
                                            {cmd("change map tileset", -1, -1), 332}}) {
        run({command});
        EXPECT_EQ(answer(shown), tilesets);
    }
    EXPECT_EQ(answer(cmd("layer tileset", 3)), 0);
}

TEST_F(TileCommandsTest, ReachesTheAnimationsOfALayer) {
    game.tilesets[0].animations = {{{.first_tile = 10}, {.first_tile = 70}}};
    game.tilesets[1];
    game.maps[0].layer_tilesets[2] = 1;
    start_game();
    // Offsets wrap at 160 and keep their sign: -165 becomes -5. Layer 2 has its own tileset and so
    // its own offset. Tiles from 160 belong to animation 0 and from 208 to animation 1: 207 - 160
    // + 10 = 57, and 208 - 208 + 70 = 70.
    expect_answers({
        {cmd("set tile animation offset", 1, -165)},
        {cmd("set tile animation offset", 1, 9, 2)},
        {cmd("set tile animation offset", 2, 1)},
        {cmd("get tile animation offset", 1), -5},
        {cmd("get tile animation offset", 1, 2), 9},
        {cmd("get tile animation offset", 0), 0},
        {cmd("get tile animation offset", 1, 3), 0},
        {cmd("animation start tile", 100), 100},
        {cmd("animation start tile", 207), 57},
        {cmd("animation start tile", 208), 70},
        {cmd("animation start tile", 209, 2), 1},
        {cmd("animation start tile", 256), 0},
        {cmd("animation start tile", 100, 3), 0},
    });
}

TEST_F(TileCommandsTest, RemembersMapStates) {
    constexpr int tiles = 8;
    constexpr int walls = 16;
    game.maps[0].layers[0].at(0, 0) = 1;
    start_game();
    for (const int slot : {31, 32, 255}) {
        // Each slot is given its own number as the tile, so the value on the map later tells which
        // state was loaded.
        run({cmd("write map block", 0, 0, slot), cmd("save map state", tiles, slot)});
    }
    // Rows build on each other. Slot 32 was never filled because scripts have 0 to 31, while 255
    // is accepted as well and is what delete uses when no slot is given. Loading empty slot 0
    // leaves the map alone, but loading 255 after its deletion brings back the original tile 1.
    for (const auto& [command, tile] : {std::pair{cmd("reset map state", walls), 255},
                                        {cmd("reset map state", tiles), 1},
                                        {cmd("load map state", tiles, 32), 1},
                                        {cmd("load map state", -1, 31), 31},
                                        {cmd("load map state", tiles, 0), 31},
                                        {cmd("load map state", tiles, 255), 255},
                                        {cmd("delete map state", tiles), 255},
                                        {cmd("load map state", tiles, 255), 1}}) {
        run({command});
        EXPECT_EQ(map_read_block(0, 0, 0), tile);
    }
}

}  // namespace
}  // namespace mirabolt
