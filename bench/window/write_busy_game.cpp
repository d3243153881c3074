// write_busy_game FILE TICKS: the busy scene for the real program. Every so many ticks it writes the time in
// milliseconds to the debug log, which is how its pace is seen from outside.

#include <cstdio>
#include <cstdlib>

#include "scenes.h"

int main(int argc, char** argv) {
    using namespace gamebuilder::script;
    if (argc != 3) {
        std::fputs("usage: write_busy_game FILE TICKS\n", stderr);
        return EXIT_FAILURE;
    }

    gamebuilder::Game game = mirabolt::busy_game(32);
    const Block mark_time = {
        cmd("wait", std::atoi(argv[2])),
        set_string(0, "time="),
        cmd("append number", 0, cmd("milliseconds")),
        cmd("trace", 0),
    };
    game.scripts[game.general.new_game_script].body.push_back(while_(1, mark_time));
    game.write_archive(argv[1]);
}
