// The open hero menu, and the pointers at its owner and its targets.

#include <algorithm>

#include "battle/drawing.h"
#include "engine/graphics/primitives.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "menus/screen_parts.h"
#include "menus/scrollbar.h"
#include "world/inventory.h"

namespace mirabolt {
namespace {

struct EntryLook {
    bool usable = true;
    bool under_cursor = false;
};

// The cursor blinks on a disabled entry as well, in a colour of its own, so the player can still
// see where it stands.
void draw_entry(const Battle& battle, std::string_view text, int x, int y, EntryLook look) {
    if (look.under_cursor) {
        print_plain(text, x, y, blinking(look.usable ? Ui::Selected : Ui::SelectedDisabled, battle.blink),
                    ui_colors[Ui::Highlight]);
    } else {
        print_plain(text, x, y, ui_colors[look.usable ? Ui::Entry : Ui::Disabled]);
    }
}

void draw_description(std::string_view text, int x, int y) {
    print_plain(text, x, y, ui_colors[Ui::Description]);
}

// Centred over the actor as far as the screen allows, so far above its top.
void draw_label(const Battle& battle, std::string_view text, int slot, int rise) {
    const BattleActor& actor = battle.actors[slot];
    print_centred(text, round_int(actor.centre_x()), actor.y - rise, blinking(Ui::Selected, battle.blink));
}

// items_index is the last entry, not the count. The box's centre moves down by half of what its
// height grows, which fixes its top at y = 5: with a last index of 3 the centre is 25 and the
// height 40, and the captions stand at 9, 17, 25 and 33.
void draw_action_menu(const Battle& battle, const HeroActions& menu) {
    const int last = menu.items_index;
    centerbox(268, 4 * last + 13, 88, 8 * last + 16, 1, drawing_page);
    for (int index = 0; index <= last; ++index) {
        const BattleAction& action = menu.actions[index];
        draw_entry(battle, action.caption, 228, 8 * index + 9,
                   {.usable = !action.disabled, .under_cursor = index == battle.menus.action_cursor});
    }
}

void draw_spell_details(const BattleSpell& spell) {
    if (!spell.description.empty()) fill_rect(5, 74, 311, 1, ui_colors[ui_box_edge(0)], drawing_page);
    draw_description(spell.description, 9, 77);
    draw_description(spell.cost, 308 - width_of(spell.cost), 90);
}

void draw_spell_menu(const Battle& battle) {
    const BattleSpellMenu& menu = battle.menus.spells;
    centerbox(160, 52, 310, 94, 1, drawing_page);
    fill_rect(5, 87, 310, 1, ui_colors[ui_box_edge(0)], drawing_page);
    // Each row is one spell level and its places are 104 pixels apart, so the third column begins
    // at x = 224.
    for (int place = 0; place < spells_per_list; ++place) {
        const BattleSpell& spell = menu.spells[place];
        // An empty place has no name, so nothing shows there, not even the cursor.
        draw_entry(battle, spell.name, 104 * (place % spells_per_level) + 16, 8 * spell_level_at(place) + 8,
                   {.usable = spell.usable, .under_cursor = place == menu.cursor});
    }

    // The cancel entry stands for no spell, so the details may be looked up by the cursor only
    // when it is elsewhere.
    const bool on_cancel = menu.cursor == cancel_spell_place;
    draw_entry(battle, global_text(texts::cancel_spell), 9, 90, {.under_cursor = on_cancel});
    if (!on_cancel) draw_spell_details(menu.spells[menu.cursor]);
}

void draw_item_menu(const Battle& battle) {
    constexpr int row_length = inventory_row_length;
    const BattleItemMenu& menu = battle.menus.items;
    const int last = last_inventory_slot();
    // Eight pixels a row and eight for the edges: eight rows make 72, while nine would make 80 and
    // are held to 78.
    const int height = std::min(78, (last + 1) / row_length * 8 + 8);
    edgeboxstyle(8, 4, 304, height, 0, drawing_page);
    // The scrollbar counts in rows, so the slot numbers are divided by the row length. Its page
    // size is one less than the rows shown.
    const MenuCursor rows{.cursor = menu.cursor / row_length,
                          .top = menu.top / row_length,
                          .last = last / row_length,
                          .page_size = BattleItemMenu::rows - 1};
    draw_scrollbar(rows, {8, 4, 304, height}, 0, drawing_page);

    // The column comes from the slot and the row from its distance to the top, so menu.top has to
    // be the first slot of a row, or entries would land in the wrong places. The last page may be
    // short, hence the second bound.
    for (int slot = menu.top; slot <= std::min(menu.top + BattleItemMenu::page_length - 1, last); ++slot) {
        draw_entry(battle, inventory[slot].caption, 96 * (slot % row_length) + 20,
                   8 * ((slot - menu.top) / row_length) + 8,
                   {.usable = menu.usable[slot], .under_cursor = slot == menu.cursor});
    }
    // This box begins where the list ends: a list 78 high puts it at y = 82 and its text at 86.
    edgeboxstyle(8, height + 4, 304, 16, 0, drawing_page, BoxFill::Translucent);
    draw_description(menu.description, 12, height + 8);
}

// Marks the chosen targets as well as the one under the cursor, so an attack on several shows a
// pointer and a name over each.
void draw_target_pointers(const Battle& battle) {
    const BattleTargetMenu& menu = battle.menus.target;
    for (int slot : fighter_slots) {
        if (!menu.selected[slot] && slot != menu.cursor) continue;
        draw_label(battle, pointer_glyph, slot, 6);
        draw_label(battle, battle.actors[slot].name, slot, 16);
    }
}

}  // namespace

void draw_battle_menus(const Battle& battle) {
    const BattleMenus& menus = battle.menus;
    if (!menus.owner) return;

    // The action menu stays up beneath whatever else is open. Choosing targets hides the spell and
    // item lists and the owner's pointer, which leaves the fighters in view.
    draw_action_menu(battle, battle.party[*menus.owner].hero_menu);
    if (menus.target.targeting != Targeting::Off) {
        draw_target_pointers(battle);
        return;
    }
    // The pointer hops between 3 and 5 pixels above the hero in time with the blinking.
    if (!has_option(GameOption::HideBattleCursor))
        draw_label(battle, pointer_glyph, *menus.owner, battle.blink ? 3 : 5);
    if (menus.mode == BattleMenuMode::Spells) draw_spell_menu(battle);
    if (menus.mode == BattleMenuMode::Items) draw_item_menu(battle);
}

}  // namespace mirabolt
