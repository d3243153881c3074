/*
 * Converts vehicle definitions and the state of a ride between structs and 16-bit words. One
 * description serves both: the ride adds its own words in front of the definition's, which keep
 * the places they have in the lump.
 */
#include "gamedata/vehicles.h"

#include <algorithm>

#include "engine/base/records.h"
#include "gamedata/npcs.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr int vehicle_record_size = 80;

void describe_definition(RecordIo& io, VehicleDef& vehicle) {
    io.word(8, vehicle.speed);
    io.bits(9, 0, 16, vehicle.flags.bits);
    io.word(10, vehicle.unused_word);
    io.word(11, vehicle.random_battles);
    io.word(12, vehicle.use_button.code);
    io.word(13, vehicle.menu_button.code);
    io.word(14, vehicle.riding_tag);
    io.word(15, vehicle.on_mount.code);
    io.word(16, vehicle.on_dismount.code);
    io.word(17, vehicle.passes_through);
    io.word(18, vehicle.blocked_by);
    io.word(19, vehicle.mounts_from);
    io.word(20, vehicle.lands_on);
    io.word(21, vehicle.elevation);
}

// A ride takes the words where the lump has the vehicle's name.
void describe_ride(RecordIo& io, VehicleState& state) {
    constexpr int stage_count = 6;  // a bit that no stage clears would hold the player for good
    // A ride is stored as -1, and any word but 0 reads as riding. The same lines run for loading
    // and saving; when saving, the assignment after the call just restores the value.
    int riding = state.riding ? -1 : 0;
    io.word(0, riding);
    state.riding = riding != 0;
    io.word(5, state.npc, 0, npc_instance_count - 1);
    io.bits(6, 0, stage_count, state.stages.bits);
    io.word(7, state.speed_on_foot);
    // Words 8 to 21 complete the ride's 22 words.
    describe_definition(io, state);
}

}  // namespace

VehicleDef load_vehicle_def(int number) {
    return unpack_record(read_record(game_lump_path("veh"), number, vehicle_record_size),
                         describe_definition);
}

VehicleState vehicle_state_from_words(std::span<const int> words) {
    return unpack_record(bytes_from_words(words), describe_ride);
}

std::array<int, vehicle_state_word_count> vehicle_state_words(const VehicleState& state) {
    std::array<int, vehicle_state_word_count> words{};
    // Two bytes to a word, so the packed form fills the array exactly.
    std::ranges::copy(words_from_bytes(pack_record(state, describe_ride, {}, 2 * size_of(words))),
                      words.begin());
    return words;
}

}  // namespace mirabolt
