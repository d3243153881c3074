/*
 * Converts a ZUM song to a MIDI file with a single track. The song is checked for its mark, then
 * its bytes are read in order to add up delays, write events and follow loops by moving the read
 * position back. The finished track is put behind the file and track headers, since its length has
 * to be known first.
 */
#include "engine/audio/zum.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/base/file.h"
#include "engine/base/file_system.h"

namespace mirabolt {
namespace {

// Hours of music. Nested loops multiply, so without a limit a few bytes could ask for years of it.
constexpr int most_events = 1'000'000;

// The high four bits of a byte below 0x80; the low four are the channel, so 0x12 is a note on
// channel 2. Value 4 has no case, and its byte is passed over.
enum class Command {
    End = 0x0,
    NoteOn = 0x1,
    NoteOff = 0x2,
    Instrument = 0x3,
    LoopStart = 0x5,
    LoopEnd = 0x6,
    Return = 0x7,
};
constexpr int first_delay_byte = 0x80;
// At 120 beats a minute and 37 ticks to a beat a second has 74 ticks, so one step of 4 ticks lasts
// about 54 ms.
constexpr int ticks_per_delay_step = 4;
constexpr int endless_loop = 255;
constexpr int no_loop = 254;

namespace midi {
constexpr int note_off = 0x80;
constexpr int note_on = 0x90;
constexpr int controller = 0xB0;
constexpr int program_change = 0xC0;
constexpr int loop_point_controller = 111;
constexpr int ticks_per_quarter_note = 37;
constexpr std::uint32_t longest_delta = 0x0FFFFFFF;
constexpr std::initializer_list<int> tempo_120_bpm = {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
constexpr std::initializer_list<int> end_of_track = {0xFF, 0x2F, 0x00};
}  // namespace midi

constexpr std::pair<FmInstrument, int> known_instruments[] = {
    {{33, 49, 79, 128, 242, 114, 82, 115, 0, 0, 6}, 0},
    {{2, 1, 80, 14, 241, 210, 80, 118, 0, 0, 6}, 1},
};

class Converter {
public:
    explicit Converter(ByteView song) : song_(song) {}

    Bytes convert_track() {
        put_event(midi::tempo_120_bpm);
        // Delays and repeated commands count towards the limit too, so nested loops come to an
        // end. The end of track is written even when the limit cuts the song.
        for (int events = 0; events < most_events && position_ < size_of(song_); ++events) {
            if (!convert_event(next_byte())) break;
        }
        put_event(midi::end_of_track);
        return std::move(track_);
    }

private:
    struct Channel {
        int last_note = 0;
        std::optional<int> loop_start;
        std::optional<int> repeats_left;
    };

    int next_byte() { return byte_at(song_, position_++); }

    // Songs count on a jump landing one byte further than one would think.
    int jump_target() const { return position_ + 1; }

    // Delays gather until an event carries them: bytes 0x80 and 0x81 add 4 and 8, so the next
    // event gets 12 ticks. A million delays of 512 ticks would make 512,000,000, more than the
    // four bytes of a MIDI delta can hold, hence the upper bound.
    void put_event(std::initializer_list<int> bytes) {
        midi_put_varlen(track_, std::min(std::exchange(pending_delay_, 0), midi::longest_delta));
        track_.insert(track_.end(), bytes.begin(), bytes.end());
    }

    // False at the end of the song.
    bool convert_event(int byte) {
        if (byte >= first_delay_byte) {
            pending_delay_ += (byte - first_delay_byte + 1) * ticks_per_delay_step;
            return true;
        }
        const int number = byte & 0xF;
        Channel& channel = channels_[number];
        switch (static_cast<Command>(byte >> 4)) {
        case Command::End: return false;
        case Command::NoteOn:
            channel.last_note = next_byte();
            put_event({midi::note_on + number, channel.last_note, 96});
            break;
        case Command::NoteOff: put_event({midi::note_off + number, channel.last_note, 64}); break;
        case Command::Instrument: put_event({midi::program_change + number, read_program()}); break;
        case Command::LoopStart:
            // A loop start at offset 10 leaves the position at 11 and stores 12, so the byte at 11
            // is read the first time and skipped on repeats.
            channel.loop_start = jump_target();
            if (number == 0) put_event({midi::controller, midi::loop_point_controller, 127});
            break;
        case Command::LoopEnd: end_loop(channel, next_byte()); break;
        case Command::Return: position_ = std::exchange(return_point_, {}).value_or(position_); break;
        }
        return true;
    }

    int read_program() {
        FmInstrument registers{};
        for (std::uint8_t& value : registers) value = next_byte();
        return fm_instrument_to_program(registers);
    }

    void end_loop(Channel& channel, int count) {
        if (!channel.loop_start || count == no_loop) return;
        // The flag is shared by all channels, so only the first endless loop reached in the song
        // is taken.
        if (count == endless_loop) {
            // Played twice and no more: the mixer loops the song as a whole.
            if (std::exchange(endless_loop_taken_, true)) return;
            return_point_ = jump_target();
        } else {
            // A count of 2 plays the stretch three times: the end is reached with 2 left, then 1,
            // then 0, which goes on and leaves the counter empty for the loop's next use.
            const int repeats = std::exchange(channel.repeats_left, {}).value_or(count);
            if (repeats == 0) return;
            channel.repeats_left = repeats - 1;
        }
        position_ = *channel.loop_start;
    }

    ByteView song_;
    int position_ = size_of(zum_mark);
    std::array<Channel, 16> channels_;
    std::optional<int> return_point_;
    bool endless_loop_taken_ = false;
    std::uint32_t pending_delay_ = 0;
    Bytes track_;
};

void put_chunk_header(Bytes& midi, std::string_view name, std::size_t length) {
    for (const char c : name) midi.push_back(c);
    midi_put_u32be(midi, length);
}

}  // namespace

std::optional<Bytes> convert_zum(ByteView song) {
    if (!as_text(song).starts_with(zum_mark)) return std::nullopt;
    const Bytes track = Converter(song).convert_track();

    Bytes file;
    put_chunk_header(file, "MThd", 6);
    midi_put_u16be(file, 0);  // format
    midi_put_u16be(file, 1);  // tracks
    midi_put_u16be(file, midi::ticks_per_quarter_note);
    put_chunk_header(file, "MTrk", track.size());
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

void zum_to_midi(const std::string& input, const std::string& output) {
    const std::optional<Bytes> song = read_file(input);
    if (!song) return;
    // An older file of the name never outlives an input that is no song.
    const std::string path = output.empty() ? input + ".mid" : output;
    delete_if_exists(path);
    if (const std::optional<Bytes> midi = convert_zum(*song)) write_file(path, *midi);
}

int fm_instrument_to_program(const FmInstrument& registers) {
    for (const auto& [known, program] : known_instruments) {
        if (known == registers) return program;
    }
    return 0;
}

void midi_put_u32be(Bytes& midi, std::uint32_t value) {
    midi_put_u16be(midi, value >> 16);
    midi_put_u16be(midi, value);
}

void midi_put_u16be(Bytes& midi, std::uint32_t value) {
    midi.push_back(value >> 8 & 0xFF);
    midi.push_back(value & 0xFF);
}

// Seven bits go in a byte, high group first, with the top bit set on all but the last: 200 becomes
// 0x81 0x48. The counting loop shifts in 64 bits because a value of five groups needs a shift by
// 35.
int midi_put_varlen(Bytes& midi, std::uint32_t value) {
    int count = 1;
    while (std::uint64_t{value} >> 7 * count != 0) ++count;
    for (int group = count - 1; group >= 0; --group) {
        midi.push_back((value >> 7 * group & 0x7F) | (group > 0 ? 0x80 : 0));
    }
    return count;
}

}  // namespace mirabolt
