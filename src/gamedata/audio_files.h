// Finding the game's songs and sound effects, and the outside programs that can convert such files.
#pragma once

#include <string>
#include <string_view>

namespace mirabolt {

// Empty when the game has none.
std::string find_sfx_file(int effect);
std::string find_song_file(int song);

// Does nothing when the game has no such song.
void play_song_file(int song);

// In "support" under the current folder, or in the current folder itself; empty when in neither.
std::string find_support_program(std::string_view name);

// Each is looked for once a run.
const std::string& madplay_path();
const std::string& oggenc_path();

bool can_decode_mp3();
bool can_encode_ogg();

// True when the output is there afterwards; every failure is logged.
bool mp3_to_wav(const std::string& mp3_file, const std::string& wave_file);
bool wav_to_ogg(const std::string& wave_file, const std::string& ogg_file, int quality);
bool convert_mp3_to_ogg(const std::string& mp3_file, const std::string& ogg_file, int quality);

}  // namespace mirabolt
