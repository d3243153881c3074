// Heroes and NPCs on the map, the camera, and the general data.

#include "command_test.h"
#include "gamedata/general.h"
#include "world/hero_movement.h"
#include "world/npcs.h"

namespace mirabolt {
namespace {

// The tests change the game's data before start_game and its running state after it, since
// starting is what builds npcl and gen from that data.
class MapCommandsTest : public CommandTest {
protected:
    // Instances 0..2 are of definition 7, the first of them hidden; instance 3 is of definition 0.
    void start_with_npcs() {
        // Words 3 and 4 of this definition read back as the speed, 5, and the text box, 3.
        game.maps[0].npcs[7] = {.speed = 5, .text_box = 3};
        game.maps[0].places = {{7, 1, 1}, {7, 8, 3}, {7, 8, 3}, {0, 9, 3}};
        start_game();
        // The instances exist once the game has started, so hiding comes last. Commands name
        // instance n as -(n + 1), so -1 still reaches this hidden one while 7 passes it over.
        npcl[0].set_visible(false);
    }

    static std::array<int, 5> camera_words() {
        return {gen[Gen::CameraMode], gen[Gen::CameraFocusX], gen[Gen::CameraFocusY],
                gen[Gen::CameraFocusSpeedX], gen[Gen::CameraFocusSpeedY]};
    }
};

// Direction 4 is none of 0 to 3, so the first walk is ignored and the hero keeps facing 2. A new
// walk along the same axis replaces the old one, 9 steps by 2, while the walk upwards runs beside
// it.
TEST_F(MapCommandsTest, AHeroWalksOnEachAxisApart) {
    start_game();
    expect_answers({
        {cmd("walk hero", 0, 4, 1)},
        {cmd("hero is walking", 0), 0},
        {cmd("hero direction", 0), 2},
        {cmd("set hero speed", 0, 99)},
        {cmd("hero speed", 0), 20},
        {cmd("walk hero", 0, 1, 9)},
        {cmd("walk hero", 0, 1, 2)},
        {cmd("walk hero", 0, 0, 1)},
        {cmd("hero is walking", 0), 1},
        {cmd("hero direction", 0), 0},
    });
    // From tile 5,5 at 20 pixels a tick, x needs two ticks to reach 7 and y one to reach 4.
    tick(3);
    expect_answers({{cmd("hero x", 0), 7}, {cmd("hero y", 0), 4}, {cmd("hero is walking", 0), 0}});
}

// A direction counts as its remainder by 4 without the sign, so -7 gives 3. Positions are held
// inside the 20 by 15 map, in pixels up to 14 * 20 = 280. Setting z pulls rank 9 back to 3, but
// reading rank 4 or -1 answers 0.
TEST_F(MapCommandsTest, PlacesAndPosesHeroes) {
    start_game();
    expect_answers({
        {cmd("set hero direction", 3, -7)},
        {cmd("hero direction", 3), 3},
        {cmd("set hero frame", 1, 7)},
        {cmd("hero frame", 1), 1},
        {cmd("set hero z", 9, 12)},
        {cmd("set hero position", 0, 2, 6)},
        {cmd("set hero position", 3, 99, -1)},
        {cmd("hero x", 3), 19},
        {cmd("hero y", 3), 0},
        {cmd("put hero", 2, 39, 999)},
        {cmd("hero pixel x", 2), 39},
        {cmd("hero pixel y", 2), 280},
        {cmd("hero x", 2), 1},
        {cmd("hero x", 4), 0},
        {cmd("hero speed", -1), 0},
    });
    EXPECT_EQ(hero_frame[1], 2);
    // Each rank has five entries in the trail, so rank 3 is at 15 and moving rank 0 fills 0 to 4.
    // Putting rank 2 by pixel changes entry 10 and leaves 11 alone.
    EXPECT_EQ(trail_z[15], 12);
    EXPECT_EQ(trail_position(4), (MapPoint{40, 120}));
    for (const int untouched : {5, 11}) EXPECT_EQ(trail_position(untouched), (MapPoint{100, 100}));
}

TEST_F(MapCommandsTest, ADefinitionStandsForItsFirstVisibleNpc) {
    start_with_npcs();
    expect_answers({
        {cmd("walk NPC", 7, 3, 1)},
        {cmd("NPC is walking", -2), 1},
        {cmd("NPC is still", -2), 0},
        {cmd("NPC is still", -3), 1},
        {cmd("NPC is still", 50), 0},
        {cmd("NPC direction", 7), 3},
        {cmd("set NPC direction", -1, int_min)},
        {cmd("NPC direction", -1), 0},
        {cmd("set NPC frame", -1, 1)},
        {cmd("NPC frame", -1), 1},
        {cmd("set NPC position", -1, 4, 99)},
        {cmd("NPC pixel x", -1), 80},
        {cmd("NPC y", -1), 14},
        {cmd("put NPC", -1, 59, -5)},
        {cmd("NPC x", -1), 2},
        {cmd("NPC pixel y", -1), 0},
        {cmd("set NPC extra", 7, 2, 66)},
        {cmd("set NPC extra", 7, 3, 77)},
        {cmd("get NPC extra", -2, 2), 66},
        {cmd("get NPC extra", -2, 3), 0},
    });
    EXPECT_EQ(npcl[1].walk_x, 20);
}

TEST_F(MapCommandsTest, FindsOnlyVisibleNpcs) {
    start_with_npcs();
    // Tile 8,3 covers pixels 160 to 179 across and 60 to 79 down, so 179,79 finds both copies and
    // 180,60 the instance one tile further on. Copy number -1 asks how many there are.
    expect_answers({
        {cmd("NPC reference", 7, 0), -2},
        {cmd("NPC reference", 7, 1), -3},
        {cmd("NPC reference", 7, 2), 0},
        {cmd("NPC reference", -1, 0), 0},
        {cmd("NPC copy count", 7), 2},
        {cmd("NPC copy count", -1), 0},
        {cmd("NPC at spot", 8, 3, -1), 2},
        {cmd("NPC at spot", 8, 3, 1), -3},
        {cmd("NPC at spot", 8, 3, 2), 0},
        {cmd("NPC at spot", 1, 1, 0), 0},
        {cmd("NPC at pixel", 179, 79, -1), 2},
        {cmd("NPC at pixel", 180, 60, 0), -4},
        {cmd("NPC at pixel", 180, 80, 0), 0},

        {cmd("get NPC id", -1), 7},
        {cmd("get NPC id", -300), -1},
        {cmd("get NPC id", -301), -1},
        {cmd("read NPC", -1, 3), 5},
        {cmd("read NPC", -1, 15), 0},
        {cmd("read NPC", -300, 3), 0},
        {cmd("change NPC id", 7, 100)},
        {cmd("change NPC id", 7, 0)},
        {cmd("destroy NPC", 7)},
        {cmd("NPC copy count", 0), 2},
        {cmd("NPC copy count", 7), 0},
        {cmd("read NPC", 7, 4), 3},
    });
    expect_log({});
}

TEST_F(MapCommandsTest, CreatesNpcsFromTheLastInstanceDownAndThenOverHiddenOnes) {
    start_with_npcs();
    // These leftovers in an unused instance show what creating clears: the walk is dropped, but
    // extra word 0 keeps its 5.
    npcl.back().walk_x = 20;
    npcl.back().extra[0] = 5;
    expect_answers({
        {cmd("create NPC", 100, 1, 1, 0), 0},
        {cmd("create NPC", 2, 99, 4, -5), -300},
        {cmd("get NPC id", -300), 2},
        {cmd("NPC x", -300), 19},
        {cmd("NPC direction", -300), 1},
        {cmd("NPC is still", -300), 1},
        {cmd("get NPC extra", -300, 0), 5},
    });
    // The four placed NPCs, the one just made and these 295 fill all 300 instances. The next takes
    // over hidden instance 0, and after that there is nothing left to overwrite.
    run({for_(local(0), 1, 295, {cmd("create NPC", 2, 0, 0, 0)})});
    expect_answers({{cmd("create NPC", 3, 4, 5, 0), -1}, {cmd("create NPC", 3, -1, 0, 0), 0}});
    expect_log({
        "create NPC: trying to create NPC id 3 at 80,100",
        "create NPC warning: had to overwrite tag-disabled NPC id 7 at 20,20: too many NPCs exist",
        "create NPC: trying to create NPC id 3 at -20,0",
        "create NPC error: couldn't create NPC: too many NPCs exist",
    });
}

TEST_F(MapCommandsTest, EachCameraCommandSetsItsOwnWords) {
    start_with_npcs();
    // The steps build on each other, and a word that a command does not set keeps its value. A pan
    // stores its ticks, distance over speed, with halves going to the even number: 60 / 8 = 7.5
    // becomes 8, but 100 / 8 = 12.5 becomes 12.
    const std::pair<Expr, std::array<int, 5>> steps[] = {
        {cmd("focus camera", 0, 1, -4), {3, -150, -70, 4, 4}},
        {cmd("pan camera", 1, 3, 0), {2, 1, 60, 1, 4}},
        {cmd("pan camera", 9, 3, 8), {2, 3, 8, 8, 4}},
        {cmd("pan camera", -1, 5, 8), {2, 0, 12, 8, 4}},
        {cmd("pan camera", 0, -5, 8), {2, 0, 0, 8, 4}},
        {cmd("camera follows hero", 9), {0, 15, 0, 8, 4}},
        {cmd("camera follows NPC", 50), {0, 15, 0, 8, 4}},
        {cmd("camera follows NPC", 7), {1, 1, 0, 8, 4}},
        {cmd("put camera", 33, 999), {-1, 1, 0, 8, 4}},
    };
    for (const auto& [command, words] : steps) {
        run({command});
        EXPECT_EQ(camera_words(), words);
    }
    expect_answers({{cmd("camera pixel x"), 33}, {cmd("camera pixel y"), 100}});
}

TEST_F(MapCommandsTest, ReachesOnlyTheFirstWordsOfTheGeneralData) {
    // The first words out of reach hold 6, so that a read that got through could not be mistaken
    // for the 0 of a refusal.
    game.general.words[105] = 6;
    game.maps[0].words[20] = 6;
    start_game();
    expect_answers({
        {cmd("write general", 104, int_min)},
        {cmd("write general", 105, 1)},
        {cmd("read general", 104), int_min},
        {cmd("read general", 105), 0},
        {cmd("read general", -1), 0},
        {cmd("write map data", 19, int_max)},
        {cmd("write map data", 20, 1)},
        {cmd("read map data", 19), int_max},
        {cmd("read map data", 20), 0},
        {cmd("map width"), 20},
        {cmd("map height"), 15},
    });
    EXPECT_EQ(gen.values[105], 6);
}

TEST_F(MapCommandsTest, TheEdgeTileShowsOnlyWhenWrittenAfterTheEdgeMode) {
    game.maps[0].edge = gb::Edge::EdgeTile;
    game.maps[0].edge_tile = 9;
    start_game();
    // With the hero at pixel 100,100 the view begins beyond the map, so the first pixel of the
    // picture shows what is drawn outside it. The tick is needed to draw that picture.
    const auto outside_after = [&](const Block& commands) {
        run(commands);
        tick();
        return backend.picture[0];
    };
    const Expr edge_mode = 5, edge_tile = 6;
    EXPECT_EQ(outside_after({}), gb::plain_tile_colour(9));
    // Writing the mode, even to the one already in use, puts the tile shown back to 0 until the
    // tile is written again.
    EXPECT_EQ(outside_after({cmd("write map data", edge_mode, 2)}), gb::plain_tile_colour(0));
    EXPECT_EQ(outside_after({cmd("write map data", edge_tile, 17)}), gb::plain_tile_colour(17));
    EXPECT_EQ(outside_after({cmd("write map data", edge_mode, 1), cmd("write map data", edge_tile, 17)}),
              gb::plain_tile_colour(0));
}

}  // namespace
}  // namespace mirabolt
