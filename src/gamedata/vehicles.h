// Vehicles: their definitions in the ".veh" lump, and the record of a ride that saved games store.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "gamedata/game_types.h"
#include "gamedata/npcs.h"

namespace mirabolt {

enum class VehicleFlag {
    PassesWallsAndNpcs = 0,
    TriggersStepOnNpcs = 2,
    UsesDoors = 3,
    ShowsLeader = 4,  // and nobody else
    ShowsParty = 5,
    DismountsAhead = 6,
    WalksOffAhead = 7,  // with `DismountsAhead`: lands on the tile ahead, and the heroes walk there
    NoShadow = 8,
};

// A test of a tile's two vehicle bits. Each use says what `None` answers.
enum class VehiclePassMode {
    None = 0,
    A = 1,
    B = 2,
    AAndB = 3,
    AOrB = 4,
    NotA = 5,
    NotB = 6,
    NeitherANorB = 7,
    Everywhere = 8,
};

// What a button does during the ride.
struct VehicleButton {
    int code = 0;

    bool opens_menu() const { return code == -1; }
    bool dismounts() const { return code == 0; }
    std::optional<int> script() const { return code > 0 ? std::optional(code) : std::nullopt; }

    bool operator==(const VehicleButton&) const = default;
};

struct VehicleDef {
    int speed = 0;  // as the record holds it, which a saved game keeps
    Flags<VehicleFlag> flags;
    int unused_word = 0;     // saved games carry it along
    int random_battles = 0;  // see the two functions below
    VehicleButton use_button;
    VehicleButton menu_button;
    int riding_tag = 0;
    BoxOrScript on_mount;  // text box 0 is none
    BoxOrScript on_dismount;
    VehiclePassMode passes_through = VehiclePassMode::None;
    VehiclePassMode blocked_by = VehiclePassMode::None;
    VehiclePassMode mounts_from = VehiclePassMode::None;
    VehiclePassMode lands_on = VehiclePassMode::None;
    int elevation = 0;  // in pixels

    // 3 stands for 10, which does divide a step.
    int pixels_per_tick() const { return speed_from_stored(speed); }

    bool allows_random_battles() const { return random_battles >= 0; }

    // Counted from 0. It replaces the foe map's.
    std::optional<int> formation_set() const { return from_plus_one(random_battles); }

    bool operator==(const VehicleDef&) const = default;
};

// A vehicle that the lump lacks is blank.
VehicleDef load_vehicle_def(int number);

// The stages of getting on and off. While any is under way the player has no control.
enum class RideStage {
    Mounting = 0,
    Rising = 1,
    Falling = 2,
    CheckingLanding = 3,
    Dismounting = 4,
    WalkingOff = 5,
};

struct VehicleState : VehicleDef {
    bool riding = false;
    int npc = 0;  // always a valid NPC instance
    Flags<RideStage> stages;
    int speed_on_foot = 0;  // the leader's, before mounting

    bool operator==(const VehicleState&) const = default;
};

// The form that saved games store. Missing words read as 0.
constexpr int vehicle_state_word_count = 22;
VehicleState vehicle_state_from_words(std::span<const int> words);
std::array<int, vehicle_state_word_count> vehicle_state_words(const VehicleState& state);

}  // namespace mirabolt
