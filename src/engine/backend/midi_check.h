// A look into a MIDI file before the synthesiser is asked to loop it.
#pragma once

#include "engine/base/bytes.h"

namespace mirabolt {

// Whether the file reads to its end and takes some time to play. Told to loop any other, FluidSynth starts
// it over and over without ever returning, and the whole program hangs on the mixer's lock.
bool midi_can_loop(ByteView file);

}  // namespace mirabolt
