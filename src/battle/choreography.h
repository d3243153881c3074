// The movements that attacks are made of, written as animation ops. Nothing here changes the battle: all
// positions are those of the moment when the attack starts.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "battle/battle_state.h"

namespace mirabolt {

struct AttackScene {
    const Battle& battle;
    const AttackData& attack;
    int attacker = 0;
    std::span<const int> targets;  // at least one
    int strikes = 0;
    std::array<PixelOffset, 2> weapon_offsets;  // from a hero's corner, for each `weapon_pose`

    bool by_hero() const { return is_hero_slot(attacker); }
    const BattleActor& actor(int slot) const { return battle.actors[slot]; }
};

// The whole program of the attack. An animation that has no name writes nothing.
void write_attack_ops(const AttackScene& scene);

// The attacker's part: once before the strikes, in each of them, and once after.
void attacker_approach(const AttackScene& scene);
void hero_attacker_motion(const AttackScene& scene);
void enemy_attacker_motion(const AttackScene& scene);
void attacker_return(const AttackScene& scene);

// A target's part: flinching from the blow, and stepping back into place.
void target_recoil(const AttackScene& scene, int target);
void target_recover(const AttackScene& scene, int target);

// `point` is 0 or 1.
PixelOffset hero_hand_point(int hero, int point);
PixelOffset weapon_handle_point(std::optional<int> item, int point);

// For a hero of the party, with the weapon now held.
std::array<PixelOffset, 2> weapon_offsets_of(const PartySlot& hero);

}  // namespace mirabolt
