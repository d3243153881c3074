/*
 * Holds the access rules for gen and moves it between memory and its lump. Suspended parts and
 * game options are single bits, which bit_of maps to a word and a bit for the shared getter and
 * setter. Loading fills the start of gen; saving reads the lump again first and lays gen over it,
 * so the longer tail survives.
 */
#include "gamedata/general.h"

#include <algorithm>

#include "engine/base/ending.h"
#include "engine/base/records.h"
#include "gamedata/lumps.h"

namespace mirabolt {
namespace {

constexpr int shortest_saved_lump_words = 500;
constexpr int longest_lump_words = 32767;  // what the header can declare

struct GenBit {
    Gen word;
    int bit;

    bool is_set() const { return (gen[word] >> bit & 1) != 0; }
    void set(bool on) const { gen[word] = on ? gen[word] | 1 << bit : gen[word] & ~(1 << bit); }
};

GenBit bit_of(Suspend part) {
    return {Gen::SuspendBits, to_int(part)};
}

GenBit bit_of(GameOption option) {
    const int bit = to_int(option);
    // Option 17 becomes bit 1 of MoreOptionBits.
    return {bit < bits_per_word ? Gen::OptionBits : Gen::MoreOptionBits, bit % bits_per_word};
}

// The length in the header is not trusted: the words run to the end of the file.
Words read_lump_words(File& file, int most) {
    file.seek(array_dump_header_size);
    Bytes bytes = file.read_bytes(2 * most);
    // Drops an odd last byte, which would be half a word.
    bytes.resize(bytes.size() / 2 * 2);
    return words_from_bytes(bytes);
}

}  // namespace

int* find_script_gen_word(int index) {
    return index < gen_script_word_count ? gen.find(index) : nullptr;
}

bool is_suspended(Suspend part) {
    return bit_of(part).is_set();
}

void set_suspended(Suspend part, bool suspended) {
    bit_of(part).set(suspended);
}

bool has_option(GameOption option) {
    return bit_of(option).is_set();
}

void set_option(GameOption option, bool on) {
    bit_of(option).set(on);
}

std::optional<int> stat_cap(Stat stat) {
    // Fighters also have status registers, numbered 12 to 15. Without this check they would read
    // the gen words after the caps.
    if (!in_range(to_int(stat), 0, stat_count - 1)) return std::nullopt;
    const int cap = gen.values[to_int(Gen::FirstStatCap) + to_int(stat)];
    return cap > 0 ? std::optional(cap) : std::nullopt;
}

int last_inventory_slot() {
    const int setting = gen[Gen::InventorySize];
    if (setting == 0) return inventory_slot_count - 1;
    // Setting 10 means 11 slots, which is 3 whole rows, so the last slot is 8. Setting 1 or a
    // negative one still gives one row, ending at slot 2.
    const int rows = clamp_int(saturating_add(setting, 1), inventory_row_length, inventory_slot_count) /
                     inventory_row_length;
    return rows * inventory_row_length - 1;
}

bool load_general_data() {
    File file(game_lump_path("gen"), File::Mode::Read);
    if (!file) {
        show_fatal_error("general data missing from " + game_base_path);
        return false;
    }
    std::ranges::copy(read_lump_words(file, gen_word_count), gen.begin());
    return true;
}

bool save_general_data() {
    const std::string path = game_lump_path("gen");
    File file(path, File::Mode::Read);
    Words words = read_lump_words(file, longest_lump_words);
    // The minimum of 500 also guarantees room for the 361 words of gen copied next.
    words.resize(max_int(size_of(words), shortest_saved_lump_words));
    std::ranges::copy(gen, words.begin());
    return replace_file(path, array_dump_bytes(words, 2 * size_of(words)));
}

}  // namespace mirabolt
