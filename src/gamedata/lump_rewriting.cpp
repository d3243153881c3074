/*
 * Changes lumps as raw bytes. Small helpers clear, test or set parts of a single record, and the
 * functions that return `LumpRecords` say where a lump lies and how it is divided. `edit_records`
 * applies a callback to a copy in memory and writes the file once at the end, while
 * `replace_sized_lump` keeps a lump and its size entry in step.
 */
#include "gamedata/lump_rewriting.h"

#include "engine/base/file.h"
#include "engine/base/file_system.h"
#include "gamedata/attacks.h"
#include "gamedata/enemies.h"
#include "gamedata/formations.h"
#include "gamedata/heroes.h"
#include "gamedata/record_io.h"
#include "gamedata/working_copies.h"

namespace mirabolt {

void clear_bytes(ByteSpan record, Range bytes) {
    for (int offset = bytes.first; offset <= bytes.last; ++offset) put_byte(record, offset, 0);
}

// Words 3..4 become bytes 6..9; the + 1 takes in the second byte of the last word.
void clear_words(ByteSpan record, Range words) {
    clear_bytes(record, {2 * words.first, 2 * words.last + 1});
}

// Bit 18 of word 5 is in byte 10 + 2 = 12, at bit 2, which is the same as bit 2 of word 6.
bool record_bit(ByteView record, int word, int bit) {
    return (byte_at(record, 2 * word + bit / 8) >> bit % 8 & 1) != 0;
}

void put_record_bits(ByteSpan record, int word, Range bits, bool on) {
    for (int bit = bits.first; bit <= bits.last; ++bit) {
        RecordIo(record, RecordIo::Mode::Save).flag(word, bit, on);
    }
}

Bytes LumpRecords::read(int number) const {
    return read_file_range(path, std::int64_t{size} * number, size);
}

LumpRecords hero_records() {
    return {game_lump_path("dt0"), hero_record_size, record_count(Gen::LastHero)};
}

LumpRecords enemy_records() {
    return {enemy_lump_path(LumpCopy::Original), enemy_record_size, record_count(Gen::LastEnemy)};
}

LumpRecords attack_records() {
    return {game_lump_path("dt6"), attack_dt6_record_size, record_count(Gen::LastAttack)};
}

// Counted by the last attack, like `attack_records`, so an attack has the same number in both
// lumps.
LumpRecords attack_extension_records() {
    return {sized_lump_path(BinsizeId::AttackExtension), record_size(BinsizeId::AttackExtension),
            record_count(Gen::LastAttack)};
}

LumpRecords formation_records() {
    return {formation_lump_path(LumpCopy::Original), formation_record_size, record_count(Gen::LastFormation)};
}

LumpRecords text_box_records() {
    return {sized_lump_path(BinsizeId::TextBoxes), record_size(BinsizeId::TextBoxes),
            record_count(Gen::LastTextBox)};
}

bool edit_records(const LumpRecords& records, const RecordEdit& edit) {
    const std::int64_t wanted = std::int64_t{records.size} * records.count;
    // With 400 bytes wanted, a file of 300 grows to 400, and one of 450 keeps its last 50 bytes.
    const std::int64_t length = std::max(wanted, file_length(records.path));
    if (length > largest_whole_file) return false;

    const Bytes before = read_file(records.path).value_or(Bytes{});
    Bytes bytes = before;
    bytes.resize(length);
    for (int i = 0; i < records.count; ++i) edit(ByteSpan(bytes).subspan(i * records.size, records.size), i);
    // An unchanged lump counts as success without a write. One that had to grow differs in length,
    // so it is written even if no edit touched it.
    return bytes == before || replace_file(records.path, bytes);
}

bool clear_in_records(const LumpRecords& records, Range words) {
    return edit_records(records, [&](ByteSpan record, int) { clear_words(record, words); });
}

bool replace_sized_lump(const std::string& path, BinsizeId id, ByteView bytes) {
    // Everything slow or likely to fail comes before the size changes; only the rename follows it.
    FileReplacement replacement(path);
    if (!replacement.file().write(bytes) || !replacement.file().sync()) return false;

    // Read before it is overwritten, so that a failed store or rename can put it back. Without an
    // entry this is the legacy size, which means the same once written.
    const int old_size = stored_record_size(id);
    if (store_record_size(id, current_record_size(id)) && replacement.commit()) return true;
    store_record_size(id, old_size);
    return false;
}

}  // namespace mirabolt
