// Texts and bytes inside word records. A stored length is never trusted: it is kept to the field's
// maximum, and elements outside the array read as 0 and are not written.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/records.h"

namespace mirabolt {

// A length element, then two characters to an element. The writer pads with NULs to the maximum.
std::string read_word_string(WordView array, int start, int maximum);
void write_word_string(std::string_view text, WordSpan array, int start, int maximum);

// A length element, `gap` elements that are left alone, then one character to an element. The reader
// drops elements that are no characters.
std::string read_char_word_string(WordView array, int start, int maximum, int gap = 0);
void write_char_word_string(std::string_view text, WordSpan array, int start, int maximum, int gap = 0);

// The form of compiled scripts: a length, then four characters to each 32-bit element. The text ends
// where the array does.
std::string read_packed_string(WordView array, int start = 0);

// The character-word string in a record of a file; empty for a negative record.
std::string read_record_name(int record, const std::string& file, int record_bytes, int start, int maximum,
                             int gap = 0);

bool test_bit(WordView array, int bit, int word = 0);
bool test_bit_at(WordView array, int word, int bit);

// Byte n of an array that holds two to an element.
void set_packed_byte(WordSpan array, int n, int value);
int get_packed_byte(WordView array, int n);

// Sets elements 0..last, or all of them when last is -1.
void fill_int_array(WordSpan array, int last = -1, int value = 0);

}  // namespace mirabolt
