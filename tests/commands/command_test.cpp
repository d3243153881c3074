/*
 * Steps the game for the command tests. Starting a game, holding a key and waiting for scripts all
 * go through the same tick, so a test decides how much game time passes between a command and its
 * check.
 */
#include "command_test.h"

#include "gameloop/game_start.h"
#include "gameloop/tick.h"
#include "script/instances.h"

namespace mirabolt {

void CommandTest::start_game() {
    begin();
    for (const auto& [id, script] : game.scripts) install(id, script);
    prepare_game();
    begin_new_game();
    tick();
}

void CommandTest::tick(int count) {
    for (; count > 0; --count) play_tick();
}

void CommandTest::tick_with(Key key) {
    backend.press(key);
    backend.poll();
    backend.release(key);
    tick();
}

std::optional<int> CommandTest::ticks_until_scripts_end(int most) {
    int ticks = 0;
    for (; any_script_running(); ++ticks) {
        // Running scripts are looked for before the limit, so scripts that end on the last allowed
        // tick still count.
        if (ticks == most) return std::nullopt;
        tick();
    }
    return ticks;
}

void CommandTest::expect_log(std::initializer_list<std::string_view> lines) {
    std::string expected;
    for (const std::string_view line : lines) expected.append(line).append("\r\n");
    EXPECT_EQ(debug_log_text(), expected);
}

}  // namespace mirabolt
