// The folders that a game is played from, and what is removed from them afterwards.
#pragma once

#include <string>

namespace mirabolt {

// The game is played in place: `working_folder` is its author's folder, not a copy.
inline bool game_is_folder = false;

// Makes `working_folder` an empty folder inside `temp_folder`, for a packed game to be unpacked into.
void prepare_working_folder();

// Empties both folders of their files. A game's own folder loses only the player's scratch files.
void clean_working_folders();

// At the end of the run.
void remove_working_folders();

// Tells the console that the working folder could not be emptied, with the system's last error.
void working_folder_locked_notice(const std::string& program_path);

}  // namespace mirabolt
