// Enemy definitions: the ".dt1" lump and its working copy.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "gamedata/game_types.h"
#include "gamedata/working_copies.h"

namespace mirabolt {

constexpr int enemy_word_count = 160;
constexpr int enemy_record_size = 2 * enemy_word_count;
constexpr int longest_enemy_name = 16;

enum class EnemySize { Small = 0, Medium = 1, Large = 2 };

// Enemies are square. 0 for a size that has no name.
constexpr int enemy_size_in_pixels(EnemySize size) {
    switch (size) {
    case EnemySize::Small: return 34;
    case EnemySize::Medium: return 50;
    case EnemySize::Large: return 80;
    }
    return 0;
}

// The rare item is tried only when the common one is missed.
struct ItemChances {
    int item = 0;
    int item_percent = 0;
    int rare_item = 0;
    int rare_item_percent = 0;
};

// Always one of the three.
enum class Stealing { Never = -1, Once = 0, Unlimited = 1 };

enum class EnemyFlag {
    HarmedByCures = 0,
    LosesTurnWithoutMp = 1,
    Boss = 2,
    BlocksRunning = 3,
    DiesWithoutBoss = 4,
    RunsOffInsteadOfDying = 5,
    UntargetableByEnemies = 6,
    UntargetableByHeroes = 7,
    IgnoredForVictory = 8,
    DoesNotFlinch = 9,
};

// The enemies that it calls, `count` at a time.
struct EnemySpawns {
    std::optional<int> on_death;
    std::optional<int> on_death_without_element;
    std::optional<int> when_alone;
    std::optional<int> on_hit_without_element;
    std::array<std::optional<int>, element_count> on_hit_by_element;
    int count = 0;
};

enum class EnemyMood { Normal = 0, Desperate = 1, Alone = 2 };
constexpr int attacks_per_mood = 5;
using EnemyAttackList = std::array<std::optional<int>, attacks_per_mood>;

struct EnemyDef {
    std::string name;
    Stealing stealing = Stealing::Once;
    ItemChances stolen;
    std::optional<int> dissolve_style;  // none for the game's default
    int dissolve_ticks = 0;             // 0 for half its width
    std::optional<int> death_sound;     // none for the game's default,
    bool dies_silently = false;         // unless this is set
    int picture = 0;
    int palette = 0;
    EnemySize size = EnemySize::Small;
    int gold = 0;
    int experience = 0;
    ItemChances dropped;
    StatBlock stats;
    ElementBits elements;
    Flags<EnemyFlag> flags;
    EnemySpawns spawns;
    EnumArray<EnemyMood, EnemyAttackList, 3> attacks;
    StoredBytes stored;
};

// An enemy that the file lacks is blank.
EnemyDef load_enemy_def(int number, LumpCopy copy);
bool save_enemy_def(const EnemyDef& enemy, int number, LumpCopy copy);

// One word of the working copy, as scripts address it. Both numbers are clamped to their ranges.
int read_enemy_word(int enemy, int word);
void write_enemy_word(int enemy, int word, int value);

}  // namespace mirabolt
