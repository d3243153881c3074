/*
 * Moves game data between files and arrays of ints that each stand for a 16-bit word. Reads go
 * mostly through `read_at` and `copy_words`, writes through `bytes_from_words` and `padded_bytes`,
 * which cut or zero-fill where file and array differ in size. Record numbers count from 0 in whole
 * records, while single values use positions from 1; -1 leaves the file where it stands in both.
 * Consecutive calls can therefore walk through a file without seeking.
 */
#include "engine/base/records.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "engine/base/ending.h"

namespace mirabolt {
namespace {

// The marker is byte 0 of the header, the segment word fills bytes 1 and 2, and the length word
// bytes 5 and 6. Bytes 3 and 4 stay zero.
constexpr int dump_marker = 0xFD;
constexpr int dump_segment = 0x9999;
constexpr int dump_segment_offset = 1;
constexpr int dump_length_offset = 5;

// Rounding down lets a negative bit step back: word 2 with bit -1 is bit 15 of element 1, and word
// 2 with bit 35 is bit 3 of element 4.
std::int64_t element_of_bit(int word, int bit) {
    return std::int64_t{word} + floor_div(bit, bits_per_word);
}

void copy_words(ByteView bytes, WordSpan array) {
    // Elements beyond the bytes given keep their values, and an odd last byte is ignored.
    const std::size_t count = std::min(array.size(), bytes.size() / 2);
    for (std::size_t i = 0; i < count; ++i) array[i] = to_word(bytes[2 * i] | bytes[2 * i + 1] << 8);
}

// Exactly `length` bytes, with zeros where the array runs out.
Bytes padded_bytes(WordView array, std::size_t length) {
    // An odd length needs one word more, which the resize then trims: 3 bytes come from two words.
    // The same call adds the zeros when the array is short.
    Bytes bytes = bytes_from_words(array.first(std::min(array.size(), (length + 1) / 2)));
    bytes.resize(length);
    return bytes;
}

bool seek_record(File& file, int count, int record) {
    // Record 3 of 10 words starts at byte 60. The product is 64 bits wide, so large files do not
    // overflow it.
    return record == current_position || file.seek(std::int64_t{record} * count * 2);
}

bool seek_position(File& file, std::int64_t position) {
    return position == current_position || position == 0 || file.seek(position - 1);
}

Bytes read_at(File& file, std::int64_t position, std::size_t count) {
    // The buffer starts as zeros and always has `count` bytes, so callers may index it even after
    // a failed seek or a short read.
    Bytes bytes(count);
    if (seek_position(file, position)) file.read(bytes);
    return bytes;
}

std::string read_counted_string(File& file, int slots, std::size_t slot_size) {
    slots = max_int(slots, 0);
    // A stored length beyond the field is cut to it, or the loop below would run past the bytes.
    const int length = clamp_int(read_word_at(file), 0, slots);
    // All slots are read whatever the length says, leaving the file just behind the field.
    const Bytes bytes = read_at(file, current_position, slots * slot_size);
    std::string text;
    // Of a two-byte slot only the low byte is used.
    for (int i = 0; i < length; ++i) text += static_cast<char>(bytes[i * slot_size]);
    return text;
}

void write_counted_string(File& file, int slots, std::size_t slot_size, std::string_view text) {
    slots = max_int(slots, 0);
    const int length = min_int(slots, size_of(text));
    // Unused slots and the high bytes of two-byte slots are written as zeros.
    Bytes bytes(slots * slot_size);
    for (int i = 0; i < length; ++i) bytes[i * slot_size] = text[i];
    write_word_at(file, current_position, length);
    file.write(bytes);
}

}  // namespace

Words words_from_bytes(ByteView bytes) {
    Words words((bytes.size() + 1) / 2);
    copy_words(bytes, words);
    // `copy_words` takes whole pairs only. The odd byte is not sign-extended: 01 02 FF gives 513
    // and 255.
    if (bytes.size() % 2 != 0) words.back() = bytes.back();
    return words;
}

Bytes bytes_from_words(WordView words) {
    Bytes bytes(words.size() * 2);
    for (std::int64_t i = 0; i < size_of(words); ++i) put_word(bytes, 2 * i, words[i]);
    return bytes;
}

void setbit(WordSpan array, int word, int bit, int value) {
    const std::int64_t element = element_of_bit(word, bit);
    if (!is_index_of(array, element)) {
        debug("setbit overflow: ub {}, w {}, b {}, v {}", size_of(array) - 1, word, bit, value);
        return;
    }
    const int mask = 1 << floor_mod(bit, bits_per_word);
    array[element] = value != 0 ? array[element] | mask : array[element] & ~mask;
}

bool readbit(WordView array, int word, int bit) {
    const std::int64_t element = element_of_bit(word, bit);
    if (!is_index_of(array, element)) {
        debug("readbit overflow: ub {}, w {}, b {}", size_of(array) - 1, word, bit);
        return false;
    }
    return (array[element] >> floor_mod(bit, bits_per_word) & 1) != 0;
}

bool loadrecord(WordSpan array, File& file, int count, int record) {
    if (count <= 0) return false;
    // Only logged: the array then receives as much of the record as it can hold.
    if (size_of(array) < count) {
        debug("loadrecord: {} ints will not fit in {} element array", count, array.size());
    }
    const std::int64_t length = std::int64_t{count} * 2;
    // The size is checked before anything is read, so a partial record cannot overwrite part of
    // the array.
    if (!seek_record(file, count, record) || file.position() + length > file.size()) return false;
    // The whole record is read even for a smaller array, so the file moves on to the next record.
    copy_words(read_at(file, current_position, length), array);
    return true;
}

bool storerecord(WordView array, File& file, int count, int record) {
    if (count <= 0) return false;
    if (size_of(array) < count) {
        debug("storerecord: array has only {} elements, record is {} ints", array.size(), count);
    }
    // A short array is filled up with zeros, which keeps every later record at its place.
    return seek_record(file, count, record) && file.write(padded_bytes(array, std::size_t{2} * count));
}

bool loadrecord_file(WordSpan array, const std::string& path, int count, int record) {
    if (count <= 0) return false;
    File file(path, File::Mode::Read);
    if (!file) {
        debug("File not found loading record {} from {}", record, path);
        // Elements past the record keep their values.
        std::ranges::fill(array.first(min_int(count, size_of(array))), 0);
        return false;
    }
    return loadrecord(array, file, count, record);
}

bool storerecord_file(WordView array, const std::string& path, int count, int record) {
    File file(path, File::Mode::Update);
    // The flush counts towards the result, so a failure at that point is reported too.
    return file && storerecord(array, file, count, record) && file.flush();
}

Bytes array_dump_bytes(WordView array, int length) {
    Bytes body = padded_bytes(array, max_int(length, 0));
    // The odd byte repeats the last element, rather than 0, when the array runs out.
    if (body.size() % 2 != 0 && !array.empty()) body.back() = array[min_int(length / 2, size_of(array) - 1)];

    Bytes bytes(array_dump_header_size + body.size());
    put_byte(bytes, 0, dump_marker);
    put_word(bytes, dump_segment_offset, dump_segment);
    // Only the low 16 bits fit: a length of 70000 is stored as 4464.
    put_word(bytes, dump_length_offset, length);
    std::ranges::copy(body, bytes.begin() + array_dump_header_size);
    return bytes;
}

bool save_array_dump(const std::string& path, WordView array, int length) {
    return write_file(path, array_dump_bytes(array, length));
}

bool is_array_dump(const std::string& path) {
    return read_file_range(path, 0, 1)[0] == dump_marker;
}

bool load_array_dump(const std::string& path, WordSpan array, std::string_view message) {
    File file(path, File::Mode::Read);
    const Bytes header = read_at(file, current_position, array_dump_header_size);
    if (!file || header[0] != dump_marker) show_fatal_error(message);
    if (!file) return false;

    // The header holds only the low 16 bits of the length; the file's size tells the rest.
    std::int64_t length = unsigned_word_at(header, dump_length_offset);
    const std::int64_t surplus = file.size() - array_dump_header_size - length;
    // For the 70000 bytes stored as 4464 the surplus is 65536, which restores the length. A
    // surplus that is not a multiple of 65536 is taken as unrelated trailing data and ignored.
    if (surplus > 0 && surplus % 0x10000 == 0) length += surplus;

    // Halves round to even, so odd lengths go either way: 3 bytes give one word, but 5 give three.
    const int count = round_int(static_cast<double>(length) / 2 - 1) + 1;
    // Limited to the array's size. Words that the length promises but the file lacks arrive as
    // zeros.
    copy_words(read_at(file, current_position, std::size_t{2} * min_int(count, size_of(array))), array);
    return true;
}

int read_word_at(File& file, std::int64_t position) {
    // Past the end of the file this gives 0, like any missing bytes in `read_at`.
    return word_at(read_at(file, position, 2), 0);
}

int read_byte_at(File& file, std::int64_t position) {
    return read_at(file, position, 1)[0];
}

void write_word_at(File& file, std::int64_t position, int value) {
    if (seek_position(file, position)) file.write(bytes_from_words({&value, 1}));
}

void write_byte_at(File& file, int byte, std::int64_t position) {
    // Only the low byte is written: 300 is stored as 44.
    if (seek_position(file, position)) file.write(padded_bytes({&byte, 1}, 1));
}

int read_word_from_file(const std::string& path, std::int64_t position) {
    File file(path, File::Mode::Read);
    return read_word_at(file, position);
}

void write_word_to_file(const std::string& path, std::int64_t position, int value) {
    File file(path, File::Mode::Update);
    write_word_at(file, position, value);
}

std::string read_counted_string16(File& file, int slots) {
    return read_counted_string(file, slots, 2);
}

std::string read_counted_string8(File& file, int slots) {
    return read_counted_string(file, slots, 1);
}

void write_counted_string16(File& file, int slots, std::string_view text) {
    write_counted_string(file, slots, 2, text);
}

void write_counted_string8(File& file, int slots, std::string_view text) {
    write_counted_string(file, slots, 1, text);
}

void packed_to_string(WordView array, int byte_offset, std::string& text) {
    // The length that the text already has decides how many characters are fetched; the caller
    // must size it first.
    for (char& c : text) {
        const int element = floor_div(byte_offset, 2);
        const int shift = 8 * floor_mod(byte_offset++, 2);
        // Offset 3 is the high byte of element 1. Offsets outside the array, negative ones
        // included, give zero characters.
        c = static_cast<char>(is_index_of(array, element) ? array[element] >> shift : 0);
    }
}

void string_to_packed(std::string_view text, WordSpan array, int byte_offset) {
    for (const int byte : as_bytes(text)) {
        const int element = floor_div(byte_offset, 2);
        const bool high = floor_mod(byte_offset++, 2) != 0;
        if (!is_index_of(array, element)) continue;
        // A low byte replaces the whole element and clears its high byte; a high byte keeps the
        // low one. "AB" at offset 0 makes 0x41, then 0x4241.
        array[element] = high ? to_word((array[element] & 0xFF) | byte << 8) : byte;
    }
}

}  // namespace mirabolt
