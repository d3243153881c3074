// How the upgrade changes a lump. A folder game is its author's only copy, so each function here either
// replaces the lump whole or leaves it as it was and gives false.
//
// The upgrade works on bytes rather than through the loaders: they clamp and convert, and a step must
// change only the words it means to.
#pragma once

#include <functional>
#include <string>

#include "engine/base/bytes.h"
#include "gamedata/general.h"
#include "gamedata/lumps.h"

namespace mirabolt {

// Both ends included.
struct Range {
    int first;
    int last;
};

void clear_bytes(ByteSpan record, Range bytes);
void clear_words(ByteSpan record, Range words);

// Bits are counted from the start of a word, and run on past it.
bool record_bit(ByteView record, int word, int bit);
void put_record_bits(ByteSpan record, int word, Range bits, bool on);

struct LumpRecords {
    std::string path;
    int size;  // of a record, in bytes
    int count;

    // What the lump lacks is 0.
    Bytes read(int number) const;
};

// As many of each as `gen` says there are.
LumpRecords hero_records();
LumpRecords enemy_records();
LumpRecords attack_records();
LumpRecords attack_extension_records();
LumpRecords formation_records();
LumpRecords text_box_records();

// Records that the lump lacks start as zeros, and whatever follows the last one stays.
using RecordEdit = std::function<void(ByteSpan record, int number)>;
bool edit_records(const LumpRecords& records, const RecordEdit& edit);
bool clear_in_records(const LumpRecords& records, Range words);

// For bytes in the current record size, which "binsize.bin" takes on only if the lump does.
bool replace_sized_lump(const std::string& path, BinsizeId id, ByteView bytes);

}  // namespace mirabolt
