// A small sound file can decode to any size: hours of silence, or one sample a second to be resampled.
// Rather than vet each format, the decoders are told that memory has run out, and give up on the file.
#pragma once

namespace mirabolt {

// From here on SDL gets no huge block on any thread but this one. Call it before the audio thread starts.
void ration_sdl_memory();

// For its life, all that SDL allocates on this thread comes out of one ration, ample for any real effect.
class MemoryRation {
public:
    MemoryRation();
    ~MemoryRation();
    MemoryRation(const MemoryRation&) = delete;
    MemoryRation& operator=(const MemoryRation&) = delete;
};

}  // namespace mirabolt
