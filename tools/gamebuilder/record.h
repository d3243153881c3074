// The bytes of one record while it is being written.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "gamebuilder/basics.h"

namespace gamebuilder {

// Starts as zeros. Writing outside it, or a text too long for its field, throws.
class Record {
public:
    explicit Record(int size) : bytes_(size) {}

    void byte_at(int offset, int value);
    void word_at(int offset, int value);
    void text_at(int offset, std::string_view text, int longest);

    // These count in 16-bit words.
    void word(int index, int value) { word_at(2 * index, value); }
    void words(int first, std::initializer_list<int> values);
    // Sets bits counted from the start of a word: those of the mask, or `first_bit` plus each number.
    void bits(int first_word, std::uint64_t mask);
    void bits(int first_word, int first_bit, const std::vector<int>& numbers);
    // A length word, then the characters two to a word, or one to a word after `gap` unused words.
    void packed_text(int first, std::string_view text, int longest);
    void wide_text(int first, std::string_view text, int longest, int gap = 0);

    Bytes finish(const RawWords& raw = {});

private:
    Bytes bytes_;
};

template <class Enum>
constexpr int number(Enum value) {
    return static_cast<int>(value);
}

Bytes word_bytes(const std::vector<int>& words);
Bytes text_bytes(std::string_view text);
void append(Bytes& bytes, const Bytes& more);

// Puts the 7-byte header of an array dump before the bytes.
Bytes array_dump(const Bytes& bytes);

// Throws unless the count fits.
void require_at_most(std::size_t count, int most, std::string_view what);

// The records one after another, then default ones up to `count`.
template <class T>
Bytes encode_all(const Table<T>& records, int count = 0) {
    Bytes bytes;
    for (const T& record : records) append(bytes, encode(record));
    if (records.size() < count) {
        const Bytes blank = encode(T{});
        for (int i = records.size(); i < count; ++i) append(bytes, blank);
    }
    return bytes;
}

}  // namespace gamebuilder
