/*
 * Turns raw input into eight-byte steps and back, and supplies random steps and awkward numbers to
 * the targets that use them.
 */
#include "harness/steps.h"

#include <algorithm>

namespace mirabolt::fuzz {
namespace {

// The ends of the types, and of the game's tables.
constexpr std::array awkward_words = {
    0,     1,   2,   3,   4,   5,   7,    8,    9,    12,    13,     16,     17,    20,    24,
    31,    32,  33,  40,  41,  50,  99,   100,  101,  127,   128,    160,    199,   200,   255,
    256,   299, 300, 301, 600, 999, 1000, 2047, 2048, 4095,  4096,   16384,  32766, 32767, 32767,
    32767, -1,  -1,  -2,  -3,  -20, -100, -300, -301, -2048, -32767, -32768, -32768};
// Repeats make a value likelier: int_max is 3 of the 18 entries.
constexpr std::array awkward_ints = {32768,      65535,       65536,       1 << 20, 1 << 24, 107374183,
                                     1 << 30,    int_max - 1, int_max,     int_max, int_max, -65536,
                                     -107374183, -(1 << 30),  int_min + 1, int_min, int_min, int_min};

}  // namespace

std::vector<Step> steps_of(ByteView input) {
    // Bytes left over after the last whole step are dropped: 20 bytes make 2 steps. Fewer than 8
    // still make one, so byte_at is then asked for bytes past the end.
    std::vector<Step> steps(std::max<std::size_t>(input.size() / sizeof(Step), 1));
    for (int offset = 0; Step & step : steps) {
        for (std::uint8_t& byte : step) byte = byte_at(input, offset++);
    }
    return steps;
}

Bytes input_of(std::span<const Step> steps) {
    Bytes input;
    for (const Step& step : steps) input.insert(input.end(), step.begin(), step.end());
    return input;
}

Step any_step(Dice& dice) {
    Step step;
    for (std::uint8_t& byte : step) byte = dice.below(256);
    return step;
}

int awkward_word(int index) {
    return awkward_words[index % size_of(awkward_words)];
}

int awkward_int(int index) {
    // Even indexes take words and odd ones ints: 4 gives awkward_words[2] = 2, and 5 gives
    // awkward_ints[2] = 65536.
    return index % 2 == 0 ? awkward_word(index / 2) : awkward_ints[index / 2 % size_of(awkward_ints)];
}

}  // namespace mirabolt::fuzz
