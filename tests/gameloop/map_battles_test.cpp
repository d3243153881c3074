// From the map into a battle and back, in a game played by its keys.

#include "gamedata/palettes.h"
#include "script/variables.h"
#include "support/play_test.h"
#include "world/current_map.h"
#include "world/inventory.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/timers.h"

namespace mirabolt {
namespace {

using gb::script::cmd;
using gb::script::global;
using gb::script::local;

constexpr int battles_ended = 1;
constexpr int last_result = 2;
constexpr int marker = 3;

// Sets up a weak enemy and a script that runs after each battle, counting it and keeping its
// result in globals. Tests adjust the game before calling step_among_foes(), which starts it.
class MapBattles : public PlayTest {
protected:
    MapBattles() {
        game.enemies[0] = {.stats = {.hp = 5}, .gold = 12};
        game.formation_sets[0] = {.step = 200, .formations = {0}};
        map.after_battle_script =
            game.add_script({global(battles_ended) += 1, global(last_result) = local(0)}, 1);
    }

    // Goes by a single pixel, which has the backdrop's colour in battle and the tile's colour on
    // the map.
    static bool battle_is_shown() { return shown_pixel(10, 150) == gb::plain_backdrop_colour; }

    void step_among_foes() {
        // The tile just below the leader's start, so the first step down brings on the battle.
        map.foes.at(5, 6) = gb::foes_of_set(0);
        start();
        play->press(Key::Down);
        ASSERT_TRUE(play->wait_until(battle_is_shown, 20));
    }

    void press_until_the_battle_ends(Key key) {
        // The limit of 500 keeps a battle that never ends from hanging the test. The wait
        // afterwards lets the map come back and the script run.
        for (int frame = 0; frame < 500 && battle_is_shown() && !play->finished(); ++frame) play->press(key);
        play->wait(3);
    }

    void make_the_enemy_deadly() {
        // Replaces the whole record, so the gold set in the constructor is gone too.
        game.enemies[0] = {.stats = {.hp = 999, .attack = 999, .speed = 99}, .attacks = {0}};
    }

    // Initialised before the constructor's body runs, which already uses it.
    gb::Map& map = game.maps[0];
};

TEST_F(MapBattles, ARandomBattleIsWonAndTheMapComesBack) {
    // The item turns tag 9 on while the party has it, so the tag shows that the drop arrived.
    game.enemies[0].drop = {game.items.add({.name = "Key", .have_tag = 9}), 100};
    map.song = game.songs.add({});
    game.formations[0].song = game.songs.add({});
    step_among_foes();
    EXPECT_EQ(current_song, 1);

    press_until_the_battle_ends(Key::Enter);
    EXPECT_EQ(globals[battles_ended], 1);
    EXPECT_EQ(globals[last_result], 1);
    EXPECT_EQ(gold, 12);
    EXPECT_TRUE(tags[9]);
    EXPECT_EQ(current_song, 0);
    // A new countdown has been set, so the next battle does not follow at once.
    EXPECT_GE(current_map.battle_countdown, 40);
    EXPECT_EQ(shown_pixel(10, 150), gb::plain_tile_colour(0));
    EXPECT_EQ(backend.palette, master_palette);
}

TEST_F(MapBattles, ATextBoxFightsBeforeItsNextBoxAndThePartyMayRun) {
    const int after = game.text_boxes.add({.text = "Coward!"});
    map.add_npc(5, 6, {.text_box = game.text_boxes.add({.text = "Fight!", .next_box = after, .battle = 0})});
    start();
    play->press(Key::Enter);
    dismiss_text_box();
    ASSERT_TRUE(battle_is_shown());

    // Held down, not tapped, until the battle is over. The count of battles shows that the script
    // ran, as a result of 0 alone could be a global never set.
    backend.press(Key::Esc);
    ASSERT_TRUE(play->wait_until([] { return globals[battles_ended] == 1; }));
    EXPECT_EQ(globals[last_result], 0);
    EXPECT_EQ(textbox_state.id, after);
    EXPECT_EQ(gold, 0);
}

TEST_F(MapBattles, AScriptWaitsForItsBattleAndLearnsTheResult) {
    // The marker stays 0 while the script waits. A win gives 1, and 1 + 10 = 11.
    game.general.new_game_script = game.add_script({global(marker) = cmd("fight formation", 0) + 10});
    start();
    ASSERT_TRUE(play->wait_until(battle_is_shown, 5));
    EXPECT_EQ(globals[marker], 0);
    press_until_the_battle_ends(Key::Enter);
    EXPECT_EQ(globals[marker], 11);
}

TEST_F(MapBattles, ATimerThatEndsARandomBattleStartsItsScriptOnTheMap) {
    const int script = game.add_script({global(marker) += 1});
    step_among_foes();
    // Set once the battle is on, so that it runs out there. The battle then counts as won, with
    // result 1, and the timer's script runs once.
    timers[0] = {.count = 10, .speed = 1, .trigger = script, .flags = ScriptTimer::ends_battle_flag};
    play->wait(20);
    EXPECT_FALSE(battle_is_shown());
    EXPECT_EQ(globals[last_result], 1);
    EXPECT_EQ(globals[marker], 1);
}

TEST_F(MapBattles, ADefeatEndsTheGame) {
    make_the_enemy_deadly();
    step_among_foes();
    EXPECT_TRUE(play->wait_until_finished(100));
}

TEST_F(MapBattles, ADefeatStartsTheDeathScriptIfThereIsOne) {
    make_the_enemy_deadly();
    // The marker becomes 7 only if the script runs and the stat it asks for is 0.
    game.general.game_over_script = game.add_script({global(marker) = cmd("get hero stat", 0, 0, 0) + 7});
    step_among_foes();
    play->wait(100);
    // With a death script the game goes on, back on the map and with its palette restored.
    EXPECT_FALSE(play->finished() || game_over || battle_is_shown());
    EXPECT_EQ(globals[marker], 7);
    EXPECT_EQ(backend.palette, master_palette);
}

}  // namespace
}  // namespace mirabolt
