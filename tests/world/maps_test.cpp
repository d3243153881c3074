/*
 * Checks what happens on and between maps: doors, music, the countdown to random battles,
 * remembered map states, text boxes and the codes inside text. The usual test edits the game
 * definition through the fixture, calls enter to start with one hero on map 0, then calls the
 * world functions directly. Results are read from shared globals such as current_map, npcl, tags
 * and textbox_state, so the order of calls within a test matters. A change of map is made either
 * through a door or by writing the number to current_map and entering again.
 */
#include <numeric>
#include <set>

#include "engine/base/file.h"
#include "engine/base/file_system.h"
#include "engine/base/random.h"
#include "engine/base/run_folders.h"
#include "gamedata/general.h"
#include "script/interpreter.h"
#include "script/strings.h"
#include "script/variables.h"
#include "support/world_test.h"
#include "world/current_map.h"
#include "world/embed_codes.h"
#include "world/encounters.h"
#include "world/hero_movement.h"
#include "world/map_entry.h"
#include "world/map_state_files.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

using gb::script::global;
using gb::script::local;

// One bit per MapPart, so 31 sets the five lowest: the map's words, the NPC places, the NPC
// definitions, the tiles and the passability, which are the five things change_every_part alters.
constexpr MapStateParts every_part{31};

class MapTest : public WorldTest {
protected:
    // Whatever the entry itself depends on, such as the map's song, its autorun script or its
    // NPCs, has to be in the definition before this call.
    void enter() {
        begin();
        add_party_hero(0, 0);
        enter_map();
    }

    // Travels without a door. The number is written first because enter_map takes its target from
    // current_map; giving the present number enters the same map anew.
    static void go_to(int number) {
        current_map.map = number;
        enter_map();
    }

    // Makes at least one change in each of the five parts. 100000 and -100000 do not fit in 16
    // bits, so they would come back altered if a state file kept them as short words. The blocks
    // written are in the last corner, and on the last of three layers, where a wrong size or
    // stride shows first.
    static void change_every_part() {
        gmap[Gmap::HarmTileDamage] = 100000;
        npcl[0].x = 77;
        npcl[0].extra[2] = -100000;
        npc_defs[0].speed = 3;
        map_write_block(tilemap.width - 1, tilemap.height - 1, 2, 201);
        pass_write_block(tilemap.width - 1, tilemap.height - 1, 202);
    }

    gb::Map& map = game.maps[0];
};

// Entry and doors

TEST_F(MapTest, TheFirstLinkWhoseConditionsHoldIsTaken) {
    // Links are tried in order. The first can never hold, the second wants tag 5 on and tag 6 off,
    // and the third has no condition, so with tag 5 off the leader ends at door 1 of map 2. That
    // door is on tile 3,4, which is pixel 60,80 at 20 pixels a tile, and even the last trail entry
    // is moved there.
    map.doors = {{5, 5}};
    map.links = {{.door = 0, .to_map = 0, .only_if = gb::never},
                 {.door = 0, .to_map = 1, .only_if = 5, .and_if = -6},
                 {.door = 0, .to_door = 1, .to_map = 2}};
    game.maps[1].doors = {{1, 2}};
    game.maps[2] = {.name = "Cellar", .name_ticks = 9, .doors = {{}, {3, 4}}};
    enter();
    try_door_under_leader();
    EXPECT_EQ(current_map.name, "Cellar");
    EXPECT_EQ(current_map.name_ticks_left, 9);
    EXPECT_EQ(trail_position(trail_length - 1), (MapPoint{60, 80}));
    EXPECT_EQ(fade_in_pending, 2);

    go_to(0);
    set_tag(5, true);
    try_door(0);
    EXPECT_EQ(current_map.map, 1);
}

// Covers a link to a door number out of range, a link to a negative map, and door numbers that are
// themselves out of range. A fade still at 0 is the sign that no door was taken.
TEST_F(MapTest, DoorsThatCannotExistLeadNowhere) {
    map.doors = {{5, 5}, {6, 6}, {}};
    map.links = {{.door = 0, .to_door = 100}, {.door = 1, .to_map = -2}, {.door = 2}};
    enter();
    for (const int door : {0, 1, 2, 100, -1, int_max}) try_door(door);
    EXPECT_EQ(fade_in_pending, 0);
    EXPECT_TRUE(logged("use_door: door 0 leads to door 100"));
}

TEST_F(MapTest, ARideOutlastsADoorOnlyOnTheSameMap) {
    // The two doors differ only in where they lead: near stays on map 0, far goes to map 1. On the
    // same map the ride, its tag 8 and its height of 12 carry over to the new place; on another
    // map the ride ends, the tag goes off and the leader gets the walking speed back.
    game.vehicles[0] = {.speed = 10, .riding_tag = 8, .elevation = 12};
    const int near = game.add_door({0, 5, 5}, {0, 9, 9});
    const int far = game.add_door({0, 1, 1}, {1, 2, 2});
    enter();
    mount_vehicle(0, 0);
    try_door_under_leader();
    EXPECT_EQ(leader_tile(), (MapPoint{5, 5})) << "this vehicle does not use doors by itself";

    try_door(near);
    EXPECT_TRUE(veh.riding && tags[8]);
    EXPECT_EQ(trail_z[0], 12);
    EXPECT_EQ(trail_z[trail_entry_of(3)], 12) << "the followers fly too";
    try_door(far);
    EXPECT_FALSE(veh.riding || tags[8]);
    EXPECT_EQ(hero_walk_speed[0], default_walk_speed);
}

TEST_F(MapTest, EachMapHasItsSayOverTheMusic) {
    // Map 0 names song 1, map 1 keeps whatever is playing, and map 2 asks for silence.
    game.songs = {{}, {}};
    map.song = 1;
    game.maps[1].song = gb::same_song;
    game.maps[2].song = gb::none;
    enter();
    go_to(1);
    EXPECT_EQ(current_song, 1);
    // After a battle the saved song decides, not the map's own setting: 0 starts song 0, and -1
    // leaves nothing playing.
    current_map.saved_song = 0;
    enter_map(MapEntry::AfterBattle);
    EXPECT_EQ(current_song, 0);
    current_map.saved_song = -1;  // a script has played it
    enter_map(MapEntry::AfterBattle);
    EXPECT_EQ(current_song, std::nullopt);
    play_song(0);

    // While map music is suspended, entering map 2 leaves song 0 alone. The second entry, with the
    // suspension lifted, stops it.
    set_suspended(Suspend::MapMusic, true);
    go_to(2);
    EXPECT_EQ(current_song, 0);
    set_suspended(Suspend::MapMusic, false);
    go_to(2);
    EXPECT_EQ(current_song, std::nullopt);
}

TEST_F(MapTest, AfterABattleTheMapGoesOnWhereItWas) {
    // The autorun script adds its argument instead of storing it, so a second run after the battle
    // would show as 80 and not 40. The after-battle script receives 1 for a victory, hence 1 + 10
    // = 11.
    map.autorun_script = game.add_script({global(1) += local(0)}, 1);
    map.autorun_argument = 40;
    map.after_battle_script = game.add_script({global(2) = local(0) + 10}, 1);
    map.add_npc(1, 1);
    enter();
    run_scripts();
    // Neither number is where a fresh entry would put it: the NPC's own tile 1 is pixel 20. Both
    // must survive the entry after the battle.
    npcl[0].x = 200;
    trail_x[5] = 80;
    current_map.last_battle_won = true;
    enter_map(MapEntry::AfterBattle);
    run_scripts();
    EXPECT_EQ(globals[1], 40);
    EXPECT_EQ(globals[2], 11);
    EXPECT_EQ(npcl[0].x, 200);
    EXPECT_EQ(trail_x[5], 80);
}

// Encounters

TEST_F(MapTest, StepsWearTheCountdownDownByTheSetUnderTheLeader) {
    // Set 0 takes 7 from the countdown for a step, so 10 becomes 3. Set 1 takes 500, which would
    // pass zero, and the countdown stops at 0 instead of going negative.
    game.formation_sets = {{.step = 7}, {.step = 500}};
    map.foes.at(5, 5) = gb::foes_of_set(0);
    enter();
    formation_set_steps = load_formation_set_steps();
    current_map.battle_countdown = 10;
    count_step_toward_battle();
    EXPECT_EQ(current_map.battle_countdown, 3);

    veh.riding = true;
    // While riding, the vehicle's value replaces the set under the leader. It counts from one, so
    // 2 means set 1; 30000 names no set of this game and brings no battle, and -1 prevents one
    // even with the countdown at 0.
    veh.random_battles = 30000;
    count_step_toward_battle();
    EXPECT_FALSE(random_battle_due());
    veh.random_battles = 2;
    count_step_toward_battle();
    EXPECT_EQ(current_map.battle_countdown, 0);
    EXPECT_TRUE(random_battle_due());
    veh.random_battles = -1;
    EXPECT_FALSE(random_battle_due());
}

TEST_F(MapTest, EveryFormationOfASetComesUpAndNoOther) {
    // Filled slots lie between empty ones, and formation 0 is a real formation, not a gap. The
    // value() call below throws if a draw from this set ever ends on an empty slot, while a set
    // with nothing in it yields no formation at all.
    game.formation_sets = {{}, {.formations = {gb::none, 4, gb::none, gb::none, 0, 9}}};
    enter();
    EXPECT_EQ(random_formation_from_set(0), std::nullopt);
    std::set<int> met;
    for (int i = 0; i < 50; ++i) met.insert(random_formation_from_set(1).value());
    EXPECT_EQ(met, (std::set{0, 4, 9}));
}

// The cursor is shared by the sets. Set 0 has a formation in slot 7 only, so its draws leave the
// cursor there; in set 1 each slot holds its own number, so the formation drawn tells which slot
// the wheel stopped on.
TEST_F(MapTest, TheWheelTurnsOnFromWhereAnySetLeftItByTheFirstDraw) {
    std::vector<int> every_slot(formations_per_set);
    std::iota(every_slot.begin(), every_slot.end(), 0);
    std::vector<int> only_eighth(8, gb::none);
    only_eighth[7] = 3;
    game.formation_sets = {{.formations = only_eighth}, {.formations = every_slot}};
    enter();
    for (int i = 0; i < 30; ++i) EXPECT_EQ(random_formation_from_set(0), 3);

    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        // The generator is seeded twice with the same number, so the draws made here are the ones
        // the function makes. The force is drawn in a statement of its own because C++ does not
        // fix the order of two calls within one product.
        seed_random(seed);
        const double force = random_fraction();
        const int spins = floor_int(force * spread_random(19, 27));
        seed_random(seed);
        // From slot 7 the wheel moves one slot more than the number of spins, wrapping at the end
        // of the set: no spins give slot 8, three give slot 11. The cursor is then put back to 7
        // for the next seed.
        EXPECT_EQ(random_formation_from_set(1), (7 + spins + 1) % formations_per_set);
        formation_cursor = 7;
    }
}

// Remembered states

TEST_F(MapTest, OnlyAMapThatAsksIsRememberedBetweenVisits) {
    // Map 0 asks for its NPCs and tiles to be remembered but not its map words; map 1 asks for
    // nothing. Both are changed and left, so on return map 0 has NPC and tile changes but harm 0,
    // and map 1 has its NPC back at pixel 20.
    for (const int number : {0, 1}) game.maps[number].add_npc(1, 1);
    map.npc_memory = map.tile_memory = gb::MapMemory::Remember;
    enter();
    for (const int number : {0, 1}) {
        go_to(number);
        change_every_part();
    }
    go_to(0);
    EXPECT_EQ(npcl[0].x, 77);
    EXPECT_EQ(npc_defs[0].speed, 3);
    EXPECT_EQ(map_read_block(19, 14, 2), 201);
    EXPECT_EQ(pass_read_block(19, 14), 202);
    EXPECT_EQ(gmap[Gmap::HarmTileDamage], 0);

    go_to(1);
    EXPECT_EQ(npcl[0].x, 20);
    EXPECT_EQ(map_read_block(19, 14, 2), 0);
    // Tiles and passability are stored apart even though one setting covers both, so deleting the
    // tiles alone leaves the written 202 in the passability.
    delete_map_state(0, {1U << to_int(MapPart::Tiles)});
    go_to(0);
    EXPECT_EQ(map_read_block(19, 14, 2), 0);
    EXPECT_EQ(pass_read_block(19, 14), 202);
}

TEST_F(MapTest, ASlotRoundTripsAMapOfAnySize) {
    map.width = 301;
    map.height = 299;
    map.add_npc(1, 1);
    game.maps[1].width = 16;
    enter();
    change_every_part();
    // The tuple holds copies, not references, so a state taken now stays as it is while the live
    // maps change.
    const auto state = [] { return std::tuple(gmap.values, npcl, npc_defs, tilemap, passmap); };
    const auto changed = state();
    store_map_state(MapStateKey::of_slot(1), every_part);
    reload_map_parts(0, every_part);
    const auto fresh = state();

    // Nothing was stored in slot 2, and restoring it must leave the fresh state untouched.
    restore_map_state(MapStateKey::of_slot(2), every_part);
    EXPECT_TRUE(state() == fresh);
    restore_map_state(MapStateKey::of_slot(1), every_part);
    EXPECT_TRUE(state() == changed);

    // A stored state of a map 301 wide is no match for one 16 wide, so the map that is entered
    // keeps its size.
    go_to(1);
    restore_map_state(MapStateKey::of_slot(1), every_part);
    EXPECT_EQ(tilemap.width, 16);
    EXPECT_EQ(passmap.width, 16);
}

TEST_F(MapTest, StateFilesHaveTheirLayoutAndDamagedOnesDoNoHarm) {
    map.add_npc(1, 1);
    map.add_npc(2, 3);
    enter();
    change_every_part();
    store_map_state(MapStateKey::of_map(0), every_part);
    Bytes places = bytes_of(temp_folder + "map0_l.tmp");
    // An NPC place takes 40 bytes. Offset 36 is therefore the last number of the first record,
    // extra[2], and offset 44 is the second number of the second record: y, which is 3 * 20 = 60.
    EXPECT_EQ(size_of(places), 301 * 40);
    EXPECT_EQ(dword_at(places, 36), -100000);
    EXPECT_EQ(dword_at(places, 44), 60);
    EXPECT_EQ(dword_at(bytes_of(temp_folder + "map0_map.tmp"), 36), 100000);
    EXPECT_EQ(file_length(temp_folder + "map0_n.tmp"), 100 * 60);
    EXPECT_EQ(file_length(temp_folder + "map0_t.tmp"), 11 + 3 * 20 * 15);

    // With this number in its record NPC 0 no longer exists. Cutting the file to 42 bytes leaves
    // two bytes of the second record, too few to use, so NPC 1 stays at pixel 40. The tile file is
    // shorter than its 11-byte header, and the corner reads 0, not the 201 written before.
    put_dword(places, 16, 101);
    places.resize(42);
    ASSERT_TRUE(write_file(temp_folder + "map0_l.tmp", places));
    write_text(temp_folder + "map0_t.tmp", "short");
    restore_map_state(MapStateKey::of_map(0), every_part);
    EXPECT_FALSE(npcl[0].exists());
    EXPECT_EQ(npcl[1].x, 40);
    EXPECT_EQ(map_read_block(19, 14, 2), 0);

    // Files of slots and of maps are both deleted, while the two other temporary files in the
    // folder have to remain.
    store_map_state(MapStateKey::of_slot(0), every_part);
    delete_all_map_states();
    EXPECT_EQ(list_folder(temp_folder, "*.tmp", EntryKind::File),
              (std::vector<std::string>{"dt1.tmp", "for.tmp"}));
}

// Text boxes

TEST_F(MapTest, InsteadLeadsToABoxOrAScriptAndACycleEnds) {
    // Box 1 gives way to box 2 if tag 5 is on, box 2 to box 3 if tag 6 is on, and box 3 to box 1
    // without condition. With both tags on the chain would run for ever; it ends at box 3, the
    // last one before the repeat. Boxes that are passed over do not set their tags, so tag 10
    // stays off.
    game.text_boxes[1] = {.instead_box = {2, 5}, .set_tag = 10};
    game.text_boxes[2] = {.instead_box = {3, 6}};
    game.text_boxes[3] = {.instead_box = 1};
    game.text_boxes[4] = {.instead_script = game.add_script({global(1) = 1}), .set_tag = 10};
    game.text_boxes[5] = {.instead_box = 5, .set_tag = 11, .set_second_tag = -5};
    enter();
    EXPECT_FALSE(show_textbox(4));
    run_scripts();
    EXPECT_EQ(globals[1], 1);
    EXPECT_FALSE(textbox_state.showing);

    set_tag(5, true);
    show_textbox(1);
    EXPECT_EQ(textbox_state.id, 2);
    set_tag(6, true);
    show_textbox(1);
    EXPECT_EQ(textbox_state.id, 3);
    EXPECT_TRUE(logged("leads back to box 1"));

    show_textbox(5);
    EXPECT_TRUE(tags[11]);
    EXPECT_FALSE(tags[5] || tags[10]);
}

TEST_F(MapTest, ABoxRevealsALineAFrameAndSoundsTheLaterOnes) {
    game.general.letter_sound = game.sounds.add({});
    game.text_boxes[1].text = "one\ntwo\nthree\n   \n${H0} ${V0}" + std::string(27, '.');
    enter();
    globals[0] = 1234567;
    show_textbox(1);
    // The codes expand to 12 characters, and with 27 dots the line would have 39. It is cut at 38,
    // after the expansion, which is why one dot is missing.
    EXPECT_EQ(textbox_state.box.lines[4], "Hero 1234567" + std::string(26, '.'));
    for (int frame = 0; frame < 7; ++frame) {
        EXPECT_FALSE(textbox_state.fully_shown);
        draw_textbox();
    }
    EXPECT_TRUE(textbox_state.fully_shown);
    EXPECT_EQ(backend.sounds.size(), 2U);
}

TEST_F(MapTest, TheChoicesOfABoxOfNoStyleAreReportedAsACentredBox) {
    // The box reports its own style, 20, and the box around its choices reports 21, one higher.
    game.text_boxes[1] = {.choices = {{"Yes", 0}, {"No", 0}}, .style = 20};
    enter();
    show_textbox(1);
    draw_textbox();
    EXPECT_TRUE(logged("edgeboxstyle: invalid boxstyle 20"));
    EXPECT_TRUE(logged("Warning: invalid box style 21 in centerbox"));
}

TEST_F(MapTest, EmbedCodes) {
    // Ada becomes hero 1. She is in active slot 2 and hero 0 is in slot 40, so codes by hero
    // number, by slot and by rank give different answers.
    game.heroes.add({.name = "Ada"});
    begin();
    add_party_hero(1, 2);
    add_party_hero(0, 40);
    globals[4095] = -7;
    string_registers[3].text = "${V0}";
    // A missing number counts as 0, and a number out of range gives empty text. Codes with an
    // unknown letter, a malformed number or no closing brace stay as written. Text from a string
    // register is inserted without being expanded again, so the code in register 3 comes out
    // literally.
    const std::pair<const char*, const char*> cases[] = {
        {"${H1}, ${h000}, ${H}, ${H2}.", "Ada, Hero, Hero, ."},
        {"${P2}|${P0}|${P40}|${P99999}", "Ada|||"},
        {"${C0}|${C1}", "Ada|"},
        {"${V4095}|${V4096}", "-7|"},
        {"${S3}${S32}", "${V0}"},
        {"${V-1} ${Vx} ${X1} ${C0}", "${V-1} ${Vx} ${X1} Ada"},
        {"${} ${V0", "${} ${V0"},
        {"${", "${"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(expand_embed_codes(text), expanded);
    EXPECT_TRUE(logged("${S#} text box insert: invalid string ID 32"));

    // Each five-character code stands for the whole register, so one pass would multiply the text
    // by a fifth of its own length. The expansion has to stop just past the longest script string.
    std::string& bomb = string_registers[0].text;
    while (size_of(bomb) < longest_script_string / 2) bomb += "${S0}";
    EXPECT_EQ(size_of(expand_embed_codes(bomb)), longest_script_string + 1);
}

}  // namespace
}  // namespace mirabolt
