// The song that is playing, the sounds of the menus, and the slots through which old scripts play theirs.
#pragma once

#include <array>
#include <optional>

#include "gamedata/general.h"

namespace mirabolt {

// Scripts can make it any number, even -1 by playing the "no song" that they were told of earlier.
inline std::optional<int> current_song;

constexpr int loudest_music_volume = 15;
inline int music_volume = 0;

// The song that is already playing goes on; it does not start over.
void play_song(int song);
void stop_song();

// Nothing, or a negative number, is silence.
void play_or_stop_song(std::optional<int> song);

// Plays the effect from its start, even if it is still playing.
void menu_sound(std::optional<int> effect);

// The same for one of the game's own sounds: `menu_sound(Gen::AcceptSound)`.
void menu_sound(Gen sound);

// Once a script has loaded an effect into a slot, scripts name slots instead of effects. That lasts until
// the program ends, whatever games come after.
inline bool sound_slot_mode = false;
inline std::array<std::optional<int>, 8> sound_slots;

// Nothing for an empty slot. A number that is no slot stands for effect 0.
std::optional<int> sfx_from_slot(int number);

}  // namespace mirabolt
