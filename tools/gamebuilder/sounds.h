// Songs and sound effects. One left without a file of its own is a short beep.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamebuilder/basics.h"

namespace gamebuilder {

// Times count `ticks_per_beat` to the beat.
struct Note {
    int start = 0;
    int length = 0;
    int pitch = 60;
    int loudness = 90;
};
constexpr int ticks_per_beat = 48;

struct Voice {
    int instrument = 0;
    std::vector<Note> notes;
};

// Voice n plays on channel n. The song lasts until its last note ends.
Bytes midi_file(int beats_per_minute, const std::vector<Voice>& voices);

// One channel.
Bytes wav_file(int samples_per_second, const std::vector<std::int16_t>& samples);

struct Song {
    std::string name;
    Bytes file;
    std::string extension = "mid";
};

struct Sound {
    std::string name;
    Bytes file;
    std::string extension = "wav";
};

// The records that hold the names.
Bytes encode(const Song& song);
Bytes encode(const Sound& sound);

Bytes file_of(const Song& song);
Bytes file_of(const Sound& sound);

}  // namespace gamebuilder
