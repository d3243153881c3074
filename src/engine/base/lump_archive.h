// Lump archives: the flat sequences of named files that packed games and script packages are.
// Damage is logged and ends the reading; what came before it counts.
#pragma once

#include <string>
#include <string_view>

namespace mirabolt {

// Lumps are written under their names in lower case. Case is ignored in masks and names. Both are false
// when damage ended the reading before the end of the archive.
bool unlump_all(const std::string& archive, const std::string& folder);
bool unlump_matching(const std::string& archive, std::string_view mask, const std::string& folder);

bool lump_exists(const std::string& archive, std::string_view name);

// Packs the files of `folder` that the list file names, one a line.
void lump_pack_files(const std::string& list_file, const std::string& archive, const std::string& folder);

}  // namespace mirabolt
