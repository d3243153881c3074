// The two folders that belong to a run of the program rather than to a game.
#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace mirabolt {

// Where the program file lies.
inline std::string program_folder;

// Private to this run and removed at its end. Ends with "/".
inline std::string temp_folder;

// Creates a new folder, open to its owner alone, under the first usable of TEMP, TMP, the system's
// temporary folder (TMPDIR, else "/tmp"), `program_folder` and the root. The path ends with "/".
std::string choose_temp_folder(const DateTime& now);

}  // namespace mirabolt
