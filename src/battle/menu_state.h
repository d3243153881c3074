// The state of the one hero menu that can be open: the actions, a spell list or the items, and then the
// choice of targets.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>

#include "battle/slots.h"
#include "gamedata/attacks.h"
#include "gamedata/general.h"
#include "world/spell_lists.h"

namespace mirabolt {

struct BattleAction {
    BattleMenuEntry entry;
    std::string caption;
    bool disabled = false;
};

// A hero's own list of actions. The menu ends at its Items entry, or after the first if it has none.
struct HeroActions {
    std::array<BattleAction, battle_menu_size> actions;
    int items_index = 0;
};

struct BattleSpell {
    std::optional<int> attack;
    std::string name;
    std::string description;
    std::string cost;
    bool usable = false;
};

struct BattleSpellMenu {
    SpellListType type = SpellListType::CostsMp;
    std::array<BattleSpell, spells_per_list> spells;
    int cursor = 0;  // a place in the list, or `cancel_spell_place`
};

struct BattleItemMenu {
    static constexpr int rows = 9;
    static constexpr int page_length = rows * inventory_row_length;

    std::bitset<inventory_slot_count> usable;
    int cursor = 0;
    int top = 0;
    std::string description;
};

enum class Targeting { Off, Requested, Choosing, Automatic };

enum class TargetSpread { Never, Possible, Chosen };

struct BattleTargetMenu {
    Targeting targeting = Targeting::Off;
    TargetSetting setting = TargetSetting::One;
    TargetSpread spread = TargetSpread::Never;
    int cursor = 0;
    FighterSet valid;
    FighterSet selected;  // besides the one under the cursor
    bool dead_targets_allowed = false;
};

enum class BattleMenuMode { Actions, Spells, Items };

struct BattleMenus {
    std::optional<int> owner;  // the hero whose menu is open
    BattleMenuMode mode = BattleMenuMode::Actions;
    int action_cursor = 0;
    BattleSpellMenu spells;
    BattleItemMenu items;
    BattleTargetMenu target;
};

}  // namespace mirabolt
