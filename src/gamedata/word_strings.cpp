/*
 * Moves texts, bytes and bits between strings and the integer elements of a record. Readers take
 * their length from stored_length and writers cut their text with cut_to. Both then reach the
 * array through element_at and put_element, so the bounds check for single elements lives in one
 * place.
 */
#include "gamedata/word_strings.h"

#include <algorithm>

#include "engine/base/debug_log.h"

namespace mirabolt {
namespace {

int element_at(WordView array, std::int64_t index) {
    return is_index_of(array, index) ? array[index] : 0;
}

void put_element(WordSpan array, std::int64_t index, int value) {
    if (is_index_of(array, index)) array[index] = value;
}

// Bounded on both sides: with a maximum of 20, a stored 300 counts as 20 and a stored -1 as 0.
int stored_length(WordView array, int start, int maximum) {
    return max_int(min_int(element_at(array, start), maximum), 0);
}

// With two characters to an element, character 3 is in element first + 1, shifted down by 8. The
// cast keeps the low eight bits, so higher characters need no mask.
std::string unpack_characters(WordView array, std::int64_t first, int length, int per_element) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += static_cast<char>(element_at(array, first + i / per_element) >> 8 * (i % per_element));
    }
    return text;
}

// A negative maximum has to become 0 first, because substr would read it as a huge count and keep
// the whole text.
ByteView cut_to(std::string_view text, int maximum) {
    return as_bytes(text.substr(0, max_int(maximum, 0)));
}

}  // namespace

std::string read_word_string(WordView array, int start, int maximum) {
    return unpack_characters(array, std::int64_t{start} + 1, stored_length(array, start, maximum), 2);
}

void write_word_string(std::string_view text, WordSpan array, int start, int maximum) {
    const ByteView characters = cut_to(text, maximum);
    put_element(array, start, size_of(characters));
    // Runs to the maximum and not to the end of the text, so nothing of a longer earlier text
    // remains. A maximum of 5 writes three elements.
    for (std::int64_t i = 0; 2 * i < maximum; ++i) {
        put_element(array, start + 1 + i, word_at(characters, 2 * i));
    }
}

std::string read_char_word_string(WordView array, int start, int maximum, int gap) {
    std::string text;
    for (std::int64_t i = 1; i <= stored_length(array, start, maximum); ++i) {
        // With start 10 and gap 1, the length is in element 10 and the first character in element
        // 12.
        const int element = element_at(array, i + start + gap);
        if (in_range(element, 0, 255)) text += static_cast<char>(element);
    }
    return text;
}

void write_char_word_string(std::string_view text, WordSpan array, int start, int maximum, int gap) {
    const ByteView characters = cut_to(text, maximum);
    put_element(array, start, size_of(characters));
    for (std::int64_t i = 1; i <= maximum; ++i) {
        put_element(array, i + start + gap, byte_at(characters, i - 1));
    }
}

std::string read_packed_string(WordView array, int start) {
    constexpr int per_element = 4;
    const std::int64_t first = std::int64_t{start} + 1;
    // An array of 10 elements read from 0 has room for 9 * 4 = 36 characters. A start past the end
    // makes this negative, which stored_length turns into 0.
    const int room = saturate((size_of(array) - first) * per_element);
    return unpack_characters(array, first, stored_length(array, start, room), per_element);
}

std::string read_record_name(int record, const std::string& file, int record_bytes, int start, int maximum,
                             int gap) {
    if (record < 0 || record_bytes <= 0) return {};
    // Multiplied in 64 bits, as the offset of a late record in a large file may not fit an int.
    const Bytes bytes = read_file_range(file, std::int64_t{record} * record_bytes, record_bytes);
    return read_char_word_string(words_from_bytes(bytes), start, maximum, gap);
}

bool test_bit(WordView array, int bit, int word) {
    return readbit(array, word, bit);
}

// Takes the word before the bit, the reverse of test_bit. Both are ints, so the compiler won't
// notice a swap.
bool test_bit_at(WordView array, int word, int bit) {
    return readbit(array, word, bit);
}

void set_packed_byte(WordSpan array, int n, int value) {
    // A value of 300 logs 256 as discarded and stores 44.
    if (!in_range(value, 0, 255)) {
        debug("Warning: {} is not an 8-bit number. Discarding bits: {}", value, value & ~0xFF);
    }
    // Byte 5 is the upper half of element 2. Flooring sends byte -1 to element -1, which
    // put_element ignores; plain division would hit element 0.
    const int index = floor_div(n, 2);
    const int shift = 8 * floor_mod(n, 2);
    put_element(array, index,
                to_word((element_at(array, index) & ~(0xFF << shift)) | (value & 0xFF) << shift));
}

// The mask also removes the sign bits that the shift brings in: an element of -1 gives 255 for
// either byte.
int get_packed_byte(WordView array, int n) {
    return element_at(array, floor_div(n, 2)) >> 8 * floor_mod(n, 2) & 0xFF;
}

void fill_int_array(WordSpan array, int last, int value) {
    // A last of 4 fills five elements, and one below -1 fills none. The saturating sum keeps the
    // largest int from wrapping round.
    const int count = last == -1 ? size_of(array) : clamp_int(saturating_add(last, 1), 0, size_of(array));
    std::ranges::fill(array.first(count), value);
}

}  // namespace mirabolt
