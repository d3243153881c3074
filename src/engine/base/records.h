// Game data are records of signed 16-bit words, held in memory one word to an int. These are the ways
// to read and write them; none knows what a record means.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/file.h"

namespace mirabolt {

using Words = std::vector<int>;
using WordView = std::span<const int>;
using WordSpan = std::span<int>;

constexpr int bits_per_word = 16;

// Little-endian bytes to sign-extended words and back. An odd last byte makes a word of its own.
Words words_from_bytes(ByteView bytes);
Bytes bytes_from_words(WordView words);

// Bit arrays hold 16 bits an element; `bit` may run on past the first word. A bit outside the array is
// logged, and reads as clear. Any value but 0 sets a bit.
void setbit(WordSpan array, int word, int bit, int value);
bool readbit(WordView array, int word, int bit);

// As a record number or a position: wherever the file stands.
constexpr int current_position = -1;

// A record that does not lie wholly within the file leaves the array untouched and gives false.
bool loadrecord(WordSpan array, File& file, int count, int record = current_position);
bool storerecord(WordView array, File& file, int count, int record = current_position);

// A missing file is logged and reads as zeros.
bool loadrecord_file(WordSpan array, const std::string& path, int count, int record);
bool storerecord_file(WordView array, const std::string& path, int count, int record);

// Array dumps: a 7-byte header that gives the length in bytes, then the words.
constexpr int array_dump_header_size = 7;
Bytes array_dump_bytes(WordView array, int length);
bool save_array_dump(const std::string& path, WordView array, int length);
bool is_array_dump(const std::string& path);
// A missing file or a wrong marker is a fatal error with the given message. False when nothing was read.
bool load_array_dump(const std::string& path, WordSpan array, std::string_view message);

// Single values. Here alone positions count from 1; 0 also means the current position.
int read_word_at(File& file, std::int64_t position = current_position);
int read_byte_at(File& file, std::int64_t position = current_position);
void write_word_at(File& file, std::int64_t position, int value);
void write_byte_at(File& file, int byte, std::int64_t position);
int read_word_from_file(const std::string& path, std::int64_t position);
void write_word_to_file(const std::string& path, std::int64_t position, int value);

// Counted strings: a length word, then always `slots` words or bytes.
std::string read_counted_string16(File& file, int slots);
std::string read_counted_string8(File& file, int slots);
void write_counted_string16(File& file, int slots, std::string_view text);
void write_counted_string8(File& file, int slots, std::string_view text);

// Characters packed two to an element, the even one in the low byte. The text keeps its length.
void packed_to_string(WordView array, int byte_offset, std::string& text);
void string_to_packed(std::string_view text, WordSpan array, int byte_offset);

}  // namespace mirabolt
