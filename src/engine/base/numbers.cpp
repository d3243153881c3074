/*
 * Rounds a double, then brings it into the range of int.
 */
#include "engine/base/numbers.h"

#include <cmath>

namespace mirabolt {
namespace {

int whole_to_int(double whole) {
    // Casting NaN or an out-of-range double is undefined, so both are handled first.
    return std::isnan(whole) ? 0 : static_cast<int>(clamp_real(whole, int_min, int_max));
}

}  // namespace

int round_int(double value) {
    return whole_to_int(std::nearbyint(value));
}

int floor_int(double value) {
    return whole_to_int(std::floor(value));
}

}  // namespace mirabolt
