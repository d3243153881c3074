// Everything that a battle knows. It all lives in one `Battle`, which is gone when the battle ends; only the
// party, its money and items, and the tags carry results out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/actor.h"
#include "battle/fighter.h"
#include "battle/menu_state.h"
#include "battle/record_cache.h"
#include "battle/slots.h"
#include "battle/spoils.h"

namespace mirabolt {

enum class BattleEnd { GoingOn, Won, Lost };

// Whose turn it is, and what is being done.
struct BattleState {
    BattleEnd end = BattleEnd::GoingOn;

    // Each moves on by one slot a tick, offering it a turn. The enemies' starts outside its range and
    // folds into it, so the sixth enemy is asked first.
    int acting_rotation = 0;
    int hero_rotation = 0;
    int enemy_rotation = 0;
    std::optional<int> acting_enemy;

    int attacker = 0;
    std::optional<int> pending_attack;  // time stands still until its animation has ended

    // The marks of the attack: set when its animation is built. The elements last until the next one is.
    std::optional<int> performed_attack;
    bool attack_has_no_element = false;
    std::array<bool, element_count> attack_elements{};

    bool is_attacking(int slot) const { return slot == attacker && (pending_attack || performed_attack); }
};

void clear_battle_state(BattleState& state);
void clear_attack_marks(BattleState& state);

// What a hero gives up at the first hit of the attack chosen from a menu.
struct AttackSource {
    std::optional<int> inventory_slot;
    std::optional<int> spell_level;  // of the level-MP
};

struct BattleHero {
    bool present = false;
    HeroDef definition;
    HeroActions hero_menu;
    AttackSource source;
    int hp_bar_width = 0;
};

enum class AnimationPhase { Build, Play };

struct AttackPlayback {
    AnimationPhase phase = AnimationPhase::Build;
    int stack_mark = 0;  // the word stack's depth when the battle began
    int wait_ticks = 0;
    bool waits_for_moves = false;
    bool costs_paid = false;
    FrameSequence frame_sequence = FrameSequence::Forward;
};

// The line at the bottom of the screen. Its ticks run during the delay too.
struct BattleCaption {
    std::string text;
    int ticks = 0;
    int delay = 0;
};

struct EscapeState {
    int flee_counter = 0;     // grows while the player tries to run
    int escape_progress = 0;  // above 0 once the party is getting away
    int cannot_run_ticks = 0;
};

enum class VictoryStage { None, Rewards, LevelUps, LearnedSpells, FoundItems, Done, Leave };

struct VictoryLine {
    std::string text;
    int y = 0;
};

struct VictoryState {
    VictoryStage stage = VictoryStage::None;
    bool box_shown = false;
    std::vector<VictoryLine> lines;  // on the screen, waiting for a key
    int next_spell = 0;              // counts through every place of every list of every hero
    int next_item = 0;

    bool begun() const { return stage != VictoryStage::None; }
    bool on_display() const { return begun() && stage < VictoryStage::Done; }
};

// An enemy that is born dead frees its place at once and may call more, so spawning needs a limit.
constexpr int most_spawns_per_tick = 1000;

struct Battle {
    BattleRecordCache records;
    FormationRecord formation;  // an entry is free once its enemy has died
    std::array<BattleActor, battle_slot_count> actors;
    std::array<Fighter, fighter_count> fighters;
    std::array<BattleHero, active_slot_count> party;
    std::array<EnemyDef, formation_slot_count> enemies;  // copies: stealing and spawning use parts up

    BattleState state;
    BattleMenus menus;
    AttackPlayback playback;
    EscapeState escape;
    Spoils spoils;
    VictoryState victory;
    BattleCaption battle_caption;

    int spawns_left_this_tick = most_spawns_per_tick;
    double last_status_second = 0;
    int backdrop = 0;
    int backdrop_ticks = 0;
    bool blink = false;
    bool debug_overlay = false;

    EnemyDef& enemy_in(int slot) { return enemies[formation_entry_of(slot)]; }
    const EnemyDef& enemy_in(int slot) const { return enemies[formation_entry_of(slot)]; }

    FighterSet living() const;
    FighterSet visible() const;
    FighterSet flagged(EnemyFlag flag) const;
    FighterSet present_heroes() const;
};

void set_battle_caption(Battle& battle, std::string text, int ticks, int delay = 0);

}  // namespace mirabolt
