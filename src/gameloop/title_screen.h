// The game's title picture, with its song.
#pragma once

namespace mirabolt {

// Waits for a key or a joystick button. False when the player chose to leave.
bool title_screen();

// Does nothing in a game without one.
void play_title_song();

}  // namespace mirabolt
