// ZUM songs, event streams written for FM synthesis, are played by turning them into MIDI files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace mirabolt {

constexpr std::string_view zum_mark = "CBMF";

// Nothing when the bytes are no ZUM song. Loops are unrolled; a song that would unroll without end is cut.
std::optional<Bytes> convert_zum(ByteView song);

// An empty output name means the input's with ".mid" added.
void zum_to_midi(const std::string& input, const std::string& output);

// The General MIDI program for a set of FM registers; 0 for one that is not known.
using FmInstrument = std::array<std::uint8_t, 11>;
int fm_instrument_to_program(const FmInstrument& registers);

void midi_put_u32be(Bytes& midi, std::uint32_t value);
void midi_put_u16be(Bytes& midi, std::uint32_t value);
// Gives the number of bytes written.
int midi_put_varlen(Bytes& midi, std::uint32_t value);

}  // namespace mirabolt
