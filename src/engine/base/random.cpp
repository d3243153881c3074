#include "engine/base/random.h"

#include <random>

#include "engine/base/numbers.h"

namespace mirabolt {
namespace {

std::mt19937 generator;

}  // namespace

void seed_random(std::uint32_t seed) {
    generator.seed(seed);
}

double random_fraction() {
    // Not a standard distribution: those differ from one library to the next.
    return static_cast<double>(generator()) * 0x1p-32;
}

int random_below(int count) {
    return floor_int(random_fraction() * count);
}

int spread_random(int base, int percent) {
    const int reach = round_int(static_cast<double>(base) * percent / 100);
    return saturate(std::int64_t{base} - reach + floor_int(random_fraction() * 2 * reach));
}

bool chance_of(int percent) {
    return random_below(100) < percent;
}

}  // namespace mirabolt
