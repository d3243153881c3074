// The eight slots, one for each mixer channel, in which loaded sound effects are kept.
#pragma once

#include <optional>
#include <string>

namespace mirabolt {

enum class SoundSlot {};

void sound_open();
void sound_close();
void sound_reset();

std::optional<SoundSlot> sound_slot_of(int effect);
std::optional<SoundSlot> sound_load_effect(int effect);
std::optional<SoundSlot> LoadSound(const std::string& path, int effect);

// When all are in use, this empties an idle one.
std::optional<SoundSlot> sound_find_free_slot();

void sound_play(SoundSlot slot, bool loop);
void sound_pause(SoundSlot slot);
void sound_stop(SoundSlot slot);
bool sound_is_playing(SoundSlot slot);
void sound_free_slot(SoundSlot slot);
void sound_free_effect(int effect);

// Called on the audio thread.
void sound_channel_finished(int channel);

std::string sound_slot_text(SoundSlot slot);

}  // namespace mirabolt
