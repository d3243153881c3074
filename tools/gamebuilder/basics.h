// What every record of the builder is made of.
//
// Records are named by their plain numbers, with `none` for no record: "stored plus one" happens only on
// writing. Scripts and an NPC's text box count from 1, so there 0 is none. A tag condition is a tag that
// must be on, or its negative for off; 0 is no condition.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace gamebuilder {

using Bytes = std::vector<std::uint8_t>;

// Word number to value, written over a record after all its named fields.
using RawWords = std::map<int, int>;

constexpr int none = -1;

// As a 16-colour palette: the one that the picture itself names.
constexpr int default_palette = -1;

// Tag conditions that hold, or fail, whatever the tags are.
constexpr int always = -1;
constexpr int never = 1;

struct Point {
    int x = 0;
    int y = 0;
};

// Numbered records. Naming one past the end adds default records up to it; references stay valid.
template <class T>
class Table {
public:
    Table() = default;
    Table(std::initializer_list<T> records) : records_(records) {}

    T& operator[](int number) {
        while (size() <= number) records_.emplace_back();
        return records_.at(number);
    }
    const T& operator[](int number) const { return records_.at(number); }

    // Gives the new record's number.
    int add(T record) {
        records_.push_back(std::move(record));
        return last();
    }

    int size() const { return static_cast<int>(records_.size()); }
    int last() const { return size() - 1; }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::deque<T> records_;
};

// A set of an enum's values, each of which is a bit number below 64.
template <class Bit>
class Flags {
public:
    Flags() = default;
    Flags(std::initializer_list<Bit> bits) {
        for (const Bit bit : bits) set(bit);
    }

    void set(Bit bit, bool on = true) {
        const std::uint64_t one = std::uint64_t{1} << static_cast<int>(bit);
        mask_ = on ? mask_ | one : mask_ & ~one;
    }

    std::uint64_t mask() const { return mask_; }

private:
    std::uint64_t mask_ = 0;
};

}  // namespace gamebuilder
