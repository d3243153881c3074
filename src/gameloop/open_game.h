// Opening a game, up to the moment it can be played, and closing it again. Video and audio are open
// throughout.
#pragma once

#include <string>

namespace mirabolt {

// Its first line is what the names of a game's lumps start with. A folder that has it is a game.
inline constexpr const char* prefix_lump = "archinym.lmp";

// The state in which a game is chosen: built-in colours, font and controls, and an empty working folder.
void reset_for_next_game();

// Unpacks and upgrades the packed game or game folder, and leaves the screen faded out. What is missing
// from it is a fatal error. Follows `reset_for_next_game`.
void open_game(const std::string& path);

// Sets `game_base_path` and the window's title.
void set_game_base_path();

// Gives back all that the game holds in memory. Never waits, and is safe however far `open_game` came.
void release_game();

// Also deletes the game's working files, stops its song and leaves the screen black.
void close_game();

}  // namespace mirabolt
