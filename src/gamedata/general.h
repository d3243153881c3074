// `gen`, the game's general data: record counts, game-wide settings and a little of the state of play.
#pragma once

#include <optional>

#include "engine/base/enum_array.h"
#include "gamedata/game_types.h"

namespace mirabolt {

// "Last" words hold the highest valid record number. Words marked "+ 1" hold 0 for none: read them with
// `gen_reference`.
enum class Gen {
    LastMap = 0,
    TitleBackdrop = 1,
    TitleSong = 2,    // + 1
    VictorySong = 3,  // + 1
    LastHeroPicture = 26,
    LastSmallEnemyPicture = 27,
    LastMediumEnemyPicture = 28,
    LastLargeEnemyPicture = 29,
    LastWalkaboutPicture = 30,
    LastWeaponPicture = 31,
    LastAttackPicture = 32,
    LastTileset = 33,
    LastAttack = 34,
    LastHero = 35,
    LastEnemy = 36,
    LastFormation = 37,
    LastSpritePalette = 38,
    LastTextBox = 39,
    NewGameScript = 41,
    GameOverScript = 42,
    SuspendBits = 44,

    // Each camera mode gives the four words after it a meaning of its own.
    CameraMode = 45,
    CameraTrailEntry = 46,
    CameraNpc = 46,
    CameraPanDirection = 46,
    CameraPanStepsLeft = 47,
    CameraPanSpeed = 48,
    CameraFocusX = 46,
    CameraFocusY = 47,
    CameraFocusSpeedX = 48,
    CameraFocusSpeedY = 49,

    ScriptBackdrop = 50,  // + 1
    PlayDays = 51,
    PlayHours = 52,
    PlayMinutes = 53,
    PlaySeconds = 54,
    LastVehicle = 55,
    LoadGameScript = 57,
    TextBoxBackdrop = 58,  // + 1
    DefaultDissolve = 59,
    JoystickInUse = 60,
    PoisonCharacter = 61,
    StunCharacter = 62,
    DamageCap = 63,  // 0 for none
    MuteCharacter = 64,
    FirstStatCap = 65,  // see `stat_cap`
    LastStatCap = 76,
    LastSfx = 77,
    DefaultMasterPalette = 78,
    LastMasterPalette = 79,
    LastMenu = 80,
    LastMenuItem = 81,
    LastItem = 82,
    LastBoxBorder = 83,
    LastPortrait = 84,
    InventorySize = 85,  // see `last_inventory_slot`
    FormatVersion = 95,
    StartingMoney = 96,
    LastShop = 97,
    BackdropCount = 100,
    OptionBits = 101,
    StartX = 102,  // in tiles
    StartY = 103,
    StartMap = 104,
    DefaultDeathSound = 171,  // + 1, like all the sounds
    LastSong = 172,
    AcceptSound = 173,
    CancelSound = 174,
    CursorSound = 175,
    TextBoxLineSound = 176,
    MoreOptionBits = 177,
    SpellLearnedSound = 179,
    NothingLearnedSound = 180,
    BuySound = 181,
    HireSound = 182,
    SellSound = 183,
    CannotBuySound = 184,
    CannotSellSound = 185,
};

constexpr int gen_word_count = 361;
constexpr int current_format_version = 7;

// Scripts and saved games reach only this many words, and scripts can put any int into them.
constexpr int gen_script_word_count = 105;

using GeneralData = EnumArray<Gen, int, gen_word_count>;
inline GeneralData gen;

// The word a script names by number; null when it may not.
int* find_script_gen_word(int index);

inline std::optional<int> gen_reference(Gen word) {
    return from_plus_one(gen[word]);
}

// Whether the number lies in 0..gen[last].
inline bool is_record_number(int number, Gen last) {
    return in_range(number, 0, gen[last]);
}

// How many records a "last" word stands for, kept to what a 16-bit word can say: a safe loop bound.
inline int record_count(Gen last) {
    return clamp_int(gen[last], -1, 32767) + 1;
}

// The parts of the map engine that scripts can switch off.
enum class Suspend {
    Npcs = 0,
    Player = 1,
    Obstruction = 2,
    HeroWalls = 3,
    NpcWalls = 4,
    Caterpillar = 5,
    RandomBattles = 6,
    TextBoxAdvance = 7,
    Overlay = 8,
    MapMusic = 9,
};

bool is_suspended(Suspend part);
void set_suspended(Suspend part, bool suspended);

// The bits of `Gen::OptionBits`, and from 16 on those of `Gen::MoreOptionBits`.
enum class GameOption {
    PauseOnBattleSubmenus = 0,
    ShowWholeParty = 1,
    LevelUpKeepsHp = 2,
    LevelUpKeepsMp = 3,
    InnsDoNotRevive = 4,
    TeamMenuInsteadOfOrder = 5,
    HideReadyMeter = 6,
    HideHealthMeter = 7,
    NoDebugKeys = 8,
    LevelUpAddsEquipmentBonus = 9,
    ScriptsMayInterruptThemselves = 10,
    SkipTitleScreen = 11,
    SkipLoadMenu = 12,
    PauseOnAllBattleMenus = 13,
    HideBattleCursor = 14,

    PushedNpcsPassThroughNpcs = 16,
    NoRunningAway = 17,
    ReloadKeepsScripts = 18,  // a saved game does not bring its own game-over and load-game scripts
    DeadHeroesShareExperience = 19,
};

bool has_option(GameOption option);
void set_option(GameOption option, bool on);

// Any other number in the word acts as `Fixed`.
enum class CameraMode { Fixed = -1, FollowHero = 0, FollowNpc = 1, Pan = 2, Focus = 3 };

inline CameraMode camera_mode() {
    return static_cast<CameraMode>(gen[Gen::CameraMode]);
}

inline void set_camera_mode(CameraMode mode) {
    gen[Gen::CameraMode] = to_int(mode);
}

// The most that one of the twelve stats may reach; nothing when the game sets no cap.
std::optional<int> stat_cap(Stat stat);

inline int capped_stat(Stat stat, int value) {
    return min_int(value, stat_cap(stat).value_or(value));
}

constexpr int inventory_slot_count = 600;
constexpr int inventory_row_length = 3;

// The last slot of the last whole row that the game allows: 2..599.
int last_inventory_slot();

// Words that the lump lacks keep their values. A missing lump is a fatal error and gives false.
bool load_general_data();

// All or nothing. The words that `gen` has no room for stay as the lump had them.
bool save_general_data();

}  // namespace mirabolt
