#include "engine/backend/mixer.h"

#include <SDL_mixer.h>

#include "engine/backend/sdl/library.h"

namespace mirabolt {

struct MixerChunk {
    Mix_Chunk* samples;
};

namespace {

constexpr int sample_rate = 22050;
constexpr int stereo = 2;
constexpr int buffer_samples = 1536;
constexpr int for_ever = -1;

static_assert(mixer_channels == MIX_CHANNELS && mixer_max_volume == MIX_MAX_VOLUME);

struct MusicFreer {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
std::unique_ptr<Mix_Music, MusicFreer> song;

}  // namespace

bool mixer_open(void (*channel_finished)(int channel)) {
    const SilencedProbing silence;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(sample_rate, AUDIO_S16SYS, stereo, buffer_samples) != 0) {
        stop_sdl(SDL_INIT_AUDIO);
        return false;
    }
    Mix_ChannelFinished(channel_finished);
    return true;
}

void mixer_close() {
    song.reset();
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    stop_sdl(SDL_INIT_AUDIO);
}

bool mixer_play_music(const std::string& path) {
    song.reset();
    song.reset(Mix_LoadMUS(path.c_str()));
    return song && Mix_PlayMusic(song.get(), for_ever) == 0;
}

void mixer_halt_music() {
    Mix_HaltMusic();
}

void mixer_resume_music() {
    Mix_ResumeMusic();
}

int mixer_music_volume() {
    return Mix_VolumeMusic(-1);
}

void mixer_set_music_volume(int volume) {
    Mix_VolumeMusic(volume);
}

void MixerChunkFreer::operator()(MixerChunk* chunk) const {
    const std::unique_ptr<MixerChunk> owner(chunk);
    Mix_FreeChunk(owner->samples);
}

MixerChunkHandle mixer_load_chunk(const std::string& path) {
    Mix_Chunk* const samples = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), /*freesrc=*/1);
    if (samples == nullptr) return nullptr;
    return MixerChunkHandle(std::make_unique<MixerChunk>(MixerChunk{samples}).release());
}

bool mixer_play_channel(int channel, MixerChunk& chunk, bool loop) {
    return Mix_PlayChannelTimed(channel, chunk.samples, loop ? for_ever : 0, for_ever) >= 0;
}

void mixer_pause_channel(int channel) {
    Mix_Pause(channel);
}

void mixer_resume_channel(int channel) {
    Mix_Resume(channel);
}

void mixer_halt_channel(int channel) {
    Mix_HaltChannel(channel);
}

}  // namespace mirabolt
