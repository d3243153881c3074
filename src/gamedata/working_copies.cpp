#include "gamedata/working_copies.h"

#include "engine/base/file_system.h"
#include "engine/base/run_folders.h"
#include "gamedata/lumps.h"

namespace mirabolt {

std::string enemy_lump_path(LumpCopy copy) {
    return copy == LumpCopy::Working ? temp_folder + "dt1.tmp" : game_lump_path("dt1");
}

std::string formation_lump_path(LumpCopy copy) {
    return copy == LumpCopy::Working ? temp_folder + "for.tmp" : game_lump_path("for");
}

void copy_battle_working_files() {
    for (const auto path_of : {enemy_lump_path, formation_lump_path}) {
        // A game without the lump must not fight the enemies of the game before.
        delete_if_exists(path_of(LumpCopy::Working));
        copy_file(path_of(LumpCopy::Original), path_of(LumpCopy::Working));
    }
}

}  // namespace mirabolt
