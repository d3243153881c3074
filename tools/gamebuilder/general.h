// The settings of the game as a whole. The counts of its records are filled in when it is written.
#pragma once

#include "gamebuilder/basics.h"
#include "gamebuilder/fighters.h"

namespace gamebuilder {

// clang-format off
enum class GameBit {
    // Numbers 6 and 7 are skipped, which makes NoDebugKeys 8 and NoBattlePointer 14. A name put in
    // the middle would renumber the ones after it.
    PauseInBattleLists, WholePartyOnMap, LevelUpLeavesHp, LevelUpLeavesMp, InnsLeaveTheDead, TeamMenu,
    NoDebugKeys = 8, LevelUpAddsBonuses, ScriptsInterruptThemselves, SkipTitle, SkipLoadMenu,
    PauseInBattleMenus, NoBattlePointer,
};
enum class MoreGameBit { PushThroughNpcs, NoRunningAway, JustReloaded, DeadShareExperience };
enum class Suspended {
    Npcs, Player, Obstruction, HeroWalls, NpcWalls, Caterpillar, RandomBattles, BoxAdvance, Overlay, MapMusic,
};
// clang-format on

struct General {
    // `make_old` overwrites this with the version it is asked to imitate.
    int format_version = 7;
    int title_backdrop = 0;
    // Songs and sounds start as `none` rather than 0, because 0 is the number of a table's first
    // record.
    int title_song = none;
    int victory_song = none;
    // Scripts are known by id and not by their place in a table, so here 0 can stand for no
    // script.
    int new_game_script = 0;
    int game_over_script = 0;
    int load_game_script = 0;
    int start_map = 0;
    Point start = {5, 5};
    int money = 0;
    int master_palette = 0;
    int inventory_size = 0;
    int damage_cap = 0;
    Stats stat_caps;
    Dissolve dissolve = Dissolve::Random;
    Flags<GameBit> bits;
    Flags<MoreGameBit> more_bits;
    Flags<Suspended> suspended;
    int enemy_death_sound = none;
    int accept_sound = none;
    int cancel_sound = none;
    int cursor_sound = none;
    int letter_sound = none;
    int learned_sound = none;
    int not_learned_sound = none;
    int buy_sound = none;
    int hire_sound = none;
    int sell_sound = none;
    int cannot_buy_sound = none;
    int cannot_sell_sound = none;
    // Settings reached by word number; `make_old` sets word 81 to 0 through this.
    RawWords words;  // 0..499
};

}  // namespace gamebuilder
