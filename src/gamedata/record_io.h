// How one description of a record's layout serves both loading and saving. A `describe` function names
// each field with the word it lies at; the `RecordIo` it is given moves the values one way or the other.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "gamedata/game_types.h"
#include "gamedata/lumps.h"

namespace mirabolt {

// Fields beyond the end of the bytes load as 0 and are not saved, which suits the shorter records of old
// games. Saving leaves a field's bytes alone when they already load as its value, so neither a clamped
// number nor the litter behind a name is lost.
class RecordIo {
public:
    enum class Mode { Load, Save };

    RecordIo(ByteSpan bytes, Mode mode) : bytes_(bytes), mode_(mode) {}

    // The same record, with words counted from another byte.
    RecordIo from_byte(std::size_t offset) const;

    void word(int index, int& value, int low = int_min, int high = int_max);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void word(int index, Enum& value, int low = int_min, int high = int_max) {
        int number = to_int(value);
        word(index, number, low, high);
        value = static_cast<Enum>(number);
    }

    // Consecutive words.
    template <class Numbers>
    void words(int index, Numbers& numbers) {
        for (int& number : numbers) word(index++, number);
    }
    void point(int index, PixelOffset& offset);

    // A word that holds the value plus `bias`.
    void biased_word(int index, int& value, int bias);

    // A number beyond the `count` that exist loads as none.
    void plus_one(int index, std::optional<int>& number, int count = int_max);
    void plus_one(int index, std::optional<Stat>& stat);

    // One word for two fields: the first plus one, or the second negated.
    void either(int index, std::optional<int>& positive, std::optional<int>& negative, int low = int_min,
                int high = int_max);
    // The same with the second plus one too.
    void either_plus_one(int index, std::optional<int>& positive, std::optional<int>& negative, int low,
                         int high);

    // Bit numbers run on past the word.
    void flag(int index, int bit, bool& value);
    void flags(int index, int first_bit, std::span<bool> values);
    void bits(int index, int first_bit, int count, std::uint32_t& value);

    // Counted texts; see word_strings.h. The low-byte kind has one character to a word and drops none.
    void word_string(int index, std::string& text, int maximum);
    void char_word_string(int index, std::string& text, int maximum, int gap = 0);
    void low_byte_string(int index, std::string& text, int maximum);

    // A text without a count, filled up with NULs.
    void padded_text(int byte_offset, std::string& text, int length);

private:
    // Loads the field, or tells whether it has to be written.
    template <class Value>
    bool needs_writing(Value& field, Value stored);

    ByteSpan bytes_at(std::size_t offset, std::size_t count) const;

    ByteSpan bytes_;
    Mode mode_;
};

template <class Record>
using Description = void (*)(RecordIo&, Record&);

template <class Record>
Record unpack_record(Bytes bytes, Description<Record> describe) {
    Record record{};
    RecordIo io(bytes, RecordIo::Mode::Load);
    describe(io, record);
    if constexpr (requires { record.stored; }) record.stored = std::move(bytes);
    return record;
}

// `base` gives the bytes that the description does not cover.
template <class Record>
Bytes pack_record(Record record, Description<Record> describe, Bytes base, int size) {
    base.resize(size);
    RecordIo io(base, RecordIo::Mode::Save);
    describe(io, record);
    return base;
}

// Takes the place of a `RecordIo` to reach a single field by the number of its word, as scripts do. The
// whole int goes in and out, not just 16 bits.
class FieldByNumber {
public:
    // Reads the field, or writes it when given a value.
    explicit FieldByNumber(int index, std::optional<int> new_value = {})
        : index_(index), new_value_(new_value) {}

    // Nothing when the description had no such word.
    std::optional<int> value() const { return value_; }

    // Scripts may put any number in a field, so the range that the loader keeps to is not applied.
    template <class Number>
    void word(int index, Number& field, int /*low*/ = int_min, int /*high*/ = int_max) {
        if (index != index_) return;
        if (new_value_) field = static_cast<Number>(*new_value_);
        value_ = static_cast<int>(field);
    }

    void flag(int index, int bit, bool& field) {
        if (index != index_) return;
        if (new_value_) field = (*new_value_ >> bit & 1) != 0;
        value_ = value_.value_or(0) | int{field} << bit;
    }

private:
    int index_;
    std::optional<int> new_value_;
    std::optional<int> value_;
};

// Nothing, or false, when the description has no such word.
template <class Record>
std::optional<int> read_by_number(Record record, void (*describe)(FieldByNumber&, Record&), int word) {
    FieldByNumber io(word);
    describe(io, record);
    return io.value();
}

template <class Record>
bool write_by_number(Record& record, void (*describe)(FieldByNumber&, Record&), int word, int value) {
    FieldByNumber io(word, value);
    describe(io, record);
    return io.value().has_value();
}

void report_invalid_offset(std::string_view operation, int offset);

// Record numbers are stored in words, so no lump has more.
constexpr int most_records = 32768;

// Always `size` bytes: what the file lacks is 0. A missing file is logged.
Bytes read_record(const std::string& path, int number, int size);
bool write_record(const std::string& path, int number, ByteView record);

// The lump whose records have that size.
std::string sized_lump_path(BinsizeId id);

// The stored size, or the current one where none is stored: never 0.
int record_size(BinsizeId id);

// What follows the header of an array dump, made up to `size` bytes; its header is not trusted. Nothing
// when the file cannot be read.
std::optional<Bytes> read_dump_body(const std::string& path, int size);

// Replaces the start of the body, all or nothing. The header and any further bytes stay.
bool write_dump_body(const std::string& path, ByteView body);

}  // namespace mirabolt
