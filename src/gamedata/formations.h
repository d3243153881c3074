// Formations, the line-ups of enemies (".for"), and the sets that random battles draw them from (".efs").
#pragma once

#include <array>
#include <optional>

#include "gamedata/game_types.h"
#include "gamedata/working_copies.h"

namespace mirabolt {

constexpr int formation_record_size = 80;
constexpr int formation_slot_count = 8;

struct FormationSlot {
    std::optional<int> enemy;
    int x = 0;  // of the picture's top left corner
    int y = 0;
};

struct FormationRecord {
    std::array<FormationSlot, formation_slot_count> slots;
    int backdrop = 0;
    int stored_song = 0;  // plus one; scripts store negative numbers too, and read them back
    int extra_backdrop_frames = 0;
    int ticks_per_backdrop_frame = 0;
    StoredBytes stored;

    // None leaves the map's song playing.
    std::optional<int> song() const { return from_plus_one(stored_song); }
};

// A formation that the file lacks is empty.
FormationRecord load_formation(int number, LumpCopy copy = LumpCopy::Working);
bool save_formation(const FormationRecord& formation, int number, LumpCopy copy = LumpCopy::Working);

// Sets count from 0 here; foe maps, vehicles and scripts count them from 1.
constexpr int formation_set_count = 255;
constexpr int formations_per_set = 20;

struct FormationSet {
    int step_value = 0;  // what each step takes off the countdown to the next battle
    std::array<std::optional<int>, formations_per_set> formations;
};

FormationSet load_formation_set(int set);
std::array<int, formation_set_count> load_formation_set_steps();

}  // namespace mirabolt
