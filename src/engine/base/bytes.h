// Runs of bytes, and the little-endian numbers that all the game's files are made of.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/numbers.h"

namespace mirabolt {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;

inline ByteView as_bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view as_text(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Bytes outside the run read as 0 and are not written, so a short file is safe to take apart.
constexpr int byte_at(ByteView bytes, std::int64_t offset) {
    return is_index_of(bytes, offset) ? bytes[offset] : 0;
}

constexpr int unsigned_word_at(ByteView bytes, std::int64_t offset) {
    return byte_at(bytes, offset) | byte_at(bytes, offset + 1) << 8;
}

constexpr int word_at(ByteView bytes, std::int64_t offset) {
    return to_word(unsigned_word_at(bytes, offset));
}

constexpr int dword_at(ByteView bytes, std::int64_t offset) {
    return unsigned_word_at(bytes, offset) | unsigned_word_at(bytes, offset + 2) << 16;
}

constexpr void put_byte(ByteSpan bytes, std::int64_t offset, int value) {
    if (is_index_of(bytes, offset)) bytes[offset] = static_cast<std::uint8_t>(value);
}

constexpr void put_word(ByteSpan bytes, std::int64_t offset, int value) {
    put_byte(bytes, offset, value);
    put_byte(bytes, offset + 1, value >> 8);
}

constexpr void put_dword(ByteSpan bytes, std::int64_t offset, int value) {
    put_word(bytes, offset, value);
    put_word(bytes, offset + 2, value >> 16);
}

}  // namespace mirabolt
