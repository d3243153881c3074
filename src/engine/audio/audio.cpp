/*
 * Turns requests about songs and numbered effects into calls on the music and sound slot code
 * beneath. A song's format is worked out from its path before it is handed on. Effects are looked
 * up by number: playing one may load it first, while stopping or pausing one that holds no slot
 * does nothing. Setup must come before playing, and shutdown frees the effects before the device.
 */
#include "engine/audio/audio.h"

#include <charconv>
#include <utility>

#include "engine/audio/music.h"
#include "engine/audio/sound_slots.h"
#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"

namespace mirabolt {
namespace {

constexpr std::pair<std::string_view, MusicFormat> format_extensions[] = {
    {"zum", MusicFormat::Zum}, {"mid", MusicFormat::Midi}, {"mod", MusicFormat::Mod},
    {"ogg", MusicFormat::Ogg}, {"mp3", MusicFormat::Mp3},  {"xm", MusicFormat::Xm},
    {"it", MusicFormat::It},   {"s3m", MusicFormat::S3m},  {"wav", MusicFormat::Wav},
};

// The value read must print back as the same text: "12" passes, but "12a" is read as 12 and fails.
// An empty text leaves the value at 0 and fails as well.
bool is_plain_number(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return int_text_plain(value) == text;
}

}  // namespace

void music_setup() {
    music_open();
    sound_open();
}

void music_shutdown() {
    // The effects go while the device that plays them is still open.
    sound_close();
    music_close();
}

MusicFormat music_format_of(const std::string& path) {
    if (path.empty() || path.ends_with('/') || dir_exists(path)) return MusicFormat::None;
    const std::string extension = to_lower(file_extension(path));
    // Old games keep their songs in lumps whose extension is the song's number.
    if (is_plain_number(extension)) return MusicFormat::Zum;
    for (const auto& [name, format] : format_extensions) {
        if (name == extension) return format;
    }
    debug("unknown format: {} - {}", path, extension);
    return MusicFormat::None;
}

bool is_wav_file(const std::string& path) {
    const Bytes bytes = read_file_range(path, 0, 12);
    const std::string_view header = as_text(bytes);
    // The size is checked because the eight bytes "RIFFWAVE" would pass the other two tests. Bytes
    // 4 to 7 are not looked at.
    return header.size() == 12 && header.starts_with("RIFF") && header.ends_with("WAVE");
}

void song_play(const std::string& path) {
    music_play(path, music_format_of(path));
}

void song_pause() {
    music_pause();
}

void song_resume() {
    music_resume();
}

int music_get_volume() {
    return music_read_volume();
}

void music_set_volume(int volume) {
    music_apply_volume(volume);
}

void sfx_play(int effect, bool loop) {
    if (const std::optional<SoundSlot> slot = sound_load_effect(effect)) sound_play(*slot, loop);
}

void sfx_stop(int effect) {
    if (const std::optional<SoundSlot> slot = sound_slot_of(effect)) sound_stop(*slot);
}

void sfx_pause(int effect) {
    if (const std::optional<SoundSlot> slot = sound_slot_of(effect)) sound_pause(*slot);
}

bool sfx_is_playing(int effect) {
    const std::optional<SoundSlot> slot = sound_slot_of(effect);
    return slot && sound_is_playing(*slot);
}

void sfx_free(int effect) {
    sound_free_effect(effect);
}

void sfx_reset_all() {
    sound_reset();
}

}  // namespace mirabolt
