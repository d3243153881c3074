/*
 * Keeps current_song in step with the audio engine, so that a request for the song already playing
 * resumes it.
 */
#include "world/songs.h"

#include "engine/audio/audio.h"
#include "gamedata/audio_files.h"

namespace mirabolt {

void play_song(int song) {
    if (song == current_song) {
        song_resume();
        return;
    }
    play_song_file(song);
    current_song = song;
}

void stop_song() {
    // Once the song is forgotten, play_song starts even the same number from its file again.
    current_song.reset();
    song_pause();
}

void play_or_stop_song(std::optional<int> song) {
    if (song && *song >= 0) {
        play_song(*song);
    } else {
        stop_song();
    }
}

void menu_sound(std::optional<int> effect) {
    if (!effect) return;
    sfx_stop(*effect);
    sfx_play(*effect);
}

void menu_sound(Gen sound) {
    menu_sound(gen_reference(sound));
}

std::optional<int> sfx_from_slot(int number) {
    if (!sound_slot_mode) return number;
    return is_index_of(sound_slots, number) ? sound_slots[number] : 0;
}

}  // namespace mirabolt
