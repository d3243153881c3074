// The file browser: a full-screen, keyboard-driven file picker.
#pragma once

#include <string>

namespace mirabolt {

// Decides which files are listed, how they are tested and what the about line says of them.
enum class BrowseKind {
    Any = 0,
    ZumSongs = 1,
    Sprites = 2,
    Screens = 3,
    MasterPalettes = 4,
    Songs = 5,
    SoundEffects = 6,
    Games = 7,
};

// Where a browser without a start folder of its own begins; the current folder while empty.
inline std::string browse_folder;

// Blocks until a file is picked and gives its path, or the empty text for Esc. The folder last shown is
// left in `start_folder`, or in `browse_folder` if that was empty. With a `fade_in_count` of n the screen
// fades in after the n-th frame.
std::string browse_files(BrowseKind kind, std::string& start_folder, const std::string& mask,
                         const std::string& scratch_folder, int fade_in_count);

}  // namespace mirabolt
