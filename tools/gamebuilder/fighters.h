// Heroes, enemies, what they carry and what they do to each other.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamebuilder/basics.h"

namespace gamebuilder {

// clang-format off
enum class Stat {
    // Hp to ExtraHits are 0 to 11 in the order of Stats::in_order(), and Poison to Mute follow as
    // 12 to 15 without a member in Stats. The numbers go into records, so neither order can change
    // alone.
    None = -1, Hp, Mp, Attack, Accuracy, Defense, Dodge, Magic, Will, Speed, Spare, Focus, ExtraHits,
    Poison, Regen, Stun, Mute,
};
// clang-format on

struct Stats {
    int hp = 0;
    int mp = 0;
    int attack = 0;
    int accuracy = 0;
    int defense = 0;
    int dodge = 0;
    int magic = 0;
    int will = 0;
    int speed = 0;
    int spare = 0;
    int focus = 0;
    int extra_hits = 0;

    // Fixes the order of stats in the records: hero, item, enemy and stat cap words all come from
    // it. A further stat would need a free word in each of those places.
    std::array<int, 12> in_order() const {
        return {hp, mp, attack, accuracy, defense, dodge, magic, will, speed, spare, focus, extra_hits};
    }
};

// Lists of numbers 0..7.
struct Elements {
    std::vector<int> weak_to;
    std::vector<int> strong_against;
    std::vector<int> absorbs;
    std::vector<int> enemy_types;
};

// A spell without an attack is an empty slot that still takes up its place in the list.
struct Spell {
    int attack = none;
    int level = 0;  // `none`: only an item or a script teaches it
};

enum class SpellListType { Mp, LevelMp, Random };

struct SpellList {
    std::string name;
    SpellListType type = SpellListType::Mp;
    std::vector<Spell> spells;
};

enum class HeroBit { NamedOnJoining = 24, Renamable, HidesEmptySpellLists };

struct Hero {
    std::string name = "Hero";
    int battle_picture = 0;
    int battle_palette = default_palette;
    int walkabout_picture = 0;
    int walkabout_palette = default_palette;
    int portrait = none;
    int portrait_palette = default_palette;
    int level = 0;  // on joining; `none` is the party's average
    int weapon = 0;
    Stats at_level_0 = {.hp = 100, .mp = 20, .attack = 10, .accuracy = 50, .magic = 10, .speed = 20};
    Stats at_level_99 = {.hp = 1090, .mp = 218, .attack = 109, .accuracy = 149, .magic = 109, .speed = 20};
    std::array<SpellList, 4> spell_lists;
    Elements elements;
    Flags<HeroBit> bits;
    int have_tag = 0;
    int alive_tag = 0;
    int leader_tag = 0;
    int active_tag = 0;
    int longest_name = 0;
    std::array<Point, 2> hands;
    RawWords words;
};

enum class Equip { No, Weapon, Slot2, Slot3, Slot4, Slot5 };
enum class Consumption { Kept, UsedUp, KeptForEver };

struct Item {
    std::string name;
    std::string description;
    int value = 0;
    int battle_attack = none;
    int weapon_attack = none;
    Equip equip = Equip::No;
    int teaches = none;
    int field_attack = none;  // used outside battle: this or the text box
    // 0 means no text box, so an item cannot show box 0. Any higher number takes the place of
    // field_attack.
    int text_box = 0;
    int weapon_picture = 0;
    int weapon_palette = default_palette;
    Stats bonuses;
    std::vector<int> only_for;  // the heroes that may equip it; empty is all of them
    Elements elements;
    Consumption consumption = Consumption::Kept;
    int have_tag = 0;
    int in_inventory_tag = 0;
    int equipped_tag = 0;
    int equipped_by_active_tag = 0;
    std::array<Point, 2> handles;
    RawWords words;
};

// clang-format off
enum class FrameSequence { Forward, Backward, ThereAndBack, Random };
// Records hold the position of the name, from Foe as 0 to Curers as 12. Inserting or reordering
// names, here or in the other plain enums, would change what is written.
enum class TargetClass {
    Foe, Ally, Self, Anyone, AllyEvenDead, OtherAlly, LastAttacker, Harmers, Attacked, Remembered, DeadAlly,
    LastCurer, Curers,
};
enum class TargetSetting { One, All, OneOrAll, Spinning, First };
enum class Preference {
    Default, First, Closest, Farthest, Random, Weakest, Strongest, WeakestInPercent, StrongestInPercent,
};
enum class DamageMath { Normal, Weak, Strong, IgnoresDefence, NoDamage, OfMaximum, OfCurrent };
enum class AimMath {
    Normal, HalfDodge, FullDodge, NeverMisses, Magic, PercentAgainstDodge, Percent, MagicPercentAgainstWill,
    MagicPercent,
};
enum class BaseStat {
    Attack, Magic, Hp, LostHp, Random, Hundred, FirstStat,  // then the twelve stats in turn
    // The stats fill 6 to 17, so a stat is chosen with FirstStat plus its number in Stat: Speed is
    // 6 + 8 = 14. DamageDealt has to stay behind them at 18.
    DamageDealt = 18, DamageTaken, TargetDamageTaken, CureTaken, TargetCureTaken,
};
enum class AttackerMotion { Strike, Cast, Dash, Spin, JumpAway, Land, Still, CastInPlace, Teleport };
enum class AttackMotion {
    OnTarget, Thrown, DrawnBack, Dropped, Ring, Wave, Scattered, TargetByTarget, FromTheSky, Sweep, Unseen,
};
enum class AttackBit {
    Cures, Divided, Drains, NeverMirrored, Steals,
    // Bits 5 to 48 belong to the six lists of an Attack, which put_attack_bits() writes into the
    // same four words. PartyRunsAway is bit 63 and fills them up.
    NoExtraHits = 49, ErasesRewards, LeavesStatUnchanged, RemembersTarget, ForgetsTargets, AutomaticTarget,
    ShowsName, HidesNumber, ResetsStatFirst, MayExceedMaximum,
    UsableOutsideBattle, HitsMp, NoVariation, AllowsZero, PartyRunsAway,
};
// Nineteen flags counted from word 65, so the last three run on into word 66.
enum class MoreAttackBit {
    NotWhileMuted, FailsOnPoisoned, FailsOnRegenerating, FailsOnStunned, FailsOnMuted, PercentIsAmount,
    ShownDisabled, ChainsOnlyOnHit, CuresPoison, CuresRegen, CuresStun, CuresMute, CancelsQueuedAttack,
    NotCancellable, NoSpawnOnHit, NoSpawnOnDeath, ItemChecksUsability, RecheckedAtStart, NoFlinch,
};
enum class TagEvent { Never, Use, Hit, Miss, Kill };
// clang-format on

struct TagEffect {
    int tag = 0;
    TagEvent on = TagEvent::Never;
    int condition = 0;
};

struct ItemCount {
    int item = none;
    int count = 1;
};

struct Attack {
    std::string name;
    std::string description;
    int picture = 0;
    int palette = default_palette;
    FrameSequence frames = FrameSequence::Forward;
    TargetClass target_class = TargetClass::Foe;
    TargetSetting target_setting = TargetSetting::One;
    DamageMath damage = DamageMath::Normal;
    AimMath aim = AimMath::NeverMisses;
    BaseStat base_stat = BaseStat::Attack;
    int mp_cost = 0;
    int hp_cost = 0;
    int money_cost = 0;
    int extra_percent = 0;
    int chain = none;
    // Written only together with a chain; without one, encode() leaves this word alone.
    int chain_chance = 100;
    AttackerMotion attacker_motion = AttackerMotion::Strike;
    AttackMotion motion = AttackMotion::OnTarget;
    int delay = 0;
    int strikes = 1;
    // Stored as it is, so it needs a real stat. preference_stat and defence_stat are stored one
    // higher, which turns None into 0 and Hp into 1.
    Stat target_stat = Stat::Hp;
    Preference preference = Preference::Default;
    Stat preference_stat = Stat::None;
    Stat defence_stat = Stat::None;
    Flags<AttackBit> bits;
    Flags<MoreAttackBit> more_bits;
    // This list and the four after it have eight bits each, so their numbers run from 0 to 7.
    std::vector<int> elements;
    std::vector<int> strong_against_types;
    std::vector<int> fails_on_strong_against;
    std::vector<int> fails_on_types;
    std::vector<int> spared_enemy_slots;
    // Only 0 to 3 fit: slot 4 would set bit 49, which is NoExtraHits.
    std::vector<int> spared_hero_slots;
    std::string caption;
    int caption_ticks = 0;
    int caption_delay = 0;
    std::vector<TagEffect> tag_effects;
    std::vector<ItemCount> item_costs;
    int sound = none;
    RawWords words;  // 0..39 lie in ".dt6", 40..100 in "attack.bin"
};

// clang-format off
enum class EnemySize { Small, Medium, Large };
// Written without a shift, so Never stays -1 in the record, whereas Dissolve::Default is raised to
// 0.
enum class Stealing { Never = -1, Once, Always };
enum class Dissolve { Default = -1, Random, Checkerboard, Wipe, Sink };
enum class EnemyBit {
    // Counted from word 74, where the elements take the first 32 bits. Bit 54 is therefore bit 6
    // of word 77, and NoFlinch, 63, is the last bit of that word.
    HarmedByCures = 54, LosesTurnWithoutMp, Boss, BlocksRunning, DiesWithoutBoss, RunsOff,
    UntargetableByEnemies, UntargetableByHeroes, IgnoredForVictory, NoFlinch,
};
// clang-format on

struct ItemChance {
    // Stored without a shift, unlike the item in ItemCount: 0 is the first item, not an empty
    // choice.
    int item = 0;
    int percent = 0;
};

// As an enemy's death sound; `none` is the game's default sound.
constexpr int silence = -2;

struct Enemy {
    std::string name = "Enemy";
    int picture = 0;
    int palette = default_palette;
    EnemySize size = EnemySize::Small;
    Stats stats = {.hp = 10, .attack = 5, .accuracy = 50, .speed = 10};
    int gold = 0;
    int experience = 0;
    ItemChance drop;
    ItemChance rare_drop;
    Stealing stealing = Stealing::Once;
    ItemChance steal;
    ItemChance rare_steal;
    Dissolve dissolve = Dissolve::Default;
    int dissolve_ticks = 0;
    // Sound 0 is stored as 1 and silence as -1.
    int death_sound = none;
    Elements elements;
    Flags<EnemyBit> bits;
    int spawn_on_death = none;
    int spawn_on_plain_death = none;  // "plain": by an attack without an element
    int spawn_when_alone = none;
    int spawn_on_plain_hit = none;
    // Keyed by element, 0 to 7, for words 83 to 90; the spawn count follows at 91.
    std::map<int, int> spawn_on_element;
    int spawn_count = 1;
    // This list and the two after it have five slots each, and encode() checks their lengths.
    std::vector<int> attacks;
    std::vector<int> desperate_attacks;
    std::vector<int> alone_attacks;
    RawWords words;
};

struct FormationEntry {
    int enemy = none;
    int x = 60;
    int y = 80;
};

struct Formation {
    std::vector<FormationEntry> enemies;
    int backdrop = 0;
    int song = none;
    int extra_backdrop_frames = 0;
    int backdrop_ticks = 0;
    RawWords words;
};

struct FormationSet {
    int step = 0;  // taken off the countdown to a random battle by each step
    std::vector<int> formations;
    RawWords words;
};

// Each overload builds a record of one fixed size, however much is filled in, so a record's place
// in a joined table follows from its index.
Bytes encode(const Hero& hero);
Bytes encode(const Item& item);
Bytes encode(const Attack& attack);
Bytes encode(const Enemy& enemy);
Bytes encode(const Formation& formation);
Bytes encode(const FormationSet& set);

}  // namespace gamebuilder
