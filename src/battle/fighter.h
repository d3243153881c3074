// A hero or an enemy as the rules see it: its stats, its turn and what it remembers of the battle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/actor.h"
#include "battle/slots.h"
#include "gamedata/enemies.h"

namespace mirabolt {

// Where the four status registers rest. An attack inflicts a status by lowering its register.
constexpr int status_register_rest = 1000;

constexpr int full_ready_meter = 1000;

// A hero's stats may be any int, but HP is never negative.
struct FighterStats {
    EnumArray<Stat, int, fighter_stat_count> current;
    EnumArray<Stat, int, fighter_stat_count> maximum;

    int hp() const { return current[Stat::Hp]; }
    bool is_weak() const { return hp() < maximum[Stat::Hp] / 5.0; }
    bool has_status(Stat status) const { return current[status] < maximum[status]; }

    // For a status, its strength or the seconds that it has left.
    int shortfall(Stat stat) const { return saturating_sub(maximum[stat], current[stat]); }
    void restore(Stat stat) { current[stat] = stat == Stat::Hp ? max_int(maximum[stat], 0) : maximum[stat]; }

    // The status registers stay as they are.
    void take(const StatBlock& new_current, const StatBlock& new_maximum);
};

// The number or word that rises from a fighter. Its colours are plain palette indices.
struct DamageCaption {
    static constexpr int usual_colour = 15;
    static constexpr int drain_colour = 12;

    std::string text;
    int ticks = 0;
    int colour = usual_colour;
    int x = 0;  // of its middle
    int y = 0;

    void start(std::string new_text, const BattleActor& over);
};

// "12" for a loss of 12 points, "+12" for a loss of -12.
std::string damage_text(int loss);

// Who did what to a fighter, for the target classes that ask.
struct FighterMemory {
    std::optional<int> last_attacker;
    std::optional<int> last_curer;
    FighterSet harmed_by;
    FighterSet cured_by;
    FighterSet attacked;
    FighterSet remembered;
};

struct Fighter {
    FighterStats stats;
    ElementBits elements;
    Flags<EnemyFlag> flags;  // a hero has none

    int ready_meter = 0;
    bool ready = false;
    std::optional<int> queued_attack;
    int attack_delay = 0;  // ticks until the queued attack may start
    std::vector<int> targets;
    FighterSet keeps_dead_target;

    int poison_timer = 0;
    int regen_timer = 0;

    FighterMemory memory;
    bool last_hit_landed = false;

    // The latest of each, which some attacks reckon their damage from.
    int damage_dealt = 0;
    int damage_taken = 0;
    int cure_taken = 0;

    DamageCaption damage_caption;

    bool alive() const { return stats.hp() > 0; }

    void spend_turn() {
        ready = false;
        ready_meter = 0;
    }
};

}  // namespace mirabolt
