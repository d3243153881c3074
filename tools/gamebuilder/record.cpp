/*
 * Fills a zeroed byte buffer of fixed size, low byte first. Word, text and list writers come down
 * to byte_at, which checks the bounds; the mask writer makes the same check itself. A caller
 * writes its fields and then calls finish once, which gives the buffer away. The free functions
 * build loose byte strings, some of them through a Record.
 */
#include "gamebuilder/record.h"

#include <stdexcept>
#include <string>

namespace gamebuilder {

void Record::byte_at(int offset, int value) {
    bytes_.at(offset) = static_cast<std::uint8_t>(value);
}

// Keeps the low 16 bits: 0x1234 is stored as 34 12, and -1 as FF FF.
void Record::word_at(int offset, int value) {
    byte_at(offset, value);
    byte_at(offset + 1, value >> 8);
}

void Record::text_at(int offset, std::string_view text, int longest) {
    require_at_most(text.size(), longest, text);
    for (const char character : text) byte_at(offset++, character);
}

void Record::words(int first, std::initializer_list<int> values) {
    for (const int value : values) word(first++, value);
}

// Merges with bits already set. It stops once the rest of the mask is zero, so the mask's upper
// zero bytes may lie past the end without a throw.
void Record::bits(int first_word, std::uint64_t mask) {
    for (int offset = 2 * first_word; mask != 0; ++offset, mask >>= 8) bytes_.at(offset) |= mask & 0xFF;
}

void Record::bits(int first_word, int first_bit, const std::vector<int>& numbers) {
    for (const int listed : numbers) {
        // From word 3 with `first_bit` 1, number 20 is bit 21: word 4, bit 5.
        const int bit = first_bit + listed;
        bits(first_word + bit / 16, std::uint64_t{1} << bit % 16);
    }
}

void Record::packed_text(int first, std::string_view text, int longest) {
    word(first, static_cast<int>(text.size()));
    text_at(2 * first + 2, text, longest);
}

void Record::wide_text(int first, std::string_view text, int longest, int gap) {
    require_at_most(text.size(), longest, text);
    word(first, static_cast<int>(text.size()));
    int index = first + 1 + gap;
    // Read as unsigned, so that a character above 127 leaves the high byte zero.
    for (const unsigned char character : text) word(index++, character);
}

Bytes Record::finish(const RawWords& raw) {
    // Raw words go last and so win over fields written before.
    for (const auto& [index, value] : raw) word(index, value);
    return std::move(bytes_);
}

Bytes word_bytes(const std::vector<int>& words) {
    Record record(2 * static_cast<int>(words.size()));
    int index = 0;
    for (const int word : words) record.word(index++, word);
    return record.finish();
}

Bytes text_bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

void append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

Bytes array_dump(const Bytes& bytes) {
    Record header(7);
    header.byte_at(0, 0xFD);
    header.word_at(1, 0x9999);
    header.word_at(5, static_cast<int>(bytes.size()));
    Bytes dump = header.finish();
    append(dump, bytes);
    return dump;
}

// The limit must not be negative: the cast would turn it into a huge one.
void require_at_most(std::size_t count, int most, std::string_view what) {
    if (count <= static_cast<std::size_t>(most)) return;
    throw std::length_error(std::string(what) + ": " + std::to_string(count) + " where " +
                            std::to_string(most) + " fit");
}

}  // namespace gamebuilder
