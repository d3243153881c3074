/*
 * Turns the player's controls into cursor moves, cancelled menus and item actions. serve_menus
 * refreshes the items, sets up the states marked as changed and then lets only the topmost menu
 * take input. A chosen item goes through activate_menu_item, which acts by its type, and
 * afterwards its tags are set and its menu may close. open_menus and open_menu_states run in
 * parallel, one slot for one menu, and since an action can alter both, nothing that refers into
 * them should be kept across it.
 */
#include "menus/menu_input.h"

#include <utility>

#include "engine/audio/audio.h"
#include "gamedata/global_texts.h"
#include "gamedata/widgets.h"
#include "menus/menu_items.h"
#include "menus/menu_stack.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "world/controls.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/tags.h"
#include "world/text_box.h"

namespace mirabolt {
namespace {

void refresh_tags_and_npcs() {
    refresh_hero_and_item_tags();
    update_npc_visibility();
}

// The built-in screens.

void show_items() {
    const std::optional<int> box = item_menu();
    // Without a text box to show, the menu underneath stays open. Otherwise it closes before the
    // box appears; the stack may also be empty here.
    if (!box) return;
    if (!open_menus.empty()) remove_menu(top_menu());
    show_textbox(*box);
}

void show_spells() {
    if (const auto slot = pick_hero_menu(global_text(texts::whose_spells))) spells_menu(*slot);
}

void show_status() {
    if (const auto slot = pick_hero_menu(global_text(texts::whose_status))) status_screen(*slot);
    refresh_tags_and_npcs();
}

void show_equipment() {
    if (const auto slot = pick_hero_menu(global_text(texts::equip_whom))) equip_menu(*slot);
    refresh_tags_and_npcs();
}

void show_party(TeamMenuMode mode) {
    team_order_menu(mode);
    refresh_tags_and_npcs();
}

void show_load_menu() {
    const std::optional<int> slot = save_load_menu(SlotMenuMode::Load).slot;
    if (!slot) return;
    // Only the choice is recorded, and all menus close; the loading itself does not happen here.
    pending_load_slot = slot;
    close_all_menus();
}

void show_special_screen(SpecialScreen screen) {
    switch (screen) {
    case SpecialScreen::Items: show_items(); break;
    case SpecialScreen::Spells: show_spells(); break;
    case SpecialScreen::Status: show_status(); break;
    case SpecialScreen::Equip: show_equipment(); break;
    case SpecialScreen::Order: show_party(TeamMenuMode::Order); break;
    case SpecialScreen::Team: show_party(TeamMenuMode::Team); break;
    // team_or_order_screen has to answer with another screen, or this would call itself without
    // end.
    case SpecialScreen::TeamOrOrder: show_special_screen(team_or_order_screen()); break;
    case SpecialScreen::MapIfAllowed:
    case SpecialScreen::Map: minimap_screen(); break;
    case SpecialScreen::SaveIfAllowed:
    case SpecialScreen::Save: save_through_slot_menu(); break;
    case SpecialScreen::Load: show_load_menu(); break;
    case SpecialScreen::Quit:
        menu_sound(Gen::AcceptSound);
        quit_prompt();
        break;
    // Nothing to open: menu_input_tick serves the left and right keys while the cursor is on this
    // item.
    case SpecialScreen::Volume: break;
    }
}

// The other kinds of item.

void open_submenu(int record) {
    // Only the top menu may be active, as the drawing code shows a cursor in every active one.
    if (!open_menu_states.empty()) open_menu_states.back().active = false;
    add_menu(record);
    open_menu_states.back().active = true;  // still the same menu, if the stack was full
}

// Under a menu that stops the game, the script runs only once that has closed and the handle is gone.
void start_item_script(const MenuItemDefinition& item, StartAs manner) {
    // set_script_arg names no script, so the arguments wait until a new instance has really
    // started.
    if (start_script_instance(item.subtype, manner, "menuitem") != StartResult::Started) return;
    if (top_menu_allows_gameplay()) {
        set_script_arg(0, item.handle);
    } else {
        for (int i = 0; i < size_of(item.extra); ++i) set_script_arg(i, item.extra[i]);
    }
}

// The player's keys.

void swallow(Control control) {
    // Uses up the press, so that the same one does not also act on whatever reads the controls
    // next.
    clear_control(control);
    latch_keys();
}

void cancel_top_menu() {
    swallow(Control::Menu);
    remove_menu(top_menu());
    menu_sound(Gen::CancelSound);
    game_over = party_defeated();  // an item or a spell may have felled the last hero
    refresh_tags_and_npcs();
}

// Needs an open menu. Null when the cursor is outside the slots or on a hidden item; otherwise the
// pointer leads into the top menu and is good only while that menu stays.
const MenuItemDefinition* item_under_cursor() {
    const MenuItemSlots& items = open_menus.back().items;
    const int slot = open_menu_states.back().cursor;
    return is_index_of(items, slot) && items[slot].is_shown() ? &items[slot] : nullptr;
}

void serve_volume_keys() {
    const int step = pressed_left_or_right();
    if (step == 0) return;
    music_volume = clamp_int(music_volume + step, 0, loudest_music_volume);
    music_set_volume(music_volume);
}

// Keeps a copy of the item and the handle of its menu, because the action may close that menu.
void choose_item_under_cursor() {
    // Not null here, because menu_input_tick has just tested the same item.
    const MenuItemDefinition item = *item_under_cursor();
    const int menu_handle = open_menus.back().handle;
    // An unselectable caption or the volume item ends here, with no tags set and no menu closed.
    if (!activate_menu_item(item, StartAs::Interruption)) return;
    apply_signed_tag(item.set_tag);
    // Reads the tag after set_tag has been applied, so an item that turns on and toggles the same
    // tag leaves it off.
    set_tag(item.toggle_tag, !check_tag_condition(item.toggle_tag, false));
    if (item.close_when_selected) {
        // Looked up by handle because the action may have moved or closed the menu; if it is gone,
        // there is nothing to remove.
        if (const auto slot = find_menu_by_handle(menu_handle)) remove_menu(*slot);
        swallow(Control::Use);
    }
}

}  // namespace

void serve_menus() {
    refresh_menu_items();
    for (int slot = 0; slot <= top_menu(); ++slot) {
        MenuCursor& state = open_menu_states[slot];
        // The flag is cleared as it is read, so each change sets the state up once. This comes
        // before the input, which relies on the cursor's limits.
        if (std::exchange(state.changed, false)) init_menu_state(state, open_menus[slot]);
    }
    menu_input_tick();
}

void open_main_menu() {
    add_menu(main_menu_record);
    menu_sound(Gen::AcceptSound);
}

void menu_input_tick() {
    if (open_menus.empty() || open_menus.back().ignores_input) return;
    if (menu_cursor_keys(open_menu_states.back())) menu_sound(Gen::CursorSound);
    // Returns after cancelling, so one tick cannot also choose an item in the menu beneath, or
    // look for one in an empty stack.
    if (control_pressed(Control::Menu) && !open_menus.back().cannot_be_cancelled) {
        cancel_top_menu();
        return;
    }

    // Fetched after the cursor has moved, so a direction and Use pressed in the same tick choose
    // the new item.
    const MenuItemDefinition* item = item_under_cursor();
    if (item == nullptr || item->disabled) return;
    if (item->opens(SpecialScreen::Volume)) serve_volume_keys();
    if (control_pressed(Control::Use)) choose_item_under_cursor();
}

bool menu_cursor_keys(MenuCursor& state) {
    // A menu with nothing to select has last below first, and the cursor has nowhere to go.
    if (state.last < state.first) return false;
    return move_menu_state_cursor(state, {control_pressed(Control::Up), control_pressed(Control::Down)});
}

bool activate_menu_item(const MenuItemDefinition& item, StartAs manner) {
    // Settled first: the item may be gone once its action has begun.
    const bool used = !item.is_unselectable_caption() && !item.opens(SpecialScreen::Volume);
    switch (item.type) {
    case MenuItemType::Caption: break;
    // A subtype that matches no screen passes through the switch without effect, yet the item
    // still counts as used.
    case MenuItemType::SpecialScreen: show_special_screen(static_cast<SpecialScreen>(item.subtype)); break;
    case MenuItemType::Menu: open_submenu(item.subtype); break;
    case MenuItemType::TextBox:
        // Numbers of 0 or less show no box, but the item counts as used and its tags are still
        // set.
        if (item.subtype > 0) show_textbox(item.subtype);
        break;
    case MenuItemType::Script: start_item_script(item, manner); break;
    }
    return used;
}

}  // namespace mirabolt
