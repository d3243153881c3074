// The audio device: one looping music stream and eight effect channels. Implemented by both back ends.
#pragma once

#include <memory>
#include <string>

namespace mirabolt {

constexpr int mixer_channels = 8;
constexpr int mixer_max_volume = 128;

// `channel_finished` may be called on the audio thread. False when there is no sound device.
bool mixer_open(void (*channel_finished)(int channel));
void mixer_close();

// Frees the previous song, then loads this one and loops it. An empty or damaged MIDI song is not looped.
bool mixer_play_music(const std::string& path);
void mixer_halt_music();
void mixer_resume_music();
int mixer_music_volume();
void mixer_set_music_volume(int volume);

// A loaded effect. Freeing it halts the channels that play it.
struct MixerChunk;
struct MixerChunkFreer {
    void operator()(MixerChunk* chunk) const;
};
using MixerChunkHandle = std::unique_ptr<MixerChunk, MixerChunkFreer>;

// Null when the file does not load.
MixerChunkHandle mixer_load_chunk(const std::string& path);

bool mixer_play_channel(int channel, MixerChunk& chunk, bool loop);
void mixer_pause_channel(int channel);
void mixer_resume_channel(int channel);
void mixer_halt_channel(int channel);

}  // namespace mirabolt
