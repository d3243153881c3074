/*
 * Moves fields between structures and little blocks of bytes, with one description serving both
 * directions. Each field method works out what the bytes hold and hands it to `needs_writing`,
 * which either stores it in the field or tells the method to write the field back. The functions
 * at the end fetch and store those bytes, as numbered records of equal size or as the body of an
 * array dump behind its header.
 */
#include "gamedata/record_io.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "engine/base/records.h"
#include "gamedata/word_strings.h"

namespace mirabolt {
namespace {

constexpr int bits_per_byte = 8;

void put_words(ByteSpan bytes, WordView words) {
    for (int i = 0; i < size_of(words); ++i) put_word(bytes, 2 * i, words[i]);
}

}  // namespace

// When saving, the field is compared with what loading would have made of the bytes, and equal
// fields leave them alone. So if a word of 12 is read as 10 because of its range, saving 10 keeps
// the 12, and saving 9 writes 9.
template <class Value>
bool RecordIo::needs_writing(Value& field, Value stored) {
    if (mode_ == Mode::Save) return field != stored;
    field = std::move(stored);
    return false;
}

// Cuts the request to what exists, so an offset past the end gives an empty span.
ByteSpan RecordIo::bytes_at(std::size_t offset, std::size_t count) const {
    const ByteSpan rest = bytes_.subspan(std::min(offset, bytes_.size()));
    return rest.first(std::min(count, rest.size()));
}

RecordIo RecordIo::from_byte(std::size_t offset) const {
    // The count is larger than needed and gets cut. The result views the same bytes, so writes
    // through it land in the whole record.
    return {bytes_at(offset, bytes_.size()), mode_};
}

void RecordIo::word(int index, int& value, int low, int high) {
    if (needs_writing(value, clamp_int(word_at(bytes_, 2 * index), low, high))) {
        put_word(bytes_, 2 * index, value);
    }
}

void RecordIo::point(int index, PixelOffset& offset) {
    word(index, offset.x);
    word(index + 1, offset.y);
}

void RecordIo::biased_word(int index, int& value, int bias) {
    // Only saving uses this sum; loading replaces it. With a bias of 1, a stored 5 is loaded as 4.
    int stored = saturating_add(value, bias);
    word(index, stored);
    value = stored - bias;
}

void RecordIo::plus_one(int index, std::optional<int>& number, int count) {
    const int stored = word_at(bytes_, 2 * index);
    // A number beyond `count` reads as none: with a count of 10, stored 10 is number 9 and stored
    // 11 is nothing.
    if (needs_writing(number, from_plus_one(stored <= count ? stored : 0))) {
        put_word(bytes_, 2 * index, to_plus_one(number));
    }
}

void RecordIo::plus_one(int index, std::optional<Stat>& stat) {
    std::optional<int> number;
    if (stat) number = to_int(*stat);
    // The bound ensures that the cast below gets the number of a real stat.
    plus_one(index, number, fighter_stat_count);
    stat = number ? std::optional(static_cast<Stat>(*number)) : std::nullopt;
}

// Two optional numbers share one word: a positive 4 is stored as 5, a negative 4 as -4, and 0
// means neither. If both are set, the negative one is stored.
void RecordIo::either(int index, std::optional<int>& positive, std::optional<int>& negative, int low,
                      int high) {
    int code = negative ? saturating_sub(0, *negative) : to_plus_one(positive);
    word(index, code, low, high);
    positive = from_plus_one(code);
    negative = code < 0 ? std::optional(saturating_sub(0, code)) : std::nullopt;
}

void RecordIo::either_plus_one(int index, std::optional<int>& positive, std::optional<int>& negative, int low,
                               int high) {
    // In `either`, a negative number of 0 would look like none. Adding one first stores 0 as -1
    // and 4 as -5; the last line takes the one off again.
    if (negative) negative = to_plus_one(negative);
    either(index, positive, negative, low, high);
    negative = from_plus_one(negative.value_or(0));
}

// `bit` may run past the first byte: bit 10 of word 3 is in byte 7, with mask 4.
void RecordIo::flag(int index, int bit, bool& value) {
    const int offset = 2 * index + bit / bits_per_byte;
    const int mask = 1 << bit % bits_per_byte;
    const int byte = byte_at(bytes_, offset);
    // Reached only when the bit differs, so flipping it is enough, and its neighbours stay as they
    // are.
    if (needs_writing(value, (byte & mask) != 0)) put_byte(bytes_, offset, byte ^ mask);
}

void RecordIo::flags(int index, int first_bit, std::span<bool> values) {
    for (bool& value : values) flag(index, first_bit++, value);
}

// Bit 0 of the value goes to `first_bit`. Bits of the value from `count` upwards are dropped, even
// when saving.
void RecordIo::bits(int index, int first_bit, int count, std::uint32_t& value) {
    std::uint32_t result = 0;
    for (int bit = 0; bit < count; ++bit) {
        bool on = (value >> bit & 1) != 0;
        flag(index, first_bit + bit, on);
        result |= std::uint32_t{on} << bit;
    }
    value = result;
}

void RecordIo::word_string(int index, std::string& text, int maximum) {
    const ByteSpan field = bytes_at(2 * index, 2 + maximum);
    // The words are a copy, so a changed string has to be put back into the field at the end.
    Words words = words_from_bytes(field);
    if (!needs_writing(text, read_word_string(words, 0, maximum))) return;
    write_word_string(text, words, 0, maximum);
    put_words(field, words);
}

void RecordIo::char_word_string(int index, std::string& text, int maximum, int gap) {
    // One word for the length, `gap` words to skip, then a word for each character.
    const ByteSpan field = bytes_at(2 * index, 2 * (1 + gap + maximum));
    Words words = words_from_bytes(field);
    if (!needs_writing(text, read_char_word_string(words, 0, maximum, gap))) return;
    write_char_word_string(text, words, 0, maximum, gap);
    put_words(field, words);
}

void RecordIo::low_byte_string(int index, std::string& text, int maximum) {
    // The length comes from the file, so it is limited before it sizes the string.
    std::string stored(clamp_int(word_at(bytes_, 2 * index), 0, maximum), '\0');
    for (int i = 0; i < size_of(stored); ++i) {
        stored[i] = static_cast<char>(byte_at(bytes_, 2 * (index + 1 + i)));
    }
    if (needs_writing(text, stored)) char_word_string(index, text, maximum);
}

void RecordIo::padded_text(int byte_offset, std::string& text, int length) {
    const ByteSpan field = bytes_at(byte_offset, length);
    const std::string_view padded = as_text(field);
    // If the field is all zeros, the search finds nothing and adding one wraps round to 0, which
    // gives an empty string. Zeros between characters are kept.
    if (!needs_writing(text, std::string(padded.substr(0, padded.find_last_not_of('\0') + 1)))) return;
    // Runs over the full length so that no end of a longer old text stays behind.
    for (int i = 0; i < length; ++i) put_byte(field, i, byte_at(as_bytes(text), i));
}

void report_invalid_offset(std::string_view operation, int offset) {
    debug("{}: {} is an invalid integer offset", operation, offset);
}

// The result has the full size even if the file is missing or ends early; what could not be read
// stays zero.
Bytes read_record(const std::string& path, int number, int size) {
    Bytes record(size);
    File file(path, File::Mode::Read);
    if (!file) debug("File not found loading record {} from {}", number, path);
    if (file.seek(std::int64_t{number} * size)) file.read(record);
    return record;
}

// The size of `record` is also the distance between records, so it must match the size used in the
// file, or the write lands in the wrong place.
bool write_record(const std::string& path, int number, ByteView record) {
    if (!in_range(number, 0, most_records - 1)) return false;
    File file(path, File::Mode::Update);
    return file.seek(std::int64_t{number} * size_of(record)) && file.write(record) && file.flush();
}

std::string sized_lump_path(BinsizeId id) {
    switch (id) {
    case BinsizeId::AttackExtension: return lump_path("attack.bin");
    case BinsizeId::ShopStuff: return game_lump_path("stf");
    case BinsizeId::SongData: return lump_path("songdata.bin");
    case BinsizeId::SfxData: return lump_path("sfxdata.bin");
    case BinsizeId::Map: return game_lump_path("map");
    case BinsizeId::Menus: return lump_path("menus.bin");
    case BinsizeId::MenuItems: return lump_path("menuitem.bin");
    case BinsizeId::UiColors: return lump_path("uicolors.bin");
    case BinsizeId::TextBoxes: return game_lump_path("say");
    }
    return {};
}

// The size stored with the game wins, since its file is laid out in steps of that size.
int record_size(BinsizeId id) {
    const int stored = stored_record_size(id);
    return stored > 0 ? stored : current_record_size(id);
}

std::optional<Bytes> read_dump_body(const std::string& path, int size) {
    File file(path, File::Mode::Read);
    // Only a file that cannot be opened gives nothing. A short one gives a body that ends in
    // zeros.
    if (!file) return std::nullopt;
    Bytes body(size);
    if (file.seek(array_dump_header_size)) file.read(body);
    return body;
}

bool write_dump_body(const std::string& path, ByteView body) {
    Bytes bytes = read_file(path).value_or(Bytes{});
    // An existing header is kept; a new one is made only if the file is too short to have one.
    if (bytes.size() < array_dump_header_size) bytes = array_dump_bytes({}, size_of(body));
    // Grows the file if needed but never shrinks it, so bytes after the body survive.
    bytes.resize(std::max(bytes.size(), array_dump_header_size + body.size()));
    std::ranges::copy(body, bytes.begin() + array_dump_header_size);
    return replace_file(path, bytes);
}

}  // namespace mirabolt
