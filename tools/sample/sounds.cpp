// The sound effects, each a few gliding tones and bursts of hiss that die away.

#include <cmath>
#include <numbers>

#include "sample/art/painting.h"

namespace sample {
namespace {

constexpr int sample_rate = 22050;

enum Timbre { Pure, Reedy, Hiss };

// Times are in milliseconds and pitches in hertz.
struct Tone {
    Timbre timbre;
    int start;
    int length;
    double from;
    double to;
    double loudness = 0.25;
};

// The three sines of Reedy add up to about 1.28 at their peak, and the factor 0.7 brings that down
// to 0.89, within the range of a plain sine. For Hiss, cycles is a place along the noise, so a
// higher pitch runs through it faster.
double wave(Timbre timbre, double cycles) {
    const double angle = 2 * std::numbers::pi * cycles;
    if (timbre == Hiss) return 2 * billow(cycles, 0) - 1;
    if (timbre == Reedy) return 0.7 * (std::sin(angle) + std::sin(2 * angle) / 3 + std::sin(3 * angle) / 3);
    return std::sin(angle);
}

Sound mix(const char* name, const std::vector<Tone>& tones) {
    std::vector<std::int16_t> samples;
    for (const Tone& tone : tones) {
        const std::size_t first = tone.start * sample_rate / 1000;
        const int count = tone.length * sample_rate / 1000;
        // Only ever grows, and fills the new part with silence, so tones may overlap. In Slash the
        // hiss needs 3969 samples and the second tone ends at 882 + 2646 = 3528, so the length
        // stays 3969.
        samples.resize(std::max(samples.size(), first + count));
        double cycles = 0;
        for (int i = 0; i < count; ++i) {
            const double age = 1.0 * i / count;
            // The rise over the first 60 samples, about 2.7 ms, keeps the tone from starting with
            // a click. The square makes it die away quickly: halfway through, 0.25 is left.
            const double envelope = std::min(i / 60.0, 1.0) * (1 - age) * (1 - age);
            // Adding up the cycles sample by sample keeps the wave unbroken while the pitch
            // glides. A steady 880 Hz adds about 0.04 of a cycle each time.
            cycles += std::lerp(tone.from, tone.to, age) / sample_rate;
            // Overlapping tones are summed with no limit, and a sum outside 16 bits would wrap
            // round, so tones that are loud together must stay below 1 in all. Thud has at most
            // 0.55 + 0.25 = 0.8.
            samples[first + i] +=
                static_cast<std::int16_t>(32767 * tone.loudness * envelope * wave(tone.timbre, cycles));
        }
    }
    return {.name = name, .file = wav_file(sample_rate, samples)};
}

}  // namespace

void add_sounds(Game& game) {
    Table<Sound>& sounds = game.sounds;
    sounds[sound::cursor] = mix("Cursor", {{Pure, 0, 50, 880, 880, 0.15}});
    // The second note starts at 50 ms, before the first ends at 80, so the two run together.
    // Accept goes up by a fifth and Cancel comes down by one.
    sounds[sound::accept] = mix("Accept", {{Pure, 0, 80, 784, 784, 0.18}, {Pure, 50, 140, 1175, 1175, 0.18}});
    sounds[sound::cancel] = mix("Cancel", {{Pure, 0, 80, 587, 587, 0.18}, {Pure, 50, 140, 392, 392, 0.18}});
    sounds[sound::coins] = mix("Coins", {{Pure, 0, 120, 2093, 2093, 0.15},
                                         {Pure, 60, 120, 2794, 2794, 0.15},
                                         {Pure, 130, 300, 2349, 2349, 0.15}});
    sounds[sound::slash] = mix("Slash", {{Hiss, 0, 180, 9000, 1500, 0.5}, {Pure, 40, 120, 240, 80}});
    sounds[sound::thud] = mix("Thud", {{Pure, 0, 180, 190, 50, 0.55}, {Hiss, 0, 70, 2000, 500}});
    sounds[sound::fire] = mix("Fire", {{Hiss, 0, 600, 500, 3000, 0.45}, {Hiss, 150, 500, 400, 150, 0.4}});
    sounds[sound::thunder] = mix(
        "Thunder",
        {{Hiss, 0, 150, 11000, 3000, 0.4}, {Reedy, 0, 150, 1800, 200, 0.15}, {Hiss, 80, 650, 700, 90, 0.5}});
    sounds[sound::chime] = mix("Chime", {{Pure, 0, 400, 784, 784, 0.15},
                                         {Pure, 80, 400, 988, 988, 0.15},
                                         {Pure, 160, 400, 1175, 1175, 0.15},
                                         {Pure, 240, 600, 1568, 1568, 0.15}});
    sounds[sound::bubbles] = mix("Bubbles", {{Pure, 0, 110, 300, 900},
                                             {Pure, 90, 110, 420, 1200},
                                             {Pure, 200, 110, 260, 800},
                                             {Pure, 280, 110, 500, 1500}});
    sounds[sound::vanish] = mix("Vanish", {{Hiss, 0, 380, 4000, 300, 0.3}, {Pure, 0, 300, 700, 120, 0.2}});
    sounds[sound::mew] = mix("Mew", {{Reedy, 0, 220, 620, 1100, 0.2}, {Reedy, 90, 420, 900, 560, 0.2}});
    sounds[sound::rumble] = mix("Rumble", {{Hiss, 0, 1500, 260, 90, 0.6}, {Pure, 0, 1200, 62, 40, 0.3}});
}

}  // namespace sample
