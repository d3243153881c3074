// The games that the benchmarks play. Each skips its title and needs no key to get going.
#pragma once

#include "gamebuilder/game.h"

namespace mirabolt {

constexpr int busy_npc_count = 300;
constexpr int busy_slice_count = 100;

// Three full layers, wandering NPCs, a full text box and sprite slices. The same crowd starts around the
// party whatever the size of the map.
gamebuilder::Game busy_game(int map_side);

// Four heroes against eight enemies, none of whom falls for a very long time. Each attack makes a sound.
gamebuilder::Game endless_battle_game();

// Of about 50 MB: maps, backdrops, and songs to make up the rest. Each map is six lumps, each of which
// becomes a file.
gamebuilder::Game large_game(int maps);

}  // namespace mirabolt
