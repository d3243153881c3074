// Takes the place of the fuzzer's own mutations in the targets whose input is steps.

#include <algorithm>

#include "harness/steps.h"

namespace mirabolt::fuzz {
namespace {

void mutate(std::vector<Step>& steps, Dice& dice) {
    const auto any_place = [&] { return steps.begin() + 1 + dice.below(size_of(steps)); };
    const int chosen = dice.below(size_of(steps));
    const int byte = dice.below(sizeof(Step));
    switch (dice.below(8)) {
    case 0: steps.front()[byte] = dice.below(256); break;
    case 1: steps[chosen][byte] = likely_step(dice)[byte]; break;
    case 2: steps[chosen] = likely_step(dice); break;
    case 3: steps.insert(any_place(), Step(steps[chosen])); break;
    case 4:
    case 5:
        if (chosen > 0) steps.erase(steps.begin() + chosen);
        break;
    default: steps.insert(any_place(), likely_step(dice));
    }
}

std::size_t store(std::span<const Step> steps, ByteSpan room) {
    const Bytes input = input_of(steps.first(std::min(steps.size(), room.size() / sizeof(Step))));
    std::ranges::copy(input, room.begin());
    return input.size();
}

}  // namespace

// Playing an input takes long, so each try changes much.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    Dice dice(seed);
    std::vector<Step> steps = steps_of({data, size});
    for (int count = 1 + dice.below(4 + size_of(steps) / 2); count > 0; --count) mutate(steps, dice);
    return store(steps, {data, room});
}

}  // namespace mirabolt::fuzz
