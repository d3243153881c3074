#include "harness/damage.h"

#include <algorithm>

namespace mirabolt::fuzz {
namespace {

// Array dumps have a header of seven bytes, so the words of a file are counted from its end.
class FileWords {
public:
    explicit FileWords(Bytes& file) : file_(file) {}

    int count() const { return size_of(file_) / 2; }
    int get(int index) const { return word_at(file_, offset_of(index)); }
    void put(int index, int value) { put_word(file_, offset_of(index), value); }

    // Most of a file is blank records that nothing refers to. These are the words at or near something.
    std::vector<int> in_use() const {
        constexpr int reach = 12;
        std::vector<int> indices;
        for (int index = 0, next = 0; index < min_int(count(), most_words); ++index) {
            if (get(index) == 0 && index > 0) continue;
            for (next = max_int(next, index - reach); next <= index + reach; ++next) indices.push_back(next);
        }
        return indices;
    }

private:
    static constexpr int most_words = 32768;

    int offset_of(int index) const { return size_of(file_) % 2 + 2 * index; }

    Bytes& file_;
};

// One word in about `one_in`.
void scatter(FileWords& words, int one_in, Dice dice) {
    const bool mild = dice.below(2) == 0;
    for (const int index : words.in_use()) {
        if (dice.below(one_in) != 0) continue;
        words.put(index, mild ? dice.below(12) - 1 : awkward_word(dice.below(256)));
    }
}

}  // namespace

void damage(Bytes& file, const Step& step) {
    const int place = unsigned_word_at(step, 4);
    const int value = unsigned_word_at(step, 6);
    FileWords words(file);
    if (words.count() == 0) return file.resize(place % 256, value);

    const auto word_in_use = [&] {
        const std::vector<int> indices = words.in_use();
        return indices[place % size_of(indices)];
    };
    switch (step[2] % 16) {
    case 0: return file.resize(place % size_of(file));
    case 1: return file.resize(file.size() + place, step[3] % 2 == 0 ? 0 : value);
    case 2: return words.put(place % words.count(), value);
    case 3:
        for (int first = word_in_use(), i = 0; i <= step[3]; ++i) words.put(first + i, awkward_word(value));
        return;
    case 4:
    case 5: return words.put(place % 128 % words.count(), awkward_word(value));
    case 6:
    case 7:
    case 8:
    case 9: return words.put(word_in_use(), awkward_word(value));
    default: return scatter(words, 2 << step[3] % 7, Dice(dword_at(step, 4)));
    }
}

}  // namespace mirabolt::fuzz
