/*
 * Runs script timers tick by tick, then the play clock and the songs and sounds, against a backend
 * whose clock the test moves and which records what was played. The three groups share one fixture
 * under different names. Timers are set directly in the global array before ticking, and play time
 * is kept in consecutive general words.
 */
#include "world/timers.h"

#include "gamedata/general.h"
#include "script/instances.h"
#include "script/strings.h"
#include "script/variables.h"
#include "support/world_test.h"
#include "world/play_state.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

class Timers : public WorldTest {
protected:
    Timers() {
        script = game.add_script({gb::script::exit_()}, 1);
        // Naming song 1 also creates song 0.
        game.songs[1];
        game.sounds[0];
        game.general.accept_sound = 0;
        begin();
    }

    static void tick(int times) {
        for (int i = 0; i < times; ++i) tick_timers();
    }

    int script = 0;
};

using PlayTime = Timers;
using Songs = Timers;

TEST_F(Timers, StartTheirScriptOnceTheCountIsUsedUpNotCountingPauses) {
    timers[3] = {.count = 0, .speed = 18, .trigger = script};
    tick(10);
    timers[3].paused = true;
    tick(50);
    timers[3].paused = false;
    tick(7);
    // 10 and 7 ticks make 17 of the 18 needed; the 50 paused ones do not count.
    EXPECT_FALSE(any_script_running());

    tick(1);
    ASSERT_TRUE(any_script_running());
    EXPECT_EQ(script_heap[top_script().heapbase], 3);
    // A finished timer keeps its speed as -speed - 1, which is negative even for a speed of 0.
    EXPECT_EQ(timers[3].speed, -19);
}

TEST_F(Timers, ShowTheirCountInAnEmptyStringAndAtEachCount) {
    std::string& text = string_registers[4].text;
    timers[0] = {.count = 61, .speed = 3, .string = 4};
    tick(1);
    EXPECT_EQ(text, " 1: 01");
    text = "mine";
    tick(1);
    // The text is rewritten when it is empty or the count drops, and this second tick of three
    // does neither.
    EXPECT_EQ(text, "mine");
    tick(1);
    EXPECT_EQ(text, " 1: 00");
    tick(500);
    EXPECT_EQ(text, " 0: 00");
}

TEST_F(Timers, OneThatEndsTheGameLeavesTheLaterOnesUntouched) {
    timers[0] = {.speed = 1, .trigger = ScriptTimer::game_over_trigger};
    timers[1] = {.speed = 1, .trigger = script};
    tick(1);
    EXPECT_TRUE(game_over);
    EXPECT_EQ(quit_flag, QuitRequest::Quit);
    // Timers run in order, and the loop stops at the one that ends the game.
    EXPECT_EQ(timers[1].count, 0);
}

TEST_F(Timers, OneThatFinishesInBattleFiresBackOnTheMap) {
    // One tick from its end at the largest speed, where -speed - 1 still just fits in an int.
    timers[0] = {.speed = int_max, .ticks = int_max - 1, .trigger = script};
    timers[1] = {.speed = 2, .trigger = -1, .flags = ScriptTimer::ends_battle_flag};
    EXPECT_FALSE(tick_timers_in_battle());
    EXPECT_TRUE(tick_timers_in_battle());
    // In battle a finished timer waits; its script starts on the first map tick after rearming.
    EXPECT_FALSE(any_script_running());

    rearm_finished_timers();
    tick(1);
    EXPECT_EQ(current_script, 0);
}

TEST_F(PlayTime, CountsOneSecondAtATimeAndCarries) {
    using Clock = std::array<int, 4>;
    const auto after = [](int milliseconds, const Clock& start) {
        std::ranges::copy(start, &gen[Gen::PlayDays]);
        backend.now_ms += milliseconds;
        tick_playtime();
        return Clock{gen[Gen::PlayDays], gen[Gen::PlayHours], gen[Gen::PlayMinutes], gen[Gen::PlaySeconds]};
    };
    backend.now_ms = 0;
    // However long the gap, one call adds at most one second.
    EXPECT_EQ(after(90'500, {0, 0, 0, 0}), (Clock{0, 0, 0, 1}));
    EXPECT_EQ(after(400, {0, 0, 0, 1}), (Clock{0, 0, 0, 1}));
    // The clock goes from 90900 to 91100 and so passes a whole second, though just 600 ms have
    // gone by since the last one counted.
    EXPECT_EQ(after(200, {0, 23, 59, 59}), (Clock{1, 0, 0, 0}));
    EXPECT_EQ(after(1000, {32767, 23, 59, 59}), (Clock{32767, 0, 0, 0}));
    // int_max leaves 7 when divided by 60 and by 24, and days stop at 32767.
    EXPECT_EQ(after(1000, {int_max, int_max, int_max, int_max}), (Clock{32767, 7, 7, 7}));
}

TEST_F(PlayTime, ReadsWithoutItsEmptyParts) {
    EXPECT_EQ(playtime_text(0, 0, 0), "");
    EXPECT_EQ(playtime_text(0, 1, -4), "1 hour ");
    EXPECT_EQ(playtime_text(2, 0, 5), "2 days 5 minutes ");
}

TEST_F(Songs, TheOnePlayingIsNotStartedOver) {
    play_song(0);
    play_song(0);
    play_song(1);
    stop_song();
    EXPECT_FALSE(backend.music_playing);
    play_song(1);
    EXPECT_EQ(backend.songs, (std::vector<std::string>{"song0.mid", "song1.mid", "song1.mid"}));
}

TEST_F(Songs, AMenuSoundStartsOverEachTime) {
    menu_sound(Gen::AcceptSound);
    menu_sound(Gen::AcceptSound);
    menu_sound(Gen::CancelSound);
    EXPECT_EQ(backend.sounds, (std::vector<std::string>{"sfx0.wav", "sfx0.wav"}));
}

}  // namespace
}  // namespace mirabolt
