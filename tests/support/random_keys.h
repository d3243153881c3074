// A player who presses keys at random, the same ones for the same seed.
#pragma once

#include <cstdint>
#include <random>

namespace mirabolt {

class RandomKeys {
public:
    // Each style mixes in the keys of those before it.
    enum class Style {
        Eager,     // arrows and the use key: gets through battles and conversations
        Curious,   // the menu keys too
        Reckless,  // the debug keys too, and any other key or pair of keys
    };
    static constexpr int style_count = 3;

    RandomKeys(std::uint32_t seed, Style style) : random_(seed), style_(style) {}

    // Works the scripted back end's keys and mouse for the coming frame.
    void play_frame();

private:
    int below(int count) { return static_cast<int>(random_() % count); }
    void press_next();

    std::mt19937 random_;
    Style style_;
    int frames_to_hold_ = 0;
};

}  // namespace mirabolt
