// Attack definitions. Each is a record of the ".dt6" lump continued by one of "attack.bin".
#pragma once

#include <array>
#include <optional>
#include <string>

#include "gamedata/game_types.h"

namespace mirabolt {

constexpr int attack_dt6_record_size = 80;
constexpr int longest_attack_name = 10;

enum class FrameSequence { Forward = 0, Backward = 1, ThereAndBack = 2, Random = 3 };

// Sides are seen from the attacker.
enum class TargetClass {
    Foe = 0,
    Ally = 1,
    Self = 2,
    Anyone = 3,
    AllyAliveOrDead = 4,
    AllyButNotSelf = 5,
    LastAttacker = 6,
    AllAttackers = 7,
    PreviousTargets = 8,
    Remembered = 9,
    DeadAlly = 10,
    LastCurer = 11,
    AllCurers = 12,
};

enum class TargetSetting { One = 0, All = 1, OneOrAll = 2, Roulette = 3, First = 4 };

enum class TargetPreference {
    Default = 0,
    First = 1,
    Closest = 2,
    Farthest = 3,
    Random = 4,
    Weakest = 5,
    Strongest = 6,
    WeakestInPercent = 7,
    StrongestInPercent = 8,
};

enum class DamageMath {
    Normal = 0,
    Weak = 1,
    Strong = 2,
    IgnoresDefence = 3,
    NoDamage = 4,
    PercentOfMaximum = 5,
    PercentOfCurrent = 6,
};

enum class AimMath {
    Normal = 0,
    Poor = 1,  // dodge weighs double
    Bad = 2,   // and fourfold
    NeverMisses = 3,
    Magic = 4,
    PercentAgainstDodge = 5,
    Percent = 6,
    MagicPercentAgainstWill = 7,
    MagicPercent = 8,
};

// What the damage is reckoned from.
enum class BaseStat {
    Attack = 0,
    Magic = 1,
    Hp = 2,
    LostHp = 3,
    Random = 4,
    Hundred = 5,
    FirstAttackerStat = 6,  // see `attacker_stat_of`
    LastAttackerStat = 17,
    DamageDealt = 18,
    DamageTaken = 19,
    TargetDamageTaken = 20,
    CureTaken = 21,
    TargetCureTaken = 22,
};

// Which of the attacker's twelve stats the base is, if it is one of that run.
constexpr std::optional<Stat> attacker_stat_of(BaseStat base) {
    if (base < BaseStat::FirstAttackerStat || base > BaseStat::LastAttackerStat) return std::nullopt;
    return static_cast<Stat>(to_int(base) - to_int(BaseStat::FirstAttackerStat));
}

enum class AttackerAnimation {
    Strike = 0,
    Cast = 1,
    Dash = 2,
    Spin = 3,
    Jump = 4,
    Land = 5,
    Still = 6,
    StandingCast = 7,
    Teleport = 8,
};

enum class AttackAnimation {
    OnTarget = 0,
    Projectile = 1,
    ReverseProjectile = 2,
    Drop = 3,
    Ring = 4,
    Wave = 5,
    Scatter = 6,
    Sequential = 7,
    Meteor = 8,
    Sweep = 9,
    Unseen = 10,
};

enum class AttackEvent { Never = 0, Use = 1, Hit = 2, Miss = 3, Kill = 4 };

struct AttackTagEffect {
    TagChange tag = 0;
    AttackEvent event = AttackEvent::Never;
    TagCondition condition = 0;
};

inline constexpr std::array all_statuses{Stat::Poison, Stat::Regen, Stat::Stun, Stat::Mute};

struct AttackData {
    std::string name;
    std::string description;

    // How it looks and sounds.
    int picture = 0;
    int palette = 0;
    FrameSequence frame_sequence = FrameSequence::Forward;
    AttackerAnimation attacker_animation = AttackerAnimation::Strike;
    AttackAnimation animation = AttackAnimation::OnTarget;
    std::optional<int> sound;
    std::string caption;
    int caption_ticks = 0;  // negative: no caption; 0: until the attack ends
    int caption_delay = 0;
    bool never_mirrored = false;
    bool shows_name = false;
    bool hides_damage = false;
    bool target_does_not_flinch = false;

    // Whom it hits.
    TargetClass target_class = TargetClass::Foe;
    TargetSetting target_setting = TargetSetting::One;
    TargetPreference preference = TargetPreference::Default;
    std::optional<Stat> preference_stat;  // one of the sixteen; none for `target_stat`
    std::array<bool, 8> cannot_target_enemy_slot{};
    std::array<bool, 4> cannot_target_hero_slot{};
    bool targets_automatically = false;
    bool remembers_target = false;
    bool forgets_targets = false;

    // When it hits, and how often.
    int delay = 0;
    int strikes = 0;
    bool no_extra_hits = false;
    AimMath aim_math = AimMath::Normal;
    std::array<bool, element_count> fails_on_strong_against{};
    std::array<bool, enemy_type_count> fails_on_enemy_type{};
    EnumArray<Stat, bool, fighter_stat_count> fails_on_status;  // only `all_statuses` are ever set

    // How hard.
    DamageMath damage_math = DamageMath::Normal;
    BaseStat base_stat = BaseStat::Attack;
    std::optional<Stat> defence_stat;  // one of the sixteen; none for the usual one
    Stat target_stat = Stat::Hp;       // one of the sixteen
    int extra_damage_percent = 0;
    std::array<bool, element_count> elements{};
    std::array<bool, enemy_type_count> strong_against_enemy_type{};
    bool cures = false;
    bool divides_damage = false;
    bool drains = false;
    bool leaves_stat_unchanged = false;
    bool resets_stat_first = false;
    bool may_exceed_maximum = false;
    bool hits_mp_instead_of_hp = false;
    bool no_random_variation = false;
    bool allows_zero_damage = false;
    bool percent_is_amount = false;  // the percent maths deal that much, rather than set the stat to it

    // What else a hit does.
    EnumArray<Stat, bool, fighter_stat_count> cures_status;  // only `all_statuses` are ever set
    std::array<AttackTagEffect, 2> tag_effects;
    bool steals = false;
    bool erases_rewards = false;
    bool makes_party_run = false;
    bool cancels_target_attack = false;
    bool cannot_be_cancelled = false;
    bool no_spawn_on_hit = false;
    bool no_spawn_on_death = false;
    std::optional<int> chained_attack;
    int chain_percent = 0;
    bool chains_only_after_hit = false;

    // What it costs, and when it can be used.
    int mp_cost = 0;
    int hp_cost = 0;
    int money_cost = 0;
    std::array<ItemCount, 3> item_costs;  // a negative count gives the item
    bool usable_outside_battle = false;
    bool blocked_by_mute = false;
    bool disabled_in_action_menu_when_unusable = false;
    bool checked_in_item_menu = false;
    bool checked_again_at_start = false;

    StoredBytes stored;
};

// What the lumps lack reads as 0.
AttackData load_attack_data(int number);
bool save_attack_data(const AttackData& attack, int number);

// The steps of loading: the two halves of the record, and the fields of the two joined.
Bytes load_attack_dt6(int number);
Bytes load_attack_ext(int number);
AttackData unpack_attack_data(Bytes record);

}  // namespace mirabolt
