/*
 * Loads and saves enemy formations and loads the sets that group them. Each describe function
 * lists a record's fields by word number, and the same list serves unpacking and, for formations,
 * packing, so reading and writing cannot disagree on the layout. Saving starts from the bytes kept
 * in stored, so words that describe does not name survive.
 */
#include "gamedata/formations.h"

#include "engine/base/file.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr int formation_set_record_size = 50;

// Eight slots of four words fill words 0 to 31, so the backdrop comes at 32. The fourth word of
// each slot is not described.
void describe(RecordIo& io, FormationRecord& formation) {
    for (int i = 0; i < formation_slot_count; ++i) {
        FormationSlot& slot = formation.slots[i];
        io.plus_one(4 * i, slot.enemy);
        io.word(4 * i + 1, slot.x);
        io.word(4 * i + 2, slot.y);
    }
    io.word(32, formation.backdrop);
    io.word(33, formation.stored_song);
    io.word(34, formation.extra_backdrop_frames);
    io.word(35, formation.ticks_per_backdrop_frame);
}

void describe(RecordIo& io, FormationSet& set) {
    io.word(0, set.step_value);
    for (int i = 0; i < formations_per_set; ++i) io.plus_one(1 + i, set.formations[i]);
}

}  // namespace

FormationRecord load_formation(int number, LumpCopy copy) {
    return unpack_record<FormationRecord>(
        read_record(formation_lump_path(copy), number, formation_record_size), describe);
}

bool save_formation(const FormationRecord& formation, int number, LumpCopy copy) {
    return write_record(
        formation_lump_path(copy), number,
        pack_record<FormationRecord>(formation, describe, formation.stored, formation_record_size));
}

FormationSet load_formation_set(int set) {
    return unpack_record<FormationSet>(read_record(game_lump_path("efs"), set, formation_set_record_size),
                                       describe);
}

std::array<int, formation_set_count> load_formation_set_steps() {
    File file(game_lump_path("efs"), File::Mode::Read);
    std::array<int, formation_set_count> steps{};
    // Reads the records in file order through one open file, so step i belongs to set i.
    for (int& step : steps) {
        step = unpack_record<FormationSet>(file.read_bytes(formation_set_record_size), describe).step_value;
    }
    return steps;
}

}  // namespace mirabolt
