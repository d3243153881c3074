#include "support/game_test.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/file_system.h"
#include "engine/base/lump_archive.h"
#include "engine/base/paths.h"
#include "engine/base/run_folders.h"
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

}  // namespace

GameTest::GameTest() {
    wire_hooks();
    forget_game();

    FontData font{};
    copy_default_font(font);
    std::ranges::copy(bytes_from_words(font), game.font.begin());
}

GameTest::~GameTest() {
    forget_game();
}

void GameTest::open() {
    write_game();
    open_written_game();
}

void GameTest::write_game() {
    std::filesystem::remove_all(game_folder());
    game.write_folder(game_folder());
}

void GameTest::open_written_game() {
    forget_game();
    game_source_path = game_folder();
    working_folder = game_folder();
    game_base_path = path_join(working_folder, game.prefix);
    load_general_data();
    if (file_exists(game_lump_path("vxp"))) unlump_all(game_lump_path("vxp"), temp_folder);
    use_default_master_palette();
    set_display_palette(master_palette);
    copy_battle_working_files();
}

}  // namespace mirabolt
