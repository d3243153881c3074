// Scripts may change enemies and formations, so battles read copies of those two lumps. The copies lie
// in the temporary folder and are made afresh for each game played.
#pragma once

#include <string>

namespace mirabolt {

enum class LumpCopy { Original, Working };

std::string enemy_lump_path(LumpCopy copy);
std::string formation_lump_path(LumpCopy copy);

void copy_battle_working_files();

}  // namespace mirabolt
