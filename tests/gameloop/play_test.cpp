/*
 * Runs the game loop on a small test game and checks what the player would see and what the world
 * holds afterwards. A test first edits the game's data, then calls start(), sends keys or sets a
 * pending request, and lets ticks pass with wait(). Results are read from shared world state such
 * as globals, tags, gold and NPCs, and from single pixels of the shown page. Scripts report
 * through globals, often by adding to them, so that a second run would show in the sum. The
 * vehicle tests build on a further fixture that tries to board before their own steps begin.
 */
#include "support/play_test.h"

#include "engine/graphics/ui_colors.h"
#include "gamedata/general.h"
#include "gamedata/palettes.h"
#include "gamedata/widgets.h"
#include "gameloop/play.h"
#include "script/variables.h"
#include "world/camera.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/inventory.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/songs.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/vehicles.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

using gb::script::global;
using gb::script::local;

constexpr int walkabout_colour = gb::plain_sprite_colour(gb::SpriteType::Walkabout);

// The leader starts on tile 5,5, facing down.
class GameLoopTest : public PlayTest {
protected:
    // Lets the leader talk to an NPC who shows this box.
    int put_speaker_ahead(const gb::TextBox& box) {
        // Tile 5,6 is the one the leader faces at the start, so a single Enter reaches the NPC. It
        // looks left at first, which lets a test tell its turn towards the hero (up) from its turn
        // back (left). Call this before start().
        const int number = game.text_boxes.add(box);
        map.add_npc(5, 6, {.text_box = number, .turning = gb::Turning::ToHeroAndBack}, gb::Facing::Left);
        return number;
    }

    // One solid colour for the whole picture means that a single pixel tells which walkabout was
    // drawn there.
    int add_walkabout(int colour) {
        return game.sprites(gb::SpriteType::Walkabout).add({.frames = {gb::Grid::solid(colour)}});
    }

    // What the screen shows in the middle of a tile.
    static int colour_at(int column, int row, int rise = 0) {
        // Tiles are 20 pixels wide, so adding 10 gives the middle: tile 5,5 is read at map
        // position 110,110, less the camera. A positive rise reads that many pixels higher, a
        // negative one lower.
        return shown_pixel(column * tile_size + 10 - camera_x, row * tile_size + 10 - rise - camera_y);
    }

    // A reference, so changes go straight into the game's data for the map the leader starts on.
    gb::Map& map = game.maps[0];
};

// Starting and ending

TEST_F(GameLoopTest, TheTitleWaitsForAKeyAndComesBackAfterADefeat) {
    // The title stays but the load menu is skipped, so a key on the title leads straight into a
    // new game.
    game.general.bits = {gb::GameBit::SkipLoadMenu};
    game.general.title_song = game.songs.add({});
    game.general.money = 25;
    game.general.new_game_script = game.add_script({global(1) += 1});
    // One step down costs 100 points, which is all the leader has, and so ends the game.
    map.walls.at(5, 6) = gb::wall::harm;
    map.harm = 100;
    start();
    // The second round shows that a defeat leads back to the title and that the next game starts
    // afresh: global 1 is 1 again rather than 2.
    for (int round = 0; round < 2; ++round) {
        play->wait(3);
        EXPECT_EQ(shown_pixel(160, 100), gb::plain_backdrop_colour);
        EXPECT_EQ(backend.palette, master_palette);
        EXPECT_EQ(current_song, 0);

        play->press(Key::A);
        play->wait();
        EXPECT_EQ(colour_at(5, 5), walkabout_colour);
        EXPECT_EQ(current_song, std::nullopt);
        EXPECT_EQ(gold, 25);
        EXPECT_EQ(globals[1], 1);
        // Emptied so that the 25 found in the next round can only come from starting a new game.
        gold = 0;
        walk(Key::Down);
    }
    play->press_with(Key::Enter, Key::Esc);
    EXPECT_TRUE(play->finished());
}

TEST_F(GameLoopTest, AButtonHeldFromBeforeTheTitleStillLeadsToALitLoadMenu) {
    // With no bits set, neither the title nor the load menu is skipped.
    game.general.bits = {};
    begin();
    // begin() has to come first, as there must be a world to save. The save gives the load menu
    // something to offer.
    ASSERT_TRUE(store_saved_game(0));
    // The screen starts out black, so the lit palette checked at the end must come from the loop's
    // own fade in.
    fade_out_screen();
    // The button is down before the loop starts and is not let go, so the title sees no fresh
    // press.
    backend.joysticks[0] = JoystickReading{.buttons = 1};
    play.emplace(play_game);
    play->wait(3);
    EXPECT_NE(shown_pixel(160, 30), gb::plain_backdrop_colour) << "the load menu is up";
    EXPECT_EQ(backend.palette, master_palette);
}

TEST_F(GameLoopTest, AGameWithNoScreenToReturnToIsGivenUp) {
    start();
    quit_flag = QuitRequest::Quit;
    play->wait();
    EXPECT_TRUE(play->finished());
}

TEST_F(GameLoopTest, AGameOverScriptCarriesOnInPlaceOfTheEnd) {
    game.general.game_over_script = game.add_script({global(1) = 7});
    start();
    // Set directly, which spares the test a defeat. The script then runs and the loop goes on.
    game_over = true;
    play->wait(3);
    EXPECT_FALSE(play->finished());
    EXPECT_EQ(globals[1], 7);
    EXPECT_EQ(fade_in_pending, 0);
}

TEST_F(GameLoopTest, AQueuedLoadReplacesTheGameOnlyIfThereIsOneToLoad) {
    // Global 2 takes the script's one argument, which is -1 for the quick save.
    game.general.load_game_script = game.add_script({global(2) = local(0)}, 1);
    // With this setting, changed tiles outlive a visit to the map, so a load has to discard them
    // explicitly.
    map.tile_memory = gb::MapMemory::Remember;
    start();
    walk(Key::Right);
    gold = 5;
    // Nothing is saved in this slot yet, so the request must leave gold and position as they are.
    pending_load_slot = quick_save_slot;
    play->wait(2);
    EXPECT_EQ(gold, 5);
    EXPECT_EQ(leader_tile(), (MapPoint{6, 5}));

    ASSERT_TRUE(store_saved_game(quick_save_slot));
    // Position, gold and a tile all change after the save, so each check below fails if its part
    // is not put back.
    walk(Key::Up, 2);
    gold = 0;
    map_write_block(0, 0, 0, 9);
    pending_load_slot = quick_save_slot;
    play->wait(2);
    EXPECT_EQ(gold, 5);
    EXPECT_EQ(leader_tile(), (MapPoint{6, 5}));
    EXPECT_EQ(globals[2], -1);
    EXPECT_EQ(map_read_block(0, 0, 0), 0) << "nothing of the abandoned game is remembered";
}

// Scripts and battles

TEST_F(GameLoopTest, StepsKeysAndNpcsStartTheirScripts) {
    // Global 2 packs three arguments into one number: 651 below is 6 and 5, the tile stepped on,
    // and 1 for the third argument.
    map.each_step_script =
        game.add_script({global(1) += 1, global(2) = local(0) * 100 + local(1) * 10 + local(2)}, 3);
    map.on_key_script = game.add_script({global(3) += 1});
    // This NPC only takes the first place in the list. The one that is used comes second and is
    // handed to its script as -2, hence 9 * -2 = -18 in global 4.
    map.add_npc(1, 1);
    map.add_npc(7, 5,
                {.script = game.add_script({global(4) = local(0) * local(1)}, 2), .script_argument = 9});
    start();
    EXPECT_EQ(globals[1], 1) << "the start counts as a step";
    walk(Key::Right);
    play->press(Key::Space);
    play->wait();
    EXPECT_EQ(globals[1], 2);
    EXPECT_EQ(globals[2], 651);
    // Once for the key that made the step and once for Space.
    EXPECT_EQ(globals[3], 2);
    EXPECT_EQ(globals[4], -18);
}

TEST_F(GameLoopTest, AKeyThatAScriptWaitsForDoesNotStartTheOnKeyScript) {
    using gb::script::cmd;
    map.on_key_script = game.add_script({global(1) += 1});
    // The two waits follow each other. The first press of A ends the wait for a key and is used up
    // by it, and the second A arrives while the script waits for B, so the on-key script may
    // start.
    map.autorun_script = game.add_script({cmd("waitforkey", 99), cmd("waitscancode", to_int(Key::B))});
    start();
    play->press(Key::A);
    EXPECT_EQ(globals[1], 0);
    play->press(Key::A);
    EXPECT_EQ(globals[1], 1) << "a wait for one scancode does not hold it off";
}

TEST_F(GameLoopTest, QueuedActionsAreServedInTheirOrder) {
    const int door = game.add_door({0, 1, 1}, {1, 3, 4});
    const int coin = game.items.add({});
    game.maps[1].add_npc(9, 9, {.gives_item = coin});
    // The order shows through a chain of needs: the box sets tag 5, the door opens only with tag
    // 5, and the NPC with the coin stands on the map behind the door.
    game.text_boxes[1] = {.set_tag = 5};
    map.links[0].only_if = 5;
    start();
    // Set in the reverse of the order in which they are served. One tick is enough for the three
    // of them.
    pending_npc_use = 0;
    pending_door = door;
    pending_textbox = 1;
    play->wait();
    EXPECT_EQ(leader_tile(), (MapPoint{3, 4}));
    EXPECT_EQ(count_item(coin), 1);
    EXPECT_EQ(npcl[0].direction, Direction::Down) << "a script's use does not turn the NPC";
    // Further ticks must not serve a request again, so there is still one coin.
    play->wait(3);
    EXPECT_EQ(count_item(coin), 1);
}

TEST_F(GameLoopTest, AMapsScriptTakesThePlaceOfARandomBattle) {
    // A step of 1000 uses up the countdown at once, so entering a foe tile brings on its set. Set
    // 0 has no formations, set 1 has formation 3.
    game.formation_sets = {{.step = 1000}, {.step = 1000, .formations = {3}}};
    map.foes.at(6, 5) = gb::foes_of_set(0);
    map.foes.at(7, 5) = gb::foes_of_set(1);
    map.instead_of_battle_script = game.add_script({global(1) += local(0) * 10 + local(1)}, 2);
    start();
    walk(Key::Right);
    EXPECT_GE(current_map.battle_countdown, 40) << "an empty set restarts the countdown too";
    walk(Key::Right);
    play->wait(5);
    // 32 is formation 3 times 10 plus 2, the set counted from one. A second run would have made it
    // 64.
    EXPECT_EQ(globals[1], 32);
}

// Text boxes

TEST_F(GameLoopTest, AConversationWithAChoice) {
    // Owning the key turns on tag 20, which shows below that the item was really given.
    const int key = game.items.add({.have_tag = 20});
    const int thanks = game.text_boxes.add({.give_item = key, .money = -30});
    // "No" sets tag 5 and "Yes" tag 6. The thanks box follows only if tag 6 is on, so the first
    // talk ends at once and the second goes on.
    put_speaker_ahead({.choices = {{"No", 5}, {"Yes", 6}}, .next_box = {thanks, 6}});
    // A negative tag asks for the tag to be off: the NPC is there until tag 21 is set.
    map.npcs[0].appears_if = -21;
    game.general.money = 10;
    start();
    // Enter opens the box and the other three keys come too early. Were they obeyed, the choice
    // would have moved to "Yes" or the leader would have left position 100,100.
    play->press({Key::Enter, Key::Down, Key::Enter, Key::Right});
    EXPECT_EQ(npcl[0].direction, Direction::Up);
    dismiss_text_box();
    EXPECT_TRUE(tags[5]) << "keys do nothing until the box is fully shown";
    EXPECT_FALSE(textbox_state.showing);
    EXPECT_EQ(npcl[0].direction, Direction::Left);
    EXPECT_EQ(leader_position(), (MapPoint{100, 100}));

    play->press(Key::Enter);
    // Gives the box time to be fully shown, so that Down now counts.
    play->wait(7);
    play->press(Key::Down);
    dismiss_text_box();
    EXPECT_EQ(textbox_state.id, thanks);
    set_tag(21, true);
    dismiss_text_box();
    EXPECT_TRUE(tags[20]);
    // The box takes 30 from the 10 there are, and gold stops at 0.
    EXPECT_EQ(gold, 0);
    EXPECT_FALSE(npcl[0].is_visible());
}

TEST_F(GameLoopTest, ABoxThatLeadsToItselfShowsAgainAndChoicesWithoutTagsOnlySound) {
    game.general.accept_sound = game.sounds.add({});
    const int box = put_speaker_ahead({.text = "Again?", .choices = {{"Yes", 0}, {"No", 0}}});
    // The box follows itself as long as tag 7 is on, which makes the tag the way out of the loop.
    game.text_boxes[box].next_box = {box, 7};
    start();
    set_tag(7, true);
    play->press(Key::Enter);
    dismiss_text_box();
    EXPECT_TRUE(textbox_state.showing && !textbox_state.fully_shown);
    EXPECT_EQ(textbox_state.id, box);
    // The repeated box still belongs to the NPC; without that it would not turn back at the end.
    EXPECT_EQ(textbox_state.npc, 0);
    EXPECT_EQ(backend.sounds.size(), 3U);

    set_tag(7, false);
    dismiss_text_box();
    EXPECT_FALSE(textbox_state.showing);
    // Just one more sound, the choice's, since no further box opens.
    EXPECT_EQ(backend.sounds.size(), 4U);
    EXPECT_EQ(npcl[0].direction, Direction::Left);
}

TEST_F(GameLoopTest, ABoxChangesThePartyThenUsesItsDoorThenStartsItsScript) {
    const int ada = game.heroes.add({.name = "Ada", .walkabout_picture = add_walkabout(6)});
    // The box adds Ada, moves the leader to the reserve and locks her, so that she alone is left
    // to walk through the door from map 0 to tile 3,4 of map 1.
    put_speaker_ahead({.next_script = game.add_script({global(1) = 1}),
                       .restore_party = 0,
                       .add_hero = ada,
                       .swap_out_hero = 0,
                       .lock_hero = ada,
                       .door = game.add_door({0, 1, 1}, {1, 3, 4})});
    start();
    // Lowered so that the restoring shows. The old leader is found with 100 again in slot 40, in
    // the reserve.
    heroes[0].stats.current[Stat::Hp] = 1;
    play->press(Key::Enter);
    dismiss_text_box();
    play->wait();
    EXPECT_EQ(heroes[40].stats.current[Stat::Hp], 100);
    EXPECT_TRUE(heroes[1].id == ada && heroes[1].hmask);
    EXPECT_EQ(current_map.map, 1);
    // Slot 0 is now empty, so the picture at the leader's place is that of Ada in slot 1.
    EXPECT_EQ(colour_at(3, 4), 6);
    EXPECT_EQ(globals[1], 1);
}

TEST_F(GameLoopTest, ANextBoxThatGivesWayToAScriptIsNotShown) {
    // The money would show if the box took effect without being seen. Gold stays at 0, so the
    // script replaces its effects too.
    const int next = game.text_boxes.add({.instead_script = game.add_script({global(1) = 1}), .money = 9});
    put_speaker_ahead({.next_box = next});
    start();
    play->press(Key::Enter);
    dismiss_text_box();
    play->wait();
    EXPECT_FALSE(textbox_state.showing);
    EXPECT_EQ(globals[1], 1);
    EXPECT_EQ(gold, 0);
}

TEST_F(GameLoopTest, ABoxBringsItsOwnBackdropSongAndPortraitAndTakesThemAway) {
    game.songs = {{}, {}};
    game.heroes[0].portrait = 0;
    // The map leaves the music alone, so song 0, started by hand below, is what the box has to
    // bring back.
    map.song = gb::same_song;
    put_speaker_ahead({.text = "Hello",
                       .bits = {gb::BoxBit::Opaque, gb::BoxBit::RestoresMusic},
                       .position = 10,
                       .style = 2,
                       .backdrop = game.backdrops.add({gb::Grid::solid(44)}),
                       .song = 1,
                       .portrait_kind = gb::Portrait::HeroByRank,
                       .portrait_offset = {100, 60}});
    start();
    play_song(0);
    play->press(Key::Enter);
    EXPECT_EQ(current_song, 1);
    // Position 10 puts the top edge of the box on row 44: the backdrop shows just above it, the
    // fill just below.
    EXPECT_EQ(shown_pixel(200, 43), 44);
    EXPECT_EQ(shown_pixel(200, 44), ui_colors[ui_box_edge(2)]);
    EXPECT_EQ(shown_pixel(200, 45), ui_colors[ui_box_fill(2)]);
    // A portrait offset of 100 makes column 104 its first, with the backdrop still showing in
    // column 103.
    EXPECT_EQ(shown_pixel(103, 104), 44);
    EXPECT_EQ(shown_pixel(104, 104), gb::plain_sprite_colour(gb::SpriteType::Portrait));

    dismiss_text_box();
    EXPECT_EQ(current_song, 0);
    EXPECT_EQ(shown_pixel(200, 45), gb::plain_tile_colour(0));
}

// Vehicles

class VehicleTest : public GameLoopTest {
protected:
    // The vehicle stands on the tile ahead unless a test names another place. The second hero
    // joins after start(), so that a party of two gets on. Boarding may be refused, so a test
    // checks veh.riding itself.
    void start_and_board(const gb::Vehicle& vehicle, gb::Point at = {5, 6}) {
        game.vehicles[0] = vehicle;
        map.add_npc(at.x, at.y, {.picture = add_walkabout(vehicle_colour), .vehicle = 0});
        start();
        add_party_hero(0, 1);
        use_and_settle();
    }

    // The same key gets on and off. Both take several ticks, so this waits until no stage of the
    // ride is left and the leader stands still, for at most 100 ticks.
    void use_and_settle() {
        play->press(Key::Enter);
        ASSERT_TRUE(play->wait_until([] { return !veh.stages.any() && !leader_walker().is_walking(); }, 100));
    }

    static constexpr int vehicle_colour = 6;
};

TEST_F(VehicleTest, ABoatKeepsToTheWaterAndLandsOnTheShoreAhead) {
    // Rows 6 and 7 are water across the map: closed to walkers on every side, but open to a
    // vehicle that passes through A.
    map.walls.fill(0, 6, 20, 2, gb::wall::vehicle_a | gb::wall::all);
    const int ashore = game.text_boxes.add({});
    start_and_board({.speed = 5,
                     .bits = {gb::VehicleBit::LeavesAhead, gb::VehicleBit::LandsAhead},
                     .riding_tag = 9,
                     .dismount_box = ashore,
                     .passes_through = gb::PassTest::A,
                     .lands_on = gb::PassTest::NotA});
    EXPECT_TRUE(veh.riding && tags[9]);
    EXPECT_EQ(hero_walk_speed[0], 5);
    EXPECT_EQ(colour_at(5, 6), vehicle_colour);

    use_and_settle();
    EXPECT_TRUE(veh.riding) << "there is only water ahead";
    // Two steps right and one down bring the boat to tile 7,7, with land ahead on 7,8. The leader
    // ends there, at 140,160, while the boat stays at 140,140.
    walk(Key::Right, 2);
    walk(Key::Down);
    use_and_settle();
    EXPECT_FALSE(veh.riding || tags[9]);
    EXPECT_EQ(leader_position(), (MapPoint{140, 160}));
    EXPECT_EQ(npc_walker(npcl[0]).position(), (MapPoint{140, 140}));
    EXPECT_EQ(hero_walk_speed[0], default_walk_speed);
    EXPECT_EQ(textbox_state.id, ashore);
}

TEST_F(VehicleTest, AnAirshipRisesAndComesDownOnlyWhereItCan) {
    // Tile 5,7 can be flown over but not landed on, and tile 6,7 cannot be entered.
    map.walls.at(5, 7) = gb::wall::vehicle_b;
    map.walls.at(6, 7) = gb::wall::vehicle_a;
    start_and_board({.blocked_by = gb::PassTest::A, .lands_on = gb::PassTest::NotB, .elevation = 30});
    // The ship is drawn 30 pixels above its tile, while its shadow stays on the ground.
    EXPECT_EQ(colour_at(5, 6, 30), vehicle_colour);
    EXPECT_EQ(colour_at(5, 6, -5), ui_colors[Ui::Shadow]);

    walk(Key::Down);
    // Blocked by 6,7, so the ship is still over 5,7. Landing is refused there and its height stays
    // 30.
    walk(Key::Right);
    use_and_settle();
    EXPECT_EQ(leader_tile(), (MapPoint{5, 7}));
    EXPECT_EQ(trail_z[0], 30);

    walk(Key::Down);
    use_and_settle();
    EXPECT_FALSE(veh.riding);
    EXPECT_EQ(colour_at(5, 8), walkabout_colour);
}

TEST_F(VehicleTest, AGameSavedWhileWalkingOffEndsTheStepWhenLoaded) {
    start_and_board({.speed = 4, .bits = {gb::VehicleBit::LeavesAhead, gb::VehicleBit::LandsAhead}});
    // F2 saves while the leader is between two tiles, which the check of the stage confirms.
    play->press({Key::Enter, Key::F2});
    ASSERT_TRUE(veh.stages.has(RideStage::WalkingOff));
    ASSERT_TRUE(play->wait_until([] { return !veh.riding; }, 15));
    // Left alone, the old target would still be right and would hide a load that fails to set it.
    dismount_target_x = dismount_target_y = 0;  // as in a fresh run
    play->press(Key::F3);
    EXPECT_TRUE(play->wait_until([] { return !veh.riding; }, 15));
    EXPECT_EQ(leader_position(), (MapPoint{100, 140}));
}

TEST_F(VehicleTest, ItIsNotMountedFromTheWrongTile) {
    // The leader's tile has no B mark, so the vehicle refuses him.
    start_and_board({.mounts_from = gb::PassTest::B});
    EXPECT_FALSE(veh.riding);
    EXPECT_EQ(leader_tile(), (MapPoint{5, 5}));
}

TEST_F(VehicleTest, OfTwoButtonsTheMenusWins) {
    start_and_board({.use_button = game.add_script({global(1) += 1}),
                     .menu_button = game.add_script({global(1) += 10}),
                     .mount_script = game.add_script({global(1) += 100})});
    play->press_with(Key::Enter, Key::Esc);
    play->wait();
    // 100 for mounting plus 10 for the menu's button; 111 would mean that both buttons had run.
    EXPECT_EQ(globals[1], 110);
}

TEST_F(VehicleTest, PressingAgainWhileGettingOffDoesNotStrandTheParty) {
    start_and_board({});
    // The second press comes while the party is still getting off.
    play->press(Key::Enter, 2);
    walk(Key::Left);
    EXPECT_FALSE(veh.riding);
    EXPECT_EQ(leader_tile(), (MapPoint{4, 6}));
}

TEST_F(VehicleTest, ThePartyGetsOnAndOffAtTheEdgeOfTheMap) {
    game.general.start = {5, 13};
    // Row 14 is the last of the map, so facing down there is nowhere to step off.
    start_and_board({.bits = {gb::VehicleBit::LeavesAhead, gb::VehicleBit::LandsAhead}}, {5, 14});
    use_and_settle();
    EXPECT_TRUE(veh.riding) << "there is no tile ahead";

    // With wrapping on, the tile ahead of row 14 is row 0, and the leader lands at 100,0.
    gmap[Gmap::EdgeMode] = to_int(EdgeMode::Wrap);
    play->press(Key::Enter);
    EXPECT_TRUE(play->wait_until([] { return !veh.riding; }, 15));
    EXPECT_EQ(leader_position(), (MapPoint{100, 0}));
}

// The picture

TEST_F(GameLoopTest, LayersAndWalkaboutsLieInTheirOrder) {
    const int npc_picture = add_walkabout(6);
    // Column 5 has an NPC under the leader, 7 one over layer 1, 8 one under layer 2, and 9 one
    // under an overhead tile of layer 0, which covers layer 2 as well. Column 6 shows layer 1
    // alone.
    for (const int column : {5, 7, 8, 9}) map.add_npc(column, 5, {.picture = npc_picture});
    map.layers[1].fill(6, 5, 2, 1, 1);
    map.layers[2].fill(8, 5, 2, 1, 2);
    map.layers[0].at(9, 5) = 3;
    map.walls.at(9, 5) = gb::wall::overhead;
    start();
    const auto row = [] {
        return std::array{colour_at(5, 5), colour_at(6, 5), colour_at(7, 5), colour_at(8, 5),
                          colour_at(9, 5)};
    };
    const auto tile = gb::plain_tile_colour;
    EXPECT_EQ(row(), (std::array{walkabout_colour, tile(1), 6, tile(2), tile(3)}));

    // The NPC now covers the leader in column 5, layers 1 and 2 are gone, and overhead tiles no
    // longer cover walkabouts.
    gmap[Gmap::WalkaboutLayering] = 1;
    gmap[Gmap::LayerBits] = 0;
    set_suspended(Suspend::Overlay, true);
    play->wait();
    EXPECT_EQ(row(), (std::array{6, tile(0), 6, 6, 6}));
}

TEST_F(GameLoopTest, TheLowerHeroIsDrawnInFrontAndHarmFlashesOnce) {
    game.general.bits.set(gb::GameBit::WholePartyOnMap);
    const int ada = game.heroes.add({.walkabout_picture = add_walkabout(6)});
    put_speaker_ahead({.add_hero = ada});
    map.walls.at(5, 4) = gb::wall::harm;
    map.harm_flash_colour = 33;
    start();
    play->press(Key::Enter);
    dismiss_text_box();
    // Stops in mid-step, while the two pictures overlap. Ada, lower on the screen, covers the
    // leader in the shared part, and he shows only above her.
    play->hold(Key::Up, 2);
    EXPECT_EQ(colour_at(5, 5, 5), 6);
    EXPECT_EQ(colour_at(5, 4, -5), walkabout_colour);

    play->wait(3);
    EXPECT_EQ(shown_pixel(0, 0), 33);
    play->wait();
    EXPECT_EQ(shown_pixel(0, 0), gb::plain_tile_colour(0));
}

TEST_F(GameLoopTest, AnEmptyPartyIsNotDrawnButAHeroWithoutASpriteIsAnError) {
    // Static, so the hook's lambda can reach it without a capture. It is cleared because it would
    // keep its text if the test ran again.
    static std::string error;
    error.clear();
    start();
    fatal_error_screen_hook.set([](std::string_view message) { error = message; });
    // Moves the one hero out to the last slot, which leaves the party empty.
    swap_party_slots(0, last_party_slot);
    play->wait();
    EXPECT_EQ(colour_at(5, 5), gb::plain_tile_colour(0));
    EXPECT_EQ(error, "");

    swap_party_slots(0, last_party_slot);
    // The hero is back but his picture is gone, so drawing him has to report it.
    release_walkabouts();
    play->wait();
    EXPECT_EQ(error, "cathero: hero sprite missing!");
}

TEST_F(GameLoopTest, TheMapsNameShowsForItsTicks) {
    map.name = "Meadow";
    map.name_ticks = 3;
    start();
    // This picture is the first of the three ticks. The two waited for next must equal it, and the
    // one after that must not.
    const PagePixels named = backend.picture;
    play->wait(2);
    EXPECT_TRUE(backend.picture == named);
    play->wait();
    EXPECT_FALSE(backend.picture == named);
}

}  // namespace
}  // namespace mirabolt
