// The song that is playing, and the sounds of the menus.
#pragma once

#include <optional>

#include "gamedata/general.h"

namespace mirabolt {

inline std::optional<int> current_song;

// 0..15
inline int music_volume = 0;

// The song that is already playing goes on; it does not start over.
void play_song(int song);
void stop_song();
void play_or_stop_song(std::optional<int> song);

// Plays the effect from its start, even if it is still playing.
void menu_sound(std::optional<int> effect);

// The same for one of the game's own sounds: `menu_sound(Gen::AcceptSound)`.
void menu_sound(Gen sound);

}  // namespace mirabolt
