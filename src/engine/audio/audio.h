// Songs, named by their files, and sound effects, named by their numbers. With no sound device all of it
// does nothing.
#pragma once

#include <string>

#include "engine/base/hook.h"

namespace mirabolt {

// One bit each, so that a set of formats is their sum.
enum class MusicFormat {
    None = 0,
    Zum = 1,
    Midi = 2,
    Mod = 4,
    Ogg = 8,
    Mp3 = 16,
    Xm = 32,
    It = 64,
    S3m = 128,
    Wav = 256,
};

// The file of the open game's effect; empty when it has none.
inline Hook<std::string(int effect)> sound_effect_file_hook;

void music_setup();
void music_shutdown();

MusicFormat music_format_of(const std::string& path);
bool is_wav_file(const std::string& path);

void song_play(const std::string& path);
// Stops the song: `song_resume` does not bring it back.
void song_pause();
void song_resume();

// 0..15
int music_get_volume();
void music_set_volume(int volume);

// An effect that is still playing is not restarted.
void sfx_play(int effect, bool loop = false);
void sfx_stop(int effect);
void sfx_pause(int effect);
bool sfx_is_playing(int effect);
void sfx_free(int effect);
void sfx_reset_all();

}  // namespace mirabolt
