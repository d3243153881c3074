// A busy tick: its logic and its drawing, without presenting. The size of the map should make no difference.

#include "gameloop/tick.h"

#include <filesystem>
#include <string>

#include "engine/base/debug_log.h"
#include "engine/base/run_folders.h"
#include "engine/graphics/sprites.h"
#include "engine/video.h"
#include "gamebuilder/game.h"
#include "gameloop/frame.h"
#include "gameloop/game_start.h"
#include "gameloop/open_game.h"
#include "page_copies.h"
#include "slices/slice_tree.h"
#include "slices/slice_types.h"
#include "wiring.h"
#include "world/npcs.h"
#include "world/text_box.h"

namespace mirabolt {
namespace {

namespace gb = gamebuilder;

constexpr int sprite_slice_count = 100;
constexpr int crowd_width = 20;

// Three full layers, and every NPC wandering around the leader.
gb::Game crowded_game(int map_side) {
    gb::Game game;
    // Neither the start nor the places of the crowd depend on map_side, so maps of different sizes
    // begin with the same scene.
    game.general.start = {11, 11};
    gb::Map& map = game.maps[0];
    map.width = map.height = map_side;
    for (gb::Grid& layer : map.layers) layer.fill(0, 0, map_side, map_side, 1);

    const int wanderer = map.npcs.add({.movement = gb::Movement::Wander});
    for (int i = 0; i < npc_instance_count; ++i) {
        // The NPCs stand on every other tile, shifted by one in odd rows like a chessboard, which
        // leaves them room to move. Number 13 is in row 1, at x = 3 * 2 + 1 = 7.
        const int row = i / (crowd_width / 2);
        map.places.add({.npc = wanderer, .x = i % (crowd_width / 2) * 2 + row % 2, .y = row});
    }

    std::string text;
    for (int line = 0; line < text_box_line_count; ++line) text += std::string(text_box_line_length, 'W') + '\n';
    // Without this the last line break would add a line to a box that is already full.
    text.pop_back();
    game.text_boxes[1] = {.text = text};
    return game;
}

// The slices hang from ScriptLayerSlice, so the game must have begun before this is called. They
// form a grid of ten by ten: number 37 goes to (210, 60).
void scatter_sprite_slices() {
    for (int i = 0; i < sprite_slice_count; ++i) {
        Slice* slice = NewSpriteSlice(ScriptLayerSlice, {.type = SpriteType::Walkabout});
        slice->x = i % 10 * 30;
        slice->y = i / 10 * 20;
    }
}

void busy_tick(benchmark::State& state) {
    wire_hooks();
    // The folder has to be chosen first, as the game is written into it and opened from there. All
    // of the setup stays outside the measured loop.
    temp_folder = choose_temp_folder({});
    program_folder = temp_folder;
    engine_caches_create();
    video_init();
    crowded_game(static_cast<int>(state.range(0))).write_folder(temp_folder + "game");
    reset_for_next_game();
    open_game(temp_folder + "game");
    prepare_game();
    begin_new_game();
    scatter_sprite_slices();
    // This is the full box that crowded_game wrote as number 1.
    show_textbox(1);

    measure_in_page_copies(state, [] {
        advance_world();
        display_all();
    });

    // What was set up is taken down in reverse: the game before the video and the caches, and the
    // folder it was opened from last.
    release_game();
    video_shutdown();
    engine_caches_destroy();
    close_debug_log();
    std::filesystem::remove_all(temp_folder);
}
BENCHMARK(busy_tick)->ArgName("map_side")->Arg(32)->Arg(1000);

}  // namespace
}  // namespace mirabolt
