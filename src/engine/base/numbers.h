// Clamping, wrapping and rounding, exactly as games expect them.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

namespace mirabolt {

constexpr int int_min = std::numeric_limits<int>::min();
constexpr int int_max = std::numeric_limits<int>::max();

constexpr int min_int(int a, int b) {
    return a < b ? a : b;
}

constexpr int max_int(int a, int b) {
    return a > b ? a : b;
}

// The upper bound wins when low > high: the camera relies on it for maps smaller than the screen.
constexpr int clamp_int(int value, int low, int high) {
    return value > high ? high : value < low ? low : value;
}

constexpr double clamp_real(double value, double low, double high) {
    return value > high ? high : value < low ? low : value;
}

// Both bounds are included.
constexpr bool in_range(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value >= low && value <= high;
}

template <class Container>
constexpr bool is_index_of(const Container& container, std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(container.size());
}

template <class Container>
constexpr int size_of(const Container& container) {
    return static_cast<int>(container.size());
}

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int to_int(Enum value) {
    return static_cast<int>(value);
}

// The nearest int to a wider result.
constexpr int saturate(std::int64_t value) {
    return value > int_max ? int_max : value < int_min ? int_min : static_cast<int>(value);
}

constexpr int saturating_add(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

constexpr int saturating_sub(int a, int b) {
    return saturate(std::int64_t{a} - b);
}

constexpr int saturating_mul(int a, int b) {
    return saturate(std::int64_t{a} * b);
}

// The low 32 bits of a wider result: how script arithmetic overflows.
constexpr int wrap32(std::int64_t value) {
    return static_cast<int>(value);
}

// The low 16 bits, sign-extended: what is left of a value once it has been stored in a file.
constexpr int to_word(int value) {
    return static_cast<std::int16_t>(value);
}

// A 32-bit value from the two words that a file keeps it in.
constexpr int join_words(int low, int high) {
    return (low & 0xFFFF) | high << 16;
}

// Steps a cursor round low..high. It folds once only, so a step longer than the range lands outside it.
constexpr int wrap_int(int value, int low, int high, int step) {
    const std::int64_t sum = std::int64_t{value} + step;
    if (sum > high) return saturate(low + (sum - high - 1));
    if (sum < low) return saturate(high - (low - sum - 1));
    return static_cast<int>(sum);
}

// Division that rounds down, and its remainder in 0..divisor-1. The divisor is positive.
constexpr int floor_div(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

constexpr int floor_mod(int value, int divisor) {
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

constexpr int sign_of(int value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// Halves go to the even neighbour. Both saturate, and give 0 for "not a number".
int round_int(double value);
int floor_int(double value);

}  // namespace mirabolt
