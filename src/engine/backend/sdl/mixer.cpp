/*
 * Plays one song and a set of effect channels through SDL_mixer. Opening limits SDL's memory
 * before the device starts, and closing undoes the steps in an order that leaves neither the song
 * nor the callback in use. The song is owned here, while effects belong to the caller through
 * handles. Effect files are checked for their sample rate before the mixer may convert them.
 */
#include "engine/backend/mixer.h"

#include <SDL_mixer.h>

#include "engine/backend/midi_check.h"
#include "engine/backend/sdl/library.h"
#include "engine/backend/sdl/memory_ration.h"
#include "engine/base/file.h"

namespace mirabolt {

struct MixerChunk {
    Mix_Chunk* samples;
};

namespace {

constexpr int sample_rate = 22050;
constexpr int stereo = 2;
constexpr int buffer_samples = 1536;
constexpr int for_ever = -1;
constexpr int once = 0;
// In samples a second: a wave file at 1000 is accepted, one at 999 is refused.
constexpr int lowest_effect_rate = 1000;

static_assert(mixer_channels == MIX_CHANNELS && mixer_max_volume == MIX_MAX_VOLUME);

struct MusicFreer {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
std::unique_ptr<Mix_Music, MusicFreer> song;

// The mixer resamples these formats in one piece, and overruns its buffer when a file claims so few
// samples a second that the size of the result overflows. No game has effects in AIFF or VOC.
bool is_safe_to_resample(const std::string& path) {
    const Bytes mark = read_file_range(path, 0, 4);
    if (as_text(mark) == "FORM" || as_text(mark) == "Crea") return false;
    if (as_text(mark) != "RIFF" && as_text(mark) != "WAVE") return true;

    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    // Decodes the whole file only to learn its rate; the samples are dropped at once. A wave file
    // that SDL cannot read is refused here.
    if (SDL_LoadWAV(path.c_str(), &format, &samples, &size) == nullptr) return false;
    SDL_FreeWAV(samples);
    return format.freq >= lowest_effect_rate;
}

}  // namespace

bool mixer_open(void (*channel_finished)(int channel)) {
    // Must come before the device is opened, which starts the audio thread.
    ration_sdl_memory();
    const SilencedProbing silence;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(sample_rate, AUDIO_S16SYS, stereo, buffer_samples) != 0) {
        // Serves either failure, because stop_sdl quits only those subsystems that are running.
        stop_sdl(SDL_INIT_AUDIO);
        return false;
    }
    Mix_ChannelFinished(channel_finished);
    return true;
}

void mixer_close() {
    // The song is static and would otherwise be freed at exit, after the mixer has gone.
    song.reset();
    // Closing halts the channels, which would otherwise still call the caller's function.
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    stop_sdl(SDL_INIT_AUDIO);
}

bool mixer_play_music(const std::string& path) {
    // Frees the old song before the new one is loaded, so the two are never in memory together. If
    // loading fails, no song is left.
    song.reset();
    song.reset(Mix_LoadMUS(path.c_str()));
    if (!song) return false;
    // Only MIDI is read again for the check. A file that cannot be read counts as empty, and so is
    // played once.
    const bool can_loop =
        Mix_GetMusicType(song.get()) != MUS_MID || midi_can_loop(read_file(path).value_or(Bytes()));
    return Mix_PlayMusic(song.get(), can_loop ? for_ever : once) == 0;
}

void mixer_halt_music() {
    Mix_HaltMusic();
}

void mixer_resume_music() {
    Mix_ResumeMusic();
}

int mixer_music_volume() {
    // A volume of -1 asks for the present one without changing it.
    return Mix_VolumeMusic(-1);
}

void mixer_set_music_volume(int volume) {
    Mix_VolumeMusic(volume);
}

void MixerChunkFreer::operator()(MixerChunk* chunk) const {
    // Deletes the wrapper on leaving, after its samples have been freed.
    const std::unique_ptr<MixerChunk> owner(chunk);
    Mix_FreeChunk(owner->samples);
}

MixerChunkHandle mixer_load_chunk(const std::string& path) {
    // Declared first so that it covers both the check and the loading. A wave file is decoded in
    // each, and both draw on the same ration.
    const MemoryRation ration;
    if (!is_safe_to_resample(path)) return nullptr;
    Mix_Chunk* const samples = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), /*freesrc=*/1);
    if (samples == nullptr) return nullptr;
    return MixerChunkHandle(std::make_unique<MixerChunk>(MixerChunk{samples}).release());
}

bool mixer_play_channel(int channel, MixerChunk& chunk, bool loop) {
    // The last argument is a time limit, where -1 means none. The channel borrows the samples, so
    // the chunk must live for as long as it plays.
    return Mix_PlayChannelTimed(channel, chunk.samples, loop ? for_ever : once, for_ever) >= 0;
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
