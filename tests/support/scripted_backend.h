// The back end that tests, fuzzers and benchmarks run on: a clock that only sleeping advances, devices
// that the test works, and a record of what was shown and played.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/gfx.h"
#include "engine/backend/mixer.h"

namespace mirabolt {

// Thrown instead of letting a loop run for ever.
struct FrameLimitReached : std::runtime_error {
    FrameLimitReached() : std::runtime_error("the frame limit was reached") {}
};

struct ScriptedBackend {
    // Worked by the test.
    KeysDown keys;
    MouseReading mouse;
    std::array<std::optional<JoystickReading>, 2> joysticks;
    bool close_requested = false;
    // A loop that looks for the quit request this often without sleeping finds that the window was closed.
    std::optional<int> patience;
    bool has_sound_device = true;
    std::uint32_t seed = 1;

    // A frame ends when the program, having read the keys, goes to sleep. A fade is part of its frame.
    std::function<void()> on_frame_end;
    int frame_limit = 20000;
    int frames = 0;

    // Left by the program.
    std::int64_t now_ms = 0;
    PagePixels picture{};
    Palette palette{};
    int pages_shown = 0;
    int palettes_pushed = 0;
    std::string title;
    bool windowed = true;
    std::string text_window;
    std::vector<std::string> songs;   // file names, in the order started
    std::vector<std::string> sounds;  // likewise
    bool music_playing = false;
    int music_volume = mixer_max_volume;

    // An effect that does not loop ends at the next sleep.
    struct Channel {
        const MixerChunk* chunk = nullptr;  // null when silent
        bool loop = false;
        bool paused = false;
    };
    std::array<Channel, mixer_channels> channels;

    void press(Key key) { keys.set(static_cast<std::size_t>(key)); }
    void release(Key key) { keys.reset(static_cast<std::size_t>(key)); }

    // One pass of the input thread. It also runs at every sleep.
    void poll();

    // Back to the state above, with no thread polling.
    void reset();
};

extern ScriptedBackend backend;

}  // namespace mirabolt
