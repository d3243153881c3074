// The random generator that the whole game shares. Equal seeds give equal sequences everywhere.
#pragma once

#include <cstdint>

namespace mirabolt {

void seed_random(std::uint32_t seed);

// Uniform in [0, 1). Every routine here takes exactly one draw.
double random_fraction();

// floor(random_fraction() * count): 0..count-1, and 0 for a count of 0.
int random_below(int count);

// True that many times in a hundred.
bool chance_of(int percent);

// `base`, give or take `percent` of it: (100, 10) gives 90..109.
int spread_random(int base, int percent);

}  // namespace mirabolt
