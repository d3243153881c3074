/*
 * Writes the builder's game to a folder and opens it, either as the player does or with just the
 * general data and colours loaded. Program-wide game state is cleared in the constructor, before
 * each opening and in the destructor, so that one game does not leak into the next.
 */
#include "support/game_test.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/debug_log.h"
#include "engine/base/paths.h"
#include "engine/graphics/display.h"
#include "engine/graphics/text_drawing.h"
#include "gamedata/boxes.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/lumps.h"
#include "gamedata/maps.h"
#include "gamedata/names.h"
#include "gamedata/palettes.h"
#include "gamedata/working_copies.h"
#include "gameloop/open_game.h"
#include "slices/slice_tree.h"
#include "wiring.h"

namespace mirabolt {
namespace {

// Tests share a process, so each leaves the program's state as it found it.
void forget_game() {
    free_box_borders();
    forget_global_texts();
    forget_lump_names();
    forget_script_names();
    gen = {};
    gmap = {};
}

void use_colours_and_working_copies() {
    use_default_master_palette();
    set_display_palette(master_palette);
    copy_battle_working_files();
}

}  // namespace

GameTest::GameTest() {
    wire_hooks();
    forget_game();

    FontData font{};
    copy_default_font(font);
    std::ranges::copy(bytes_from_words(font), game.font.begin());
}

GameTest::~GameTest() {
    release_game();
    DestroyGameSliceTree();
    forget_game();
}

void GameTest::open() {
    write_game();
    open_written_game();
}

void GameTest::write_game() {
    // Clears the folder first, as a lump that the changed game no longer has would otherwise stay
    // behind and be loaded.
    std::filesystem::remove_all(game_folder());
    game.write_folder(game_folder());
}

void GameTest::open_written_game() {
    forget_game();
    reset_for_next_game();
    open_game(game_folder());
    close_debug_log();
    use_colours_and_working_copies();
}

void GameTest::open_as_it_is() {
    write_game();
    forget_game();
    // Sets the paths by hand, with the written folder itself as the working folder, so the loaders
    // read the lumps just as the test left them.
    game_source_path = game_folder();
    working_folder = game_folder();
    game_base_path = path_join(working_folder, game.prefix);
    load_general_data();
    use_colours_and_working_copies();
}

}  // namespace mirabolt
