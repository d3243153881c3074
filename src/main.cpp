/*
 * Wires the hooks first, then runs the player with the arguments.
 */
#include "gameloop/player.h"
#include "wiring.h"

int main(int argc, char* argv[]) {
    mirabolt::wire_hooks();
    return mirabolt::run_player({argv, argv + argc});
}
