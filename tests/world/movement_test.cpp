/*
 * Drives heroes, NPCs, vehicles and the camera tick by tick and compares their pixel positions.
 * The tests work through the fixture: press feeds controls to hero_input for one frame, tick then
 * moves the heroes before the NPCs, and step joins the two into walks of whole tiles. Positions
 * are in pixels, 20 to a tile, and are read from the hero trail, the NPC instances and the camera
 * globals that the world code shares. The last test gives up exact positions and fills those
 * globals with extreme numbers instead.
 */
#include "world/movement.h"

#include <set>

#include "gamedata/general.h"
#include "support/world_test.h"
#include "world/camera.h"
#include "world/controls.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/inventory.h"
#include "world/map_entry.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/vehicles.h"
#include "world/walkabouts.h"

namespace mirabolt {

// Lets GoogleTest print points in failure messages. It sits outside the unnamed namespace because
// argument-dependent lookup would not find it inside.
std::ostream& operator<<(std::ostream& out, MapPoint point) {
    return out << point.x << "," << point.y;
}

namespace {

// The leader starts on tile 5,5 of a map of 20 x 15, facing down.
class MovementTest : public WorldTest {
protected:
    // The party consists of copies of hero 0 in slots from 0 upwards, so each member starts with
    // the same stats.
    void enter(int party_size = 1) {
        begin();
        for (int slot = 0; slot < party_size; ++slot) add_party_hero(0, slot);
        enter_map();
    }

    // Runs heroes first, then NPCs, so an NPC sees where the leader has moved in the same tick.
    static void tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            hero_movement();
            npc_movement();
        }
    }

    // The controls are cleared after one reading. A walk that goes on in later ticks is therefore
    // the work of hero_movement alone, not of a key still held.
    static void press(std::initializer_list<Control> controls) {
        for (const Control control : controls) control_states[control] = {KeyState::pressed_bit};
        hero_input();
        clear_controls();
    }

    // One press and then as many ticks as a tile needs at the default speed: 20 pixels at 4 a tick
    // are 5 ticks. If the way is barred the ticks pass all the same, with the leader in place.
    static void step(Control control, int tiles = 1) {
        for (int i = 0; i < tiles; ++i) {
            press({control});
            tick(tile_size / default_walk_speed);
        }
    }

    static MapPoint npc_position(int instance) { return npc_walker(npcl[instance]).position(); }
    static MapPoint npc_tile(int instance) { return tile_at(npc_position(instance)); }
    static int hp(int slot) { return heroes[slot].stats.current[Stat::Hp]; }

    gb::Map& map = game.maps[0];
};

// Heroes

TEST_F(MovementTest, AStepTakesFiveTicksAndCannotBeSteered) {
    enter();
    // With both keys down, up wins. Four ticks of 4 pixels go from 100 to 84; the left key pressed
    // there is ignored, the next tick ends the step at 80, and two more ticks change nothing.
    press({Control::Right, Control::Up});
    tick(4);
    EXPECT_EQ(leader_position(), (MapPoint{100, 84}));
    press({Control::Left});
    tick(3);
    EXPECT_EQ(leader_position(), (MapPoint{100, 80}));
    EXPECT_EQ(leader_direction(), Direction::Up);
}

TEST_F(MovementTest, AnySpeedStopsOnEveryTileOfAWalk) {
    // The wall on the left of tile 8 ends a walk of five tiles after two, at pixel 140.
    map.walls.at(8, 5) = gb::wall::left;
    enter();
    // Most of these speeds do not divide 20, and the last step onto a tile must then be shortened:
    // at 7 a tile takes 7, 7 and 6 pixels. At 1000 a tick must not jump the wall. Fifty ticks
    // suffice even for speed 1, which needs 40.
    for (const int speed : {1, 3, 7, 13, 19, 20, 1000}) {
        place_party({100, 100});
        hero_walk_speed[0] = speed;
        start_walk(leader_walker(), Direction::Right, 5);
        tick(50);
        EXPECT_EQ(leader_position(), (MapPoint{140, 100})) << speed;
        EXPECT_FALSE(leader_walker().is_walking()) << speed;
    }
}

TEST_F(MovementTest, AWallOnEitherSideOfAnEdgeBarsIt) {
    const struct {
        Control control;
        MapPoint beyond;
        int own_wall, their_wall;
    } cases[] = {
        {Control::Up, {5, 4}, pass_bit::wall_up, pass_bit::wall_down},
        {Control::Down, {5, 6}, pass_bit::wall_down, pass_bit::wall_up},
        {Control::Left, {4, 5}, pass_bit::wall_left, pass_bit::wall_right},
        {Control::Right, {6, 5}, pass_bit::wall_right, pass_bit::wall_left},
    };
    enter();
    for (const auto& c : cases) {
        const auto tile_reached = [&](int own, int theirs) {
            place_party({100, 100});
            // One wall on either side is enough to stop the step. Subtracting a wall from 15
            // leaves the other three, so the third check shows that no wall but the one facing the
            // edge matters.
            pass_write_block(5, 5, own);
            pass_write_block(c.beyond.x, c.beyond.y, theirs);
            step(c.control);
            return leader_tile();
        };
        EXPECT_EQ(tile_reached(c.own_wall, 0), (MapPoint{5, 5}));
        EXPECT_EQ(tile_reached(0, c.their_wall), (MapPoint{5, 5}));
        EXPECT_EQ(tile_reached(15 - c.own_wall, 15 - c.their_wall), c.beyond);
    }
    // The tiles of all three layers must still be zero.
    EXPECT_EQ(tilemap.tiles, Bytes(20 * 15 * 3)) << "walls never land among the tiles";
}

TEST_F(MovementTest, TheEdgeStopsThePartyUnlessTheMapWraps) {
    // The party starts in the bottom left corner. Walking through walls does not lead off the map,
    // so y stays at 14 * 20 = 280. With wrapping, left leads to x = 380 and down to y = 0.
    game.general.start = {0, 14};
    enter();
    step(Control::Left);
    walk_through_walls = true;
    step(Control::Down);
    EXPECT_EQ(leader_position(), (MapPoint{0, 280}));

    walk_through_walls = false;
    gmap[Gmap::EdgeMode] = to_int(EdgeMode::Wrap);
    step(Control::Left);
    step(Control::Down);
    EXPECT_EQ(leader_position(), (MapPoint{380, 0}));
}

TEST_F(MovementTest, FollowersTraceTheLeadersPathUnlessTheCaterpillarIsOff) {
    // The trail gains an entry for each tick of walking, so entry 5 is where the leader was one
    // tile ago and entry 10 two tiles ago; the followers stand there.
    enter(3);
    step(Control::Right, 2);
    step(Control::Up);
    EXPECT_EQ(trail_position(5), (MapPoint{140, 100}));
    EXPECT_EQ(trail_position(10), (MapPoint{120, 100}));

    // With the caterpillar suspended the leader goes on alone and the entries behind it stay as
    // they are.
    set_suspended(Suspend::Caterpillar, true);
    step(Control::Up);
    EXPECT_EQ(trail_position(5), (MapPoint{140, 100}));

    // Entries 1 to 4 are spread from the leader at 130,60 towards entry 5 at 140,100. The gap in x
    // is 10, or 2.5 an entry, and each entry gains only 2 after rounding, so the fourth is at 138
    // and not 140. The gap in y divides evenly and reaches 100.
    set_trail_position(0, {130, 60});
    respace_hero_trail();
    EXPECT_EQ(trail_position(1), (MapPoint{132, 70})) << "132.5 rounds to even";
    EXPECT_EQ(trail_position(4), (MapPoint{138, 100}));
    EXPECT_EQ(trail_dir[4], Direction::Up);
}

TEST_F(MovementTest, HarmTilesHurtWhoeverIsOnShow) {
    // The second hero is moved to slot 3 to show that harm follows the rank in the line, not the
    // slot number. While only the leader is on show he alone is hurt: 100 - 60 = 40.
    map.walls.at(6, 5) = gb::wall::harm;
    map.harm = 60;
    map.harm_flash_colour = 9;
    enter(2);
    swap_party_slots(1, 3);
    step(Control::Right, 2);
    EXPECT_EQ(hp(0), 40);
    EXPECT_EQ(hp(3), 100);
    EXPECT_TRUE(harm_flash_pending);

    set_option(GameOption::ShowWholeParty, true);
    // Walking back, the leader crosses the tile and stops at 0 instead of -20, and the follower,
    // now on show, crosses it too and drops to 40. The game is over only when the follower crosses
    // it once more.
    step(Control::Left, 2);
    EXPECT_EQ(hp(0), 0);
    EXPECT_EQ(hp(3), 40);
    EXPECT_FALSE(game_over);
    step(Control::Right, 2);
    EXPECT_TRUE(game_over);
}

TEST_F(MovementTest, AHarmTileAcrossTheSeamHurts) {
    game.general.start = {19, 5};
    map.edge = gb::Edge::Wrap;
    map.walls.at(0, 5) = gb::wall::harm;
    map.harm = 1;
    enter();
    step(Control::Right);
    EXPECT_EQ(hp(0), 99);
}

TEST_F(MovementTest, NpcsAreSolidAndPushedOnlyTheirWay) {
    // NPC 0 may be pushed up or down but not sideways, and NPC 1, two tiles above it, limits how
    // far it can go.
    map.add_npc(6, 5, {.pushing = gb::Pushing::Vertical});
    map.add_npc(6, 3);
    enter();
    step(Control::Right);
    EXPECT_EQ(leader_tile(), (MapPoint{5, 5}));
    EXPECT_EQ(npc_tile(0), (MapPoint{6, 5}));

    place_party({120, 120});
    step(Control::Up);
    EXPECT_EQ(npc_tile(0), (MapPoint{6, 4}));
    EXPECT_EQ(leader_tile(), (MapPoint{6, 6})) << "pushing is not yet a step";
    // The first step takes the leader to the tile the NPC has left. The second tries to push again
    // and fails, because tile 6,3 is taken.
    step(Control::Up, 2);
    EXPECT_EQ(npc_tile(0), (MapPoint{6, 4})) << "the other NPC is in the way";

    set_suspended(Suspend::Obstruction, true);
    step(Control::Up);
    EXPECT_EQ(leader_tile(), (MapPoint{6, 4}));
}

// Using NPCs

TEST_F(MovementTest, EachKindOfNpcIsSetOffItsOwnWay) {
    const int coin = game.items.add({});
    const int pebble = game.items.add({});
    // The coin lies on the tile ahead and reacts only to being stepped on, so the use key does
    // nothing. The pebble behind it is solid and is set off by being walked into, and by the use
    // key as well.
    map.add_npc(5, 6, {.gives_item = coin, .activation = gb::Activation::StepOn});
    map.add_npc(5, 7, {.gives_item = pebble, .activation = gb::Activation::Touch});
    enter(2);
    press({Control::Use});
    EXPECT_EQ(count_item(coin), 0);
    step(Control::Down);
    EXPECT_EQ(count_item(coin), 1);
    EXPECT_EQ(count_item(pebble), 0);

    step(Control::Down);
    EXPECT_EQ(count_item(pebble), 1);
    press({Control::Use});
    EXPECT_EQ(count_item(pebble), 2);
    // The leader still stands on the coin's tile, but pressing against the pebble is no new
    // arrival, so the coin is not given twice.
    EXPECT_EQ(count_item(coin), 1);
    EXPECT_EQ(npcl[1].direction, Direction::Up);
    EXPECT_FALSE(textbox_state.npc);
}

TEST_F(MovementTest, AnNpcThatIsLeavingIsCalledBack) {
    map.add_npc(5, 6, {.movement = gb::Movement::Pace, .text_box = game.text_boxes.add({})},
                gb::Facing::Right);
    enter();
    // Two ticks take the NPC part of the way off its tile. Using it brings it back to 100,120, and
    // it stays there while the box is open.
    tick(2);
    press({Control::Use});
    EXPECT_TRUE(textbox_state.showing);
    tick(20);
    EXPECT_EQ(npc_position(0), (MapPoint{100, 120}));
}

TEST_F(MovementTest, TagsDecideWhoIsThereAndReferencesCountOnlyThose) {
    // Instance 0 can be used once and is then marked by tag 1000 + 7. Instances 1 and 2 share
    // definition 1, which needs tag 5 on and tag 6 off, so neither is there at first.
    map.add_npc(5, 6, {.one_time_use = 7});
    map.add_npc(1, 1, {.appears_if = 5, .and_if = -6});
    map.places.add({.npc = 1, .x = 2, .y = 2});
    enter();
    EXPECT_EQ(resolve_npc_ref(1), std::nullopt);
    // Negative references name an instance directly, -1 being instance 0, and work even for one
    // that is hidden. References from 0 up name a definition and count only the instances that are
    // there, with the second argument choosing among them from 0.
    EXPECT_EQ(resolve_npc_ref(-2), 1);

    set_tag(5, true);
    press({Control::Use});
    EXPECT_TRUE(tags[1007]);
    EXPECT_EQ(npcl[0].id, -1);
    EXPECT_EQ(resolve_npc_ref(1, 1), 2);
    for (const int bad : {2, -1, int_min}) EXPECT_EQ(resolve_npc_ref(1, bad), std::nullopt);
    for (const int bad : {-301, 100, int_min}) EXPECT_EQ(resolve_npc_ref(bad), std::nullopt);

    set_tag(1000, true);
    update_npc_visibility();
    EXPECT_FALSE(npcl[1].is_visible());
}

// NPC movement

TEST_F(MovementTest, BlockedNpcsTurnAsTheirKindDoes) {
    map.add_npc(10, 1, {.movement = gb::Movement::Pace}, gb::Facing::Up);
    map.add_npc(12, 1, {.movement = gb::Movement::RightTurns}, gb::Facing::Up);
    map.add_npc(8, 1, {.movement = gb::Movement::LeftTurns}, gb::Facing::Up);
    map.add_npc(1, 1, {.movement = gb::Movement::WalkInPlace, .speed = 0});
    map.add_npc(5, 6, {.movement = gb::Movement::Pace}, gb::Facing::Up);
    enter();
    // An NPC blocked by the leader keeps its direction for two ticks and turns on the third. The
    // map's edge, which the others meet, gives no such grace in this test's final positions.
    tick(2);
    EXPECT_EQ(npcl[4].direction, Direction::Up) << "it waits for the leader to make way";
    tick();
    EXPECT_EQ(npcl[4].direction, Direction::Down);

    tick(5);
    // Suspended NPCs finish the step they are on but begin no other, and walking in place stops
    // too. The pacer is thus back on tile 10,1, the right turner on 13,0 and the left turner on
    // 7,0.
    set_suspended(Suspend::Npcs, true);
    const int frame = npcl[3].frame;
    tick(21);
    EXPECT_EQ(npc_position(0), (MapPoint{200, 20}));
    EXPECT_EQ(npc_position(1), (MapPoint{260, 0}));
    EXPECT_EQ(npc_position(2), (MapPoint{140, 0}));
    EXPECT_EQ(npc_position(3), (MapPoint{20, 20}));
    EXPECT_EQ(npcl[3].frame, frame);
}

TEST_F(MovementTest, ChasersTakeTheShortWayAndAvoidersFlee) {
    game.general.start = {1, 5};
    map.edge = gb::Edge::Wrap;
    // Walls above and below make row 5 a ring of 20 tiles. The chaser at 17 is 4 tiles from the
    // leader across the seam and 16 the other way, so it should end beside him near the seam. The
    // avoider heads for the far side, around 1 + 10 = 11.
    map.walls.fill(0, 5, 20, 1, gb::wall::up | gb::wall::down);
    map.add_npc(17, 5, {.movement = gb::Movement::Chase});
    map.add_npc(2, 5, {.movement = gb::Movement::Avoid});
    enter();
    tick(120);
    EXPECT_TRUE(npc_tile(0) == (MapPoint{0, 5}) || npc_tile(0) == (MapPoint{19, 5})) << npc_tile(0);
    EXPECT_NEAR(npc_tile(1).x, 11, 2);
}

TEST_F(MovementTest, ACrowdOfWanderersNeverSharesATile) {
    map.npcs[0] = {.movement = gb::Movement::Wander};
    // The hundred NPCs fill five whole rows, 8 to 12, so at the start most of them are hemmed in
    // by others.
    for (int i = 0; i < 100; ++i) map.places.add({.npc = 0, .x = i % 20, .y = 8 + i / 20});
    enter();
    const NPCInstances before = npcl;
    tick(200);
    set_suspended(Suspend::Npcs, true);
    // Moves already begun are completed in these ticks, so each position must be the exact corner
    // of a tile.
    tick(5);

    // The leader's tile is in the set from the start: 100 NPCs on tiles of their own make 101 in
    // all. The comparison with the state before makes sure that they did not pass by standing
    // still.
    std::set<std::pair<int, int>> tiles{{5, 5}};
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(corner_of(npc_tile(i)), npc_position(i));
        EXPECT_TRUE(is_on_map(npc_tile(i)));
        tiles.emplace(npc_tile(i).x, npc_tile(i).y);
    }
    EXPECT_EQ(tiles.size(), 101U);
    EXPECT_NE(npcl, before);
}

// The two bits are 16 and 32. The 15 added to them sets the four walls as well, which must not
// affect the answer. A mode outside the table returns the fallback given as the last argument.
TEST(VehiclePassTest, EachModeReadsTheTwoBits) {
    // For a tile with neither bit, A, B and both.
    const char* const answers[] = {"....", ".x.x", "..xx", "...x", ".xxx", "x.x.", "xx..", "x...", "xxxx"};
    for (int mode = 0; mode <= 8; ++mode) {
        for (int bits = 0; bits < 4; ++bits) {
            EXPECT_EQ(vehicle_pass_test(static_cast<VehiclePassMode>(mode), bits * 16 + 15, false),
                      answers[mode][bits] == 'x');
        }
    }
    EXPECT_TRUE(vehicle_pass_test(static_cast<VehiclePassMode>(9), 0, true));
}

// The camera

class CameraTest : public MovementTest {
protected:
    // Forty tiles are 800 pixels each way. With a screen of 320 x 200 the camera can then go from
    // 0 to 480 in x and from 0 to 600 in y.
    CameraTest() { map.width = map.height = 40; }

    // The four numbers lie next to each other from CameraFocusX on, and their meaning depends on
    // the mode: an NPC for following; a direction, a number of steps and their size for a pan.
    static void aim(CameraMode mode, std::array<int, 4> arguments) {
        set_camera_mode(mode);
        std::ranges::copy(arguments, &gen[Gen::CameraFocusX]);
    }

    static MapPoint camera() { return {camera_x, camera_y}; }
};

// The camera centres on the middle of a tile. For the leader at 100,100 that is 110 - 160, held at
// 0, and 110 - 100 = 10. For the NPC at 780,400 it is 630, held at 480, and 310.
TEST_F(CameraTest, FollowsWithinTheMap) {
    map.add_npc(39, 20);
    enter();
    tick();
    EXPECT_EQ(camera(), (MapPoint{0, 10}));
    aim(CameraMode::FollowNpc, {0});
    tick();
    EXPECT_EQ(camera(), (MapPoint{480, 310}));
}

TEST_F(CameraTest, APanEndsAfterItsStepsOrAtTheEdge) {
    enter();
    aim(CameraMode::Pan, {to_int(Direction::Right), 3, 5});
    tick(3);
    EXPECT_EQ(camera_x, 15);
    EXPECT_EQ(camera_mode(), CameraMode::Fixed);

    // From 15, three steps of 5 reach 0 exactly, yet the pan is still on. It ends on the fourth
    // tick, when the edge stops it, long before its ten steps are used up.
    aim(CameraMode::Pan, {to_int(Direction::Left), 10, 5});
    tick(3);
    EXPECT_EQ(camera_mode(), CameraMode::Pan);
    tick();
    EXPECT_EQ(camera_x, 0);
    EXPECT_EQ(camera_mode(), CameraMode::Fixed);
}

TEST_F(CameraTest, AFocusEndsWhenBothAxesHaveArrivedOrMetTheEdge) {
    enter();
    // The target 9000 is beyond the map. The y axis arrives in the first tick, but the mode stays
    // on because x is still moving: 200, 400, then 480 at the edge.
    aim(CameraMode::Focus, {9000, 77, 200, 0});
    tick();
    EXPECT_EQ(camera(), (MapPoint{200, 77}));
    EXPECT_EQ(camera_mode(), CameraMode::Focus);
    tick(2);
    EXPECT_EQ(camera(), (MapPoint{480, 77}));
    EXPECT_EQ(camera_mode(), CameraMode::Fixed);
}

TEST_F(CameraTest, SeesAcrossTheSeamOfAWrappingMap) {
    game.general.start = {0, 0};
    map.edge = gb::Edge::Wrap;
    enter();
    tick();
    // Without an edge to hold it the camera may be negative: 10 - 160 and 10 - 100. A walkabout at
    // 780 is drawn as if it were 800 less, so 780 + 150 - 800 = 130 and 780 + 90 - 800 = 70.
    EXPECT_EQ(camera(), (MapPoint{-150, -90}));
    EXPECT_EQ(walkabout_screen_pos({780, 780}), (MapPoint{130, 70}));
    EXPECT_EQ(walkabout_screen_pos({400, 0}), std::nullopt);
    EXPECT_TRUE(positions_near({780, 0}, {0, 780}));
}

// The sanitizers are the judges here.
TEST_F(MovementTest, NoNumberThatAScriptCanWriteBreaksATick) {
    // A map of one tile holding two NPCs and four heroes leaves nowhere to go, whatever the
    // numbers say.
    map.width = map.height = 1;
    map.add_npc(0, 0);
    map.add_npc(0, 0);
    enter(4);
    for (const int value : {int_min, int_min + 8, -20, -1, 3, 300, int_max - 7, int_max}) {
        // 4 and 9 have no common factor, so 36 variants pair each camera mode with each way of
        // moving once.
        for (int variant = 0; variant < 36; ++variant) {
            // The whole range that scripts can write is filled first; the words set after this
            // loop would otherwise be overwritten.
            for (int word = 0; word < gmap_script_word_count; ++word) *gmap.find(word) = value;
            gmap[Gmap::EachStepScript] = 0;
            gmap[Gmap::EdgeMode] = variant % 3;
            set_camera_mode(static_cast<CameraMode>(variant % 4));
            std::fill_n(&gen[Gen::CameraFocusX], 4, value);
            npc_defs[0] = {.move_type = static_cast<NpcMoveType>(variant % 9), .speed = value};
            npcl[0] = {value, value, value, value, 1, static_cast<Direction>(value), value};
            camera_x = camera_y = value;
            for (auto* numbers : {&trail_x, &trail_y, &trail_z}) numbers->fill(value);
            for (auto* numbers : {&hero_walk_x, &hero_walk_speed, &hero_frame}) numbers->fill(value);
            trail_dir.fill(static_cast<Direction>(value));
            veh.riding = variant % 2 == 0;
            veh.elevation = value;
            veh.stages.bits = veh.riding ? variant : 0;

            // These run before the ticks so that they meet the raw numbers. After the ticks the
            // leader has to be on the map again, wherever the numbers had put him.
            use_npc_ahead();
            respace_hero_trail();
            if (veh.riding) std::ignore = update_vehicle();
            tick(2);
            cathero();
            draw_npc_walkabouts();
            EXPECT_TRUE(is_on_map(leader_tile()));
        }
    }
}

}  // namespace
}  // namespace mirabolt
