// The audio device and its one song, with a volume for MIDI songs and another for all the rest.
#pragma once

#include <string>

#include "engine/audio/audio.h"

namespace mirabolt {

// A device that fails to open is logged once and not tried again until `music_close`.
void music_open();
void music_close();
bool audio_is_open();

// A ZUM song is turned into a MIDI file in the temporary folder, once a run.
void music_play(const std::string& path, MusicFormat format);
void music_pause();
void music_halt();
void music_resume();

// 0..15; which of the two volumes is meant depends on the song that is playing.
void music_apply_volume(int volume);
int music_read_volume();

}  // namespace mirabolt
