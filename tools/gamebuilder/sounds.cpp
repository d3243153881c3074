/*
 * Builds MIDI and WAV files in memory, and the records that hold their names. For MIDI,
 * midi_events lists events at absolute times and sorts them, then midi_file writes each as a delay
 * since the one before. WAV files are nested chunks made by riff_chunk. Songs and sounds without a
 * file get a generated one from file_of.
 */
#include "gamebuilder/sounds.h"

#include <algorithm>
#include <string_view>

#include "gamebuilder/record.h"

namespace gamebuilder {
namespace {

// The time is in ticks from the start of the song. The bytes are ints of which the low eight bits
// are kept when the track is written, so they need no masking.
struct MidiEvent {
    int time;
    std::vector<int> bytes;
};

void append_big_endian(Bytes& bytes, std::size_t value, int size) {
    while (size-- > 0) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * size));
}

// Seven bits to a byte; all but the last have their top bit set.
void append_delay(Bytes& bytes, int delay) {
    // Leading zero groups are skipped: 200 becomes 81 48, and 0 a single 00. Delays must be from 0
    // to below 2^28, which four groups of seven bits can hold.
    for (int shift = 21; shift > 0; shift -= 7) {
        if (delay >> shift != 0) bytes.push_back(static_cast<std::uint8_t>(delay >> shift | 0x80));
    }
    bytes.push_back(delay & 0x7F);
}

std::vector<MidiEvent> midi_events(int beats_per_minute, const std::vector<Voice>& voices) {
    // 120 beats per minute give 500000, written as 07 A1 20. The three bytes suffice from 4 beats
    // per minute up.
    const int beat_us = 60'000'000 / beats_per_minute;
    std::vector<MidiEvent> events = {{0, {0xFF, 0x51, 3, beat_us >> 16, beat_us >> 8, beat_us}}};
    // The channel is the low four bits of a status byte.
    require_at_most(voices.size(), 16, "voices");
    // Ends are listed before starts, so that a note may follow one of the same pitch.
    for (int channel = 0; const Voice& voice : voices) {
        events.push_back({0, {0xC0 + channel, voice.instrument}});
        for (const Note& note : voice.notes) {
            events.push_back({note.start + note.length, {0x80 + channel, note.pitch, 0}});
        }
        for (const Note& note : voice.notes) {
            events.push_back({note.start, {0x90 + channel, note.pitch, note.loudness}});
        }
        ++channel;
    }
    // Must be stable: events at the same time keep their listed order, with the tempo first, an
    // instrument before its notes and ends before starts.
    std::ranges::stable_sort(events, {}, &MidiEvent::time);
    // Added after the sort, so that the end of the track stays last.
    events.push_back({events.back().time, {0xFF, 0x2F, 0}});
    return events;
}

// The size counts the contents without the eight bytes before them. No padding is added, so
// contents should have an even length, as they do here.
Bytes riff_chunk(std::string_view kind, const Bytes& contents) {
    const int size = static_cast<int>(contents.size());
    Bytes bytes = text_bytes(kind);
    append(bytes, word_bytes({size, size >> 16}));
    append(bytes, contents);
    return bytes;
}

Bytes name_record(int size, std::string_view name) {
    Record record(size);
    record.packed_text(0, name, 30);
    return record.finish();
}

}  // namespace

Bytes midi_file(int beats_per_minute, const std::vector<Voice>& voices) {
    Bytes track;
    int now = 0;
    for (const MidiEvent& event : midi_events(beats_per_minute, voices)) {
        append_delay(track, event.time - now);
        track.insert(track.end(), event.bytes.begin(), event.bytes.end());
        now = event.time;
    }

    Bytes bytes = text_bytes("MThd");
    append_big_endian(bytes, 6, 4);
    // Format 0, one track and the ticks per beat: the six bytes announced before.
    for (const int word : {0, 1, ticks_per_beat}) append_big_endian(bytes, word, 2);
    append(bytes, text_bytes("MTrk"));
    append_big_endian(bytes, track.size(), 4);
    append(bytes, track);
    return bytes;
}

Bytes wav_file(int samples_per_second, const std::vector<std::int16_t>& samples) {
    const int rate = samples_per_second;
    Bytes contents = text_bytes("WAVE");
    // Format 1 (PCM), one channel, the sample rate, bytes per second, two bytes per sample and 16
    // bits. The two rates are 32-bit values, given in halves.
    append(contents,
           riff_chunk("fmt ", word_bytes({1, 1, rate, rate >> 16, 2 * rate, 2 * rate >> 16, 2, 16})));
    append(contents, riff_chunk("data", word_bytes({samples.begin(), samples.end()})));
    return riff_chunk("RIFF", contents);
}

Bytes encode(const Song& song) {
    return name_record(32, song.name);
}

Bytes encode(const Sound& sound) {
    return name_record(34, sound.name);
}

Bytes file_of(const Song& song) {
    // One note of one beat, which lasts half a second at 120 beats per minute.
    return song.file.empty() ? midi_file(120, {{.notes = {{.length = ticks_per_beat}}}}) : song.file;
}

Bytes file_of(const Sound& sound) {
    if (!sound.file.empty()) return sound.file;
    std::vector<std::int16_t> beep(800);
    // The sign flips every 8 samples, so a cycle has 16: a square wave of 500 Hz that lasts a
    // tenth of a second.
    for (std::size_t i = 0; i < beep.size(); ++i) beep[i] = i / 8 % 2 == 0 ? 4000 : -4000;
    return wav_file(8000, beep);
}

}  // namespace gamebuilder
