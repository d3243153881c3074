/*
 * Owns the audio device and the single song playing on it, with all state in one struct. Opening
 * comes first, and playing does nothing until it has succeeded. A ZUM song is converted to a
 * temporary MIDI file before the mixer gets it. Volume calls act on one of two stored volumes,
 * chosen by a flag that playing and halting set. Closing sets a final mixer volume, deletes the
 * listed conversions and resets the state.
 */
#include "engine/audio/music.h"

#include <optional>
#include <vector>

#include "engine/audio/sound_slots.h"
#include "engine/audio/zum.h"
#include "engine/backend/mixer.h"
#include "engine/base/debug_log.h"
#include "engine/base/file_system.h"
#include "engine/base/numbers.h"
#include "engine/base/paths.h"
#include "engine/base/run_folders.h"
#include "engine/base/text.h"

namespace mirabolt {
namespace {

constexpr int mixer_units_per_step = 8;
constexpr int first_midi_volume = 8;

enum class Device { Closed, Open, Failed };

struct Music {
    Device device = Device::Closed;
    bool song_loaded = false;
    bool song_is_other = false;
    int midi_volume = 0;                  // 0..15
    int other_volume = mixer_max_volume;  // in the mixer's units
    // What the mixer had before the first song's volume was set; kept until closing.
    std::optional<int> saved_music_volume;
    std::vector<std::string> converted_songs;
} music;

// Steps 0 to 15 become 0 to 128 units: 0 stays 0, 1 gives 16 and 15 gives 128. The saturating
// steps keep a huge volume from overflowing.
int mixer_volume_of(int volume) {
    return volume == 0 ? 0 : saturating_mul(saturating_add(volume, 1), mixer_units_per_step);
}

// A few bytes of ZUM can unroll into megabytes, so the oldest conversions make way for new ones.
void keep_converted_song(const std::string& midi_path) {
    constexpr int most_converted_songs = 32;
    music.converted_songs.push_back(midi_path);
    if (size_of(music.converted_songs) <= most_converted_songs) return;
    delete_if_exists(music.converted_songs.front());
    music.converted_songs.erase(music.converted_songs.begin());
}

// The low 12 bits of the length are part of the name, so a song changed to another length is
// usually converted afresh; 5000 bytes give 388, but so do 9096. A file already there is used as
// it is and does not join the list to delete.
std::string midi_file_for(const std::string& zum_path) {
    std::string midi_path =
        fmt::format("{}{}-{:x}.bmd", temp_folder, path_filename(zum_path), file_length(zum_path) & 0xFFF);
    if (!file_exists(midi_path)) {
        zum_to_midi(zum_path, midi_path);
        keep_converted_song(midi_path);
    }
    return midi_path;
}

}  // namespace

void music_open() {
    if (music.device != Device::Closed) return;
    if (!mixer_open(sound_channel_finished)) {
        debug("Can't open audio");
        music.device = Device::Failed;
        return;
    }
    music.midi_volume = first_midi_volume;
    music.device = Device::Open;
}

void music_close() {
    if (audio_is_open()) {
        // With no volume saved, or a saved 0, half the mixer's maximum is set. This has to precede
        // closing the mixer.
        const int saved = music.saved_music_volume.value_or(0);
        mixer_set_music_volume(saved > 0 ? saved : mixer_max_volume / 2);
        mixer_close();
    }
    for (const std::string& path : music.converted_songs) delete_if_exists(path);
    music = {};
}

bool audio_is_open() {
    return music.device == Device::Open;
}

void music_play(const std::string& path, MusicFormat format) {
    if (!audio_is_open()) return;
    std::string file(trim_trailing_blanks(path));
    if (format == MusicFormat::Zum) {
        file = midi_file_for(file);
        format = MusicFormat::Midi;
    }

    // The mixer would guess a format from the file's contents.
    if (format == MusicFormat::None) mixer_halt_music();
    music.song_loaded = format != MusicFormat::None && mixer_play_music(file);
    if (!music.song_loaded) {
        debug("Could not load song {}", file);
        return;
    }
    if (!music.saved_music_volume) music.saved_music_volume = mixer_music_volume();

    // A muted MIDI volume mutes every new song, whatever its format.
    music.song_is_other = format != MusicFormat::Midi;
    const bool use_other = music.song_is_other && music.midi_volume != 0;
    mixer_set_music_volume(use_other ? music.other_volume : mixer_volume_of(music.midi_volume));
}

void music_pause() {
    music_halt();
}

void music_halt() {
    if (!music.song_loaded) return;
    mixer_halt_music();
    // The song still counts as loaded, but volume calls now mean the MIDI volume.
    music.song_is_other = false;
}

void music_resume() {
    if (music.song_loaded) mixer_resume_music();
}

void music_apply_volume(int volume) {
    if (music.song_is_other) {
        music.other_volume = mixer_volume_of(volume);
    } else {
        music.midi_volume = volume;
    }
    if (audio_is_open()) mixer_set_music_volume(mixer_volume_of(volume));
}

int music_read_volume() {
    return music.song_is_other ? music.other_volume / mixer_units_per_step : music.midi_volume;
}

}  // namespace mirabolt
