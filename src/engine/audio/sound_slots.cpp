/*
 * Keeps loaded effects in an array of slots whose index is also the mixer channel they play on.
 * Loading an effect finds its slot or reads its file into a free one, and that slot is then passed
 * to play, pause and stop. A slot is in use while its chunk is not null. The playing flag is
 * shared with the audio thread, which clears it when a channel finishes and touches nothing else
 * in the slot.
 */
#include "engine/audio/sound_slots.h"

#include <array>
#include <atomic>

#include "engine/audio/music.h"
#include "engine/backend/mixer.h"
#include "engine/base/debug_log.h"
#include "engine/base/file_system.h"
#include "engine/base/numbers.h"

namespace mirabolt {
namespace {

constexpr std::int64_t largest_effect_file = 512000;

struct MixerSlot {
    MixerChunkHandle chunk;  // null while the slot is unused
    int effect = 0;
    bool paused = false;
    std::atomic<bool> playing = false;  // the audio thread clears it
};

std::array<MixerSlot, mixer_channels> mixer_slots;
int round_robin_slot = 0;

MixerSlot& slot_at(SoundSlot slot) {
    return mixer_slots[to_int(slot)];
}

}  // namespace

void sound_open() {
    music_open();
}

void sound_close() {
    sound_reset();
    round_robin_slot = 0;
}

void sound_reset() {
    for (int i = 0; i < mixer_channels; ++i) sound_free_slot(SoundSlot{i});
}

// The chunk is tested too, since an unused slot has effect 0 and would match a search for that
// number.
std::optional<SoundSlot> sound_slot_of(int effect) {
    for (int i = 0; i < mixer_channels; ++i) {
        if (mixer_slots[i].chunk && mixer_slots[i].effect == effect) return SoundSlot{i};
    }
    return std::nullopt;
}

std::optional<SoundSlot> sound_load_effect(int effect) {
    if (!audio_is_open()) return std::nullopt;
    if (const std::optional<SoundSlot> slot = sound_slot_of(effect)) return slot;
    return LoadSound(sound_effect_file_hook(effect), effect);
}

std::optional<SoundSlot> LoadSound(const std::string& path, int effect) {
    if (!audio_is_open() || !file_exists(path)) return std::nullopt;
    if (file_length(path) > largest_effect_file) {
        debug("Sound effect file too large (>500k): {}", path);
        return std::nullopt;
    }
    // Read before a slot is sought, so a file that fails to load does not cost an idle effect its
    // place.
    MixerChunkHandle chunk = mixer_load_chunk(path);
    if (!chunk) return std::nullopt;

    const std::optional<SoundSlot> slot = sound_find_free_slot();
    if (!slot) {
        debug("LoadSound(\"{}\", {}) no more sound slots available", path, effect);
        return std::nullopt;
    }
    slot_at(*slot).chunk = std::move(chunk);
    slot_at(*slot).effect = effect;
    return slot;
}

std::optional<SoundSlot> sound_find_free_slot() {
    for (int i = 0; i < mixer_channels; ++i) {
        if (!mixer_slots[i].chunk) return SoundSlot{i};
    }
    // With no slot empty, the search starts after the one it last emptied and wraps round: from 7
    // it goes on to 0. Each slot gets one try, and those playing or paused are passed over.
    for (int tries = 0; tries < mixer_channels; ++tries) {
        round_robin_slot = (round_robin_slot + 1) % mixer_channels;
        const SoundSlot slot{round_robin_slot};
        if (slot_at(slot).playing || slot_at(slot).paused) continue;
        sound_free_slot(slot);
        return slot;
    }
    return std::nullopt;
}

void sound_play(SoundSlot slot, bool loop) {
    MixerSlot& sound = slot_at(slot);
    if (!sound.chunk) return;
    // A paused effect still has its playing flag set, so it is resumed here and the call ends
    // below without starting it again.
    if (sound.paused) {
        mixer_resume_channel(to_int(slot));
        sound.paused = false;
    }
    // Marked first: a very short effect may end before the mixer has answered.
    if (sound.playing.exchange(true)) return;
    if (!mixer_play_channel(to_int(slot), *sound.chunk, loop)) sound.playing = false;
}

void sound_pause(SoundSlot slot) {
    MixerSlot& sound = slot_at(slot);
    if (!sound.playing || sound.paused) return;
    sound.paused = true;
    mixer_pause_channel(to_int(slot));
}

void sound_stop(SoundSlot slot) {
    MixerSlot& sound = slot_at(slot);
    if (!sound.playing) return;
    mixer_halt_channel(to_int(slot));
    sound.playing = false;
    sound.paused = false;
}

bool sound_is_playing(SoundSlot slot) {
    return slot_at(slot).chunk && slot_at(slot).playing;
}

void sound_free_slot(SoundSlot slot) {
    MixerSlot& sound = slot_at(slot);
    sound.chunk.reset();
    sound.effect = 0;
    sound.paused = false;
    sound.playing = false;
}

// LoadSound does not look for the number first, so several slots may hold it; each pass empties
// one until none is found.
void sound_free_effect(int effect) {
    while (const std::optional<SoundSlot> slot = sound_slot_of(effect)) sound_free_slot(*slot);
}

void sound_channel_finished(int channel) {
    if (is_index_of(mixer_slots, channel)) mixer_slots[channel].playing = false;
}

// True is written as -1, and the fifth field is a fixed 0. The last is the chunk's address in
// decimal, 0 for an empty slot.
std::string sound_slot_text(SoundSlot slot) {
    const MixerSlot& sound = slot_at(slot);
    const auto truth = [](bool value) { return value ? -1 : 0; };
    return fmt::format("{} {} {} {} 0 {}", truth(sound.chunk != nullptr), sound.effect, truth(sound.paused),
                       truth(sound.playing), reinterpret_cast<std::uintptr_t>(sound.chunk.get()));
}

}  // namespace mirabolt
