// Where raw bytes would get nowhere, an input is a list of steps: edits to a sound file, or commands. The
// fuzzer then adds, drops and changes whole steps.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "engine/base/bytes.h"

namespace mirabolt::fuzz {

// Every eight bytes are a step with some meaning.
using Step = std::array<std::uint8_t, 8>;

class Dice {
public:
    explicit Dice(std::uint32_t seed) : random_(seed) {}

    int below(int count) { return static_cast<int>(random_() % count); }

private:
    std::mt19937 random_;
};

// The first step of an input says how the game is played; there always is one.
std::vector<Step> steps_of(ByteView input);
Bytes input_of(std::span<const Step> steps);

Step any_step(Dice& dice);

// A target whose input is steps defines this: a step that is worth trying.
Step likely_step(Dice& dice);

// A number that code tends to trip over, as wide as a word or as an int. Any index will do.
int awkward_word(int index);
int awkward_int(int index);

}  // namespace mirabolt::fuzz
