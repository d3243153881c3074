// The input is a ZUM song, which is turned into a MIDI file.

#include "engine/audio/zum.h"

#include "gamebuilder/record.h"
#include "harness/scratch.h"
#include "harness/target.h"

namespace mirabolt::fuzz {

// A song that cannot be converted is a valid outcome and ends the run; the checks are for songs
// that were accepted.
void try_input(ByteView input) {
    constexpr int largest_midi_file = 8 << 20;
    // A MIDI header chunk takes 14 bytes and the track's tag 4, so the track's four length bytes
    // start at 18 and its events at 22.
    constexpr int track_length_offset = 18;
    constexpr int track_offset = 22;

    const std::optional<Bytes> midi = convert_zum(input);
    if (!midi) return;
    require(size_of(*midi) <= largest_midi_file, "the MIDI file is huge");
    // The length is big-endian: bytes 0, 0, 1, 44 make 300, and the whole file must then be 322
    // bytes.
    int track_length = 0;
    for (int offset = track_length_offset; offset < track_offset; ++offset) {
        track_length = track_length << 8 | byte_at(*midi, offset);
    }
    require(track_offset + track_length == size_of(*midi), "the track's length is wrong");
}

std::vector<Bytes> seeds() {
    const auto song = [](const Bytes& events) {
        Bytes bytes = gamebuilder::text_bytes("CBMF");
        gamebuilder::append(bytes, events);
        return bytes;
    };
    return {
        song({0x30, 33, 49, 79, 128, 242, 114, 82, 115, 0, 0, 6, 0x10, 60, 0x87, 0x20, 0x00}),
        song({0x50, 0x80, 0x51, 0x80, 0x11, 64, 0xFF, 0x21, 0x61, 3, 0x70, 0x61, 254, 0x60, 255}),
    };
}

}  // namespace mirabolt::fuzz
