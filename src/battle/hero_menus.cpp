/*
 * Turns the player's controls into a queued attack for one hero. On each call serve_hero_menu runs
 * the menu that the mode names for the hero in menus.owner, until choose_attack queues an attack
 * and requests targeting; from then on the target menu is served instead. The spell and item menus
 * are filled when they open, and a choice is checked again when it is made, since the battle may
 * have changed behind them. The open menu lives in battle.menus, which has room for one owner, so
 * one hero chooses at a time.
 */
#include "battle/hero_menus.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/costs.h"
#include "battle/target_menu.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "gamedata/text_utilities.h"
#include "gamedata/widgets.h"
#include "world/controls.h"
#include "world/inventory.h"

namespace mirabolt {
namespace {

using ActionKind = BattleMenuEntry::Kind;

std::string menu_caption(std::string_view name) {
    return pad_text(name, " ", longest_attack_name);
}

std::string action_name(const BattleMenuEntry& entry, const HeroDef& definition) {
    switch (entry.kind) {
    case ActionKind::Attack: return attack_name(entry.number);
    case ActionKind::SpellList: return definition.spell_lists[entry.number].name;
    case ActionKind::Items: return global_text(texts::battle_item);
    default: return "";
    }
}

// The delay stands still while the menu is open, so one tick of it holds the attack until it has targets.
void choose_attack(Battle& battle, int hero, int attack, const AttackSource& source = {}) {
    battle.fighters[hero].queued_attack = attack;
    // A delay of 0 in the record becomes 1, while a delay of 5 stays 5.
    battle.fighters[hero].attack_delay = std::max(battle.records.attack(attack).delay, 1);
    // Written for each choice, even when empty, so that the item slot or spell level of an earlier
    // choice does not cling to this attack.
    battle.party[hero].source = source;
    battle.menus.mode = BattleMenuMode::Actions;
    battle.menus.target.targeting = Targeting::Requested;
    // serve_hero_menu goes on to the target menu in the same call, and the press that chose the
    // attack must not also choose the target.
    clear_controls();
}

void back_to_actions(Battle& battle) {
    battle.menus.mode = BattleMenuMode::Actions;
    // battle_spell_menu goes on reading the controls after this call. With the press cleared, the
    // rest of its checks find nothing to do.
    clear_controls();
}

// Spells

std::string cost_caption(const Battle& battle, int hero, const AttackData& attack, std::optional<int> level) {
    // Levels count from 0 but are shown from 1, so level 2 reads as 3. After it comes what the
    // hero's lmp holds for that level.
    if (level)
        return fmt::format("Level{}:  {}", int_text_spaced(*level + 1),
                           int_text_spaced(heroes[hero].lmp[*level]));
    const FighterStats& stats = battle.fighters[hero].stats;
    return fmt::format("{} {} {}/{}", int_text_spaced(mp_cost_for(attack, stats)), global_text(texts::mp),
                       stats.current[Stat::Mp], stats.maximum[Stat::Mp]);
}

void open_spell_menu(Battle& battle, int hero, int list, SpellListType type) {
    battle.menus.mode = BattleMenuMode::Spells;
    // Starts afresh, so that a place skipped below has no attack left over from another list.
    // battle_spell_menu ignores the use of such a place.
    battle.menus.spells = {.type = type};
    for (int place = 0; place < spells_per_list; ++place) {
        const std::optional<int> spell = heroes[hero].spell[list][place];
        if (!spell) continue;
        const AttackData& attack = battle.records.attack(*spell);
        const std::optional<int> level = level_spent_by(type, place);
        battle.menus.spells.spells[place] = {.attack = spell,
                                             .name = menu_caption(attack.name),
                                             .description = attack.description,
                                             .cost = cost_caption(battle, hero, attack, level),
                                             .usable = attack_usable(battle, attack, hero, level)};
    }
}

std::optional<int> pick_random_spell(int hero, int list) {
    const int count = count_list_spells(hero, list);
    // The loop below ends only by passing known spells, so with none it would run for ever.
    if (count == 0) return std::nullopt;

    const KnownSpells& spells = heroes[hero].spell[list];
    int place = random_below(spells_per_list);
    // Walks on from a random place, wrapping round, until it has passed between 1 and count known
    // spells. In a list of eight places with spells in 0, 3 and 7, a start at 5 with 2 to pass
    // meets 7, then 0, and takes the spell in 0. From any start, each known spell answers to one
    // number of passes, so gaps in the list do not favour the spell after them.
    for (int spells_to_pass = random_below(count) + 1; spells_to_pass > 0;) {
        place = (place + 1) % spells_per_list;
        if (spells[place]) --spells_to_pass;
    }
    return spells[place];
}

void use_spell_list(Battle& battle, int hero, int list) {
    const SpellListType type = battle.party[hero].definition.spell_lists[list].type;
    if (type == SpellListType::CostsMp || type == SpellListType::CostsLevelMp) {
        open_spell_menu(battle, hero, list, type);
    } else if (type == SpellListType::Random) {
        // An empty list queues nothing and leaves the action menu open.
        if (const std::optional<int> spell = pick_random_spell(hero, list))
            choose_attack(battle, hero, *spell);
    }
}

// Items

void describe_item_under_cursor(Battle& battle) {
    BattleItemMenu& menu = battle.menus.items;
    const InventorySlot& stack = inventory[menu.cursor];
    menu.description = stack.used ? battle.records.item(stack.item).description : "";
}

void open_item_menu(Battle& battle, int hero) {
    battle.menus.mode = BattleMenuMode::Items;
    // Must come first, since it wipes the cursor and the marks that the next two calls read and
    // fill.
    battle.menus.items = {};
    mark_usable_items(battle, hero);
    describe_item_under_cursor(battle);
}

// Going up or down keeps to the column.
int rows_further(int cursor, int rows, int last) {
    // With rows of 3 and a last slot of 8, one row down from slot 4 is row 2, slot 7. Another row
    // down is held at row 2, so the cursor stays on 7. The result keeps within the last slot as
    // long as that slot ends a full row.
    const int row = std::clamp(cursor / inventory_row_length + rows, 0, last / inventory_row_length);
    return row * inventory_row_length + cursor % inventory_row_length;
}

void move_item_cursor(BattleItemMenu& menu) {
    const int last = last_inventory_slot();
    if (control_pressed(Control::Up)) menu.cursor = rows_further(menu.cursor, -1, last);
    if (control_pressed(Control::Down)) menu.cursor = rows_further(menu.cursor, 1, last);
    if (key_pressed(Key::PageUp)) menu.cursor = rows_further(menu.cursor, -BattleItemMenu::rows, last);
    if (key_pressed(Key::PageDown)) menu.cursor = rows_further(menu.cursor, BattleItemMenu::rows, last);
    // Left and right run over the end of a row into its neighbour, and stop at the first and last
    // slots without wrapping.
    if (control_pressed(Control::Left)) menu.cursor = std::max(menu.cursor - 1, 0);
    if (control_pressed(Control::Right)) menu.cursor = std::min(menu.cursor + 1, last);

    // The cursor and the top are slots, while top_showing reckons in rows. Multiplying back makes
    // the top the first slot of a row.
    menu.top = inventory_row_length * top_showing(menu.cursor / inventory_row_length,
                                                  menu.top / inventory_row_length, BattleItemMenu::rows - 1);
}

bool is_usable_in_battle(Battle& battle, int hero, const InventorySlot& stack) {
    if (!stack.used) return false;
    const std::optional<int> number = battle.records.item(stack.item).battle_attack;
    if (!number) return false;
    const AttackData& attack = battle.records.attack(*number);
    // An attack that does not ask for the check leaves its item on offer even when attack_usable
    // would refuse it.
    return !attack.checked_in_item_menu || attack_usable(battle, attack, hero);
}

// Actions

bool is_disabled(Battle& battle, int hero, const BattleMenuEntry& entry) {
    // Spell lists and items can be opened even when nothing in them can be used.
    if (entry.kind != ActionKind::Attack) return false;
    const AttackData& attack = battle.records.attack(entry.number);
    return attack.disabled_in_action_menu_when_unusable && !attack_usable(battle, attack, hero);
}

void use_action(Battle& battle, int hero, const BattleAction& action) {
    // The cursor may rest on a disabled action, but using it does nothing.
    if (action.disabled) return;
    switch (action.entry.kind) {
    case ActionKind::Attack: choose_attack(battle, hero, action.entry.number); break;
    case ActionKind::SpellList: use_spell_list(battle, hero, action.entry.number); break;
    case ActionKind::Items: open_item_menu(battle, hero); break;
    case ActionKind::Empty: break;
    }
}

}  // namespace

HeroActions build_hero_actions(int slot, const HeroDef& definition) {
    HeroActions menu;
    // The entries may fill fewer places than the menu has, and the places left over show as blanks
    // of the usual width.
    for (BattleAction& action : menu.actions) action.caption = menu_caption("");

    // Counts the entries kept, not those read, so a hidden spell list leaves no gap: if the second
    // entry is hidden, the third takes place 1.
    int index = 0;
    for (const BattleMenuEntry& entry : heroes[slot].bmenu) {
        if (entry.kind == ActionKind::SpellList && is_spell_list_hidden(slot, definition, entry.number))
            continue;
        // battle_action_menu wraps its cursor at this place, so actions after it are out of reach.
        if (entry.kind == ActionKind::Items) menu.items_index = index;
        menu.actions[index++] = {entry, menu_caption(action_name(entry, definition))};
    }
    return menu;
}

void open_hero_menu(Battle& battle, int hero) {
    battle.menus.owner = hero;
    battle.menus.mode = BattleMenuMode::Actions;
    battle.menus.action_cursor = 0;
}

void serve_hero_menu(Battle& battle) {
    const BattleMenus& menus = battle.menus;
    if (!menus.owner) return;
    const int hero = *menus.owner;
    if (menus.target.targeting == Targeting::Off) {
        switch (menus.mode) {
        case BattleMenuMode::Actions: battle_action_menu(battle, hero); break;
        case BattleMenuMode::Spells: battle_spell_menu(battle, hero); break;
        case BattleMenuMode::Items: battle_item_menu(battle, hero); break;
        }
    }
    // Tested afresh instead of in an else, because the menu served above may have just requested
    // targeting. The reference sees that change, and the target menu starts without losing a tick.
    if (menus.target.targeting != Targeting::Off) battle_target_menu(battle, hero);
}

void battle_action_menu(Battle& battle, int hero) {
    HeroActions& menu = battle.party[hero].hero_menu;
    // Worked out on each call, since the hero's stats can change while the menu stays open.
    for (BattleAction& action : menu.actions) action.disabled = is_disabled(battle, hero, action.entry);

    if (control_pressed(Control::Menu)) {
        // The other heroes are asked before this one is again.
        battle.state.hero_rotation = hero;
        battle.menus.owner.reset();
        return;
    }
    int& cursor = battle.menus.action_cursor;
    // With the items at place 3, going up from 0 leads to 3, and going down from 3 leads to 0.
    if (control_pressed(Control::Up)) cursor = wrap_int(cursor, 0, menu.items_index, -1);
    if (control_pressed(Control::Down)) cursor = wrap_int(cursor, 0, menu.items_index, 1);
    if (control_pressed(Control::Use)) use_action(battle, hero, menu.actions[cursor]);
}

void battle_spell_menu(Battle& battle, int hero) {
    BattleSpellMenu& menu = battle.menus.spells;
    int& cursor = menu.cursor;
    if (control_pressed(Control::Menu)) back_to_actions(battle);
    if (control_pressed(Control::Up)) cursor = spell_place_above(cursor);
    if (control_pressed(Control::Down)) cursor = spell_place_below(cursor);
    // Right can step from the place before cancel onto it, but once there neither left nor right
    // moves the cursor.
    if (control_pressed(Control::Left) && cursor > 0 && cursor < cancel_spell_place) --cursor;
    if (control_pressed(Control::Right) && cursor < cancel_spell_place) ++cursor;
    if (!control_pressed(Control::Use)) return;

    if (cursor == cancel_spell_place) {
        back_to_actions(battle);
    } else if (const std::optional<int> spell = menu.spells[cursor].attack) {
        const std::optional<int> level = level_spent_by(menu.type, cursor);
        // The usable mark dates from when the menu opened, and the hero may have lost the means
        // since, so the test is made again.
        if (attack_usable(battle, battle.records.attack(*spell), hero, level)) {
            choose_attack(battle, hero, *spell, {.spell_level = level});
        }
    }
}

void battle_item_menu(Battle& battle, int hero) {
    BattleItemMenu& menu = battle.menus.items;
    if (control_pressed(Control::Menu)) {
        back_to_actions(battle);
        return;
    }
    move_item_cursor(menu);
    describe_item_under_cursor(battle);

    // Another hero's attack may have used the item up since the menu opened.
    const InventorySlot& stack = inventory[menu.cursor];
    if (!control_pressed(Control::Use) || !menu.usable[menu.cursor] || !stack.used) return;
    const ItemDef& item = battle.records.item(stack.item);
    if (!item.battle_attack) return;

    // An item that is not used up passes no slot, so the attack does not name any part of the
    // inventory as its source.
    const bool used_up = item.consumability == Consumability::UsedUp;
    choose_attack(battle, hero, *item.battle_attack,
                  {.inventory_slot = used_up ? std::optional(menu.cursor) : std::nullopt});
}

void abandon_hero_menu(Battle& battle) {
    withdraw_choice(battle);
    battle.menus.owner.reset();
    battle.menus.mode = BattleMenuMode::Actions;
}

// Also called when a steal adds an item during the battle, so that an item menu already open can
// offer it. The marks hold for this one hero and must be made again for another.
void mark_usable_items(Battle& battle, int hero) {
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
        battle.menus.items.usable[slot] = is_usable_in_battle(battle, hero, inventory[slot]);
    }
}

}  // namespace mirabolt
