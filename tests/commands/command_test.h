// The fixture for commands: change `game`, `start_game()`, then check tables of calls and answers with
// `expect_answers`. Run a command that opens a screen inside a `Playthrough`.
#pragma once

#include "support/script_test.h"

namespace mirabolt {

using namespace gb::script;

class CommandTest : public ScriptTest {
protected:
    // A new game, one tick in: hero 0 stands on the starting map and the screen has faded in.
    void start_game();

    // Whole ticks of the game: waits are tested, queued actions served, everyone moves and all is drawn.
    static void tick(int count = 1);

    // One tick with the key down.
    static void tick_with(Key key);

    // How many ticks it takes until no script is left; nothing if that is more than `most`.
    static std::optional<int> ticks_until_scripts_end(int most = 200);

    // The debug log is exactly these lines.
    static void expect_log(std::initializer_list<std::string_view> lines);
};

}  // namespace mirabolt
