// Arrays and bit sets whose entries have names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/numbers.h"

namespace mirabolt {

// An array indexed by an enum. A number from outside enters through `find`.
template <class Enum, class Value, std::size_t Size>
struct EnumArray {
    std::array<Value, Size> values{};

    constexpr Value& operator[](Enum index) { return values[static_cast<std::size_t>(index)]; }
    constexpr const Value& operator[](Enum index) const { return values[static_cast<std::size_t>(index)]; }

    // Null when the number names no entry.
    constexpr Value* find(int index) { return is_index_of(values, index) ? &values[index] : nullptr; }
    constexpr const Value* find(int index) const {
        return is_index_of(values, index) ? &values[index] : nullptr;
    }

    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    static constexpr std::size_t size() { return Size; }

    bool operator==(const EnumArray&) const = default;
};

// Up to 32 flags; the enum's values are bit numbers. Bits without a name are kept.
template <class Enum>
struct Flags {
    std::uint32_t bits = 0;

    constexpr bool has(Enum flag) const { return (bits & mask_of(flag)) != 0; }
    constexpr void set(Enum flag, bool on = true) {
        bits = on ? bits | mask_of(flag) : bits & ~mask_of(flag);
    }
    constexpr void clear(Enum flag) { set(flag, false); }
    constexpr bool any() const { return bits != 0; }

    bool operator==(const Flags&) const = default;

private:
    static constexpr std::uint32_t mask_of(Enum flag) { return 1U << static_cast<unsigned>(flag); }
};

}  // namespace mirabolt
