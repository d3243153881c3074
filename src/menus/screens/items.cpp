// The item screen: using, swapping, sorting and discarding what the party carries.
#include <array>
#include <utility>

#include "engine/graphics/display.h"
#include "engine/graphics/text_drawing.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "gamedata/widgets.h"
#include "menus/inventory_grid.h"
#include "menus/item_rules.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "menus/target_panel.h"
#include "world/controls.h"
#include "world/inventory.h"
#include "world/songs.h"
#include "world/spell_lists.h"

namespace mirabolt {
namespace {

// The row of commands above the slots.
constexpr int done_entry = -3;
// Commands are negative and inventory slots start at 0, so a single cursor covers both. Anything
// that looks up a slot must rule out the commands first.
constexpr int autosort_entry = -2;
constexpr int trash_entry = -1;

std::string caption_of(int entry) {
    constexpr std::array commands{texts::done, texts::autosort, texts::trash};
    if (entry >= 0) return inventory[entry].caption;
    // Subtracting the first command turns the entry into an index: -3 gives 0 for done, and -1
    // gives 2 for trash.
    return padded_to(global_text(commands[entry - done_entry]), inventory_caption_length);
}

// Draws straight onto the visible page and waits for input there, so the screen's own frames stand
// still until the player responds.
void announce_learned(int slot, int spell) {
    const std::string text = heroes[slot].name + " " + global_text(texts::learned) + " " + attack_name(spell);
    centerbox(160, 100, min_int(width_of(text) + 16, page_width), 24, 1, visible_page);
    // A text wider than the page would start left of it; it is held at 0 so that its beginning
    // stays readable.
    print_text_outlined(text, max_int(centered_text_x(text, 160), 0), 95, ui_colors[Ui::Text], visible_page);
    show_page(visible_page);
    wait_for_any_input();
}

bool teach(std::optional<int> slot, int spell) {
    // Without a target nothing is tried, and it counts as not learned. The caller uses the result
    // to decide whether the item is spent.
    const bool learned = slot && trylearn(*slot, spell);
    menu_sound(learned ? Gen::SpellLearnedSound : Gen::NothingLearnedSound);
    if (learned) announce_learned(*slot, spell);
    return learned;
}

// An item that teaches is offered to one living hero, whatever its attack would say.
TargetPanel panel_for(const ItemDef& item) {
    const AttackData attack = item.menu_attack ? load_attack_data(*item.menu_attack) : AttackData{};
    TargetPanel panel{.shown_stat = attack.target_stat};
    if (!item.taught_spell) {
        panel.attack = item.menu_attack;
        panel.setting = attack.target_setting;
    }
    // Aiming reads the panel as set up so far, so the attack and its setting are left out for an
    // item that teaches. The attack is filled in only afterwards.
    panel.aim_from(0);
    panel.attack = item.menu_attack;
    return panel;
}

// Use picks up a slot first. Used on another slot it then swaps the two, and used on the same slot
// it uses the item there. If that needs a target, a panel opens and takes all input until it
// closes. A text box set by an item ends the screen.
class ItemScreen {
public:
    ScreenStep handle_input() {
        if (!panel_) return browse();
        choose_target();
        return ScreenStep::Stay;
    }

    void draw() const {
        const int rows = (last_inventory_slot() + 1) / inventory_row_length;
        // Grows by 8 for each row and stops at 180: ten rows give 100, and twenty or more give
        // 180.
        edgeboxstyle(8, 5, 304, min_int(rows * 8 + 20, 180), 0, drawing_page);
        for (int entry = grid_.first_shown(); entry <= grid_.last_shown(); ++entry) {
            grid_.draw_entry(entry, caption_of(entry), colours_of(entry));
        }
        centerbox_fuzzy(160, 192, 312, 16, 4, drawing_page);
        print_centred(info_, 160, 187);
        if (panel_) panel_->draw(160);
        grid_.draw_scroll_bar();
    }

    std::optional<int> text_box() const { return text_box_; }

private:
    ScreenStep browse() {
        if (control_pressed(Control::Menu)) {
            // Menu first puts down a picked-up slot, and only with nothing picked up does it
            // leave.
            if (!selection_) return ScreenStep::Leave;
            selection_.reset();
            menu_sound(Gen::CancelSound);
            refresh_info();
        } else if (control_pressed(Control::Use)) {
            // Has to be caught here, because choose has no case for it and would take -3 for a
            // slot.
            if (grid_.cursor() == done_entry) return ScreenStep::Leave;
            choose(grid_.cursor());
            refresh_info();
        } else {
            if (grid_.move_by_arrows()) refresh_info();
            grid_.turn_pages_by_keys();
        }
        return text_box_ ? ScreenStep::LeaveQuietly : ScreenStep::Stay;
    }

    void choose(int entry) {
        if (entry == autosort_entry) {
            menu_sound(autosort_inventory(catalogue_) ? Gen::AcceptSound : Gen::CancelSound);
        } else if (entry == trash_entry) {
            discard_selection();
        } else if (!selection_) {
            selection_ = entry;
            menu_sound(Gen::AcceptSound);
        } else if (const int selected = *std::exchange(selection_, std::nullopt); selected != entry) {
            swap_inventory_slots(selected, entry);
            menu_sound(Gen::AcceptSound);
        } else {
            begin_use(entry);
        }
    }

    void discard_selection() {
        // An item that may not be discarded stays picked up, and refresh_info tells the player why
        // nothing happened.
        if (!selection_ || !may_be_discarded(catalogue_.in_slot(*selection_))) return;
        // Looked at before the slot is emptied. An empty slot is put down without a sound.
        if (inventory[*selection_].used) menu_sound(Gen::AcceptSound);
        empty_inventory_slot(*selection_);
        selection_.reset();
    }

    void begin_use(int slot) {
        const ItemDef& item = catalogue_.in_slot(slot);
        // Teaching and attacking come before a text box, so an item with both never opens its box
        // from here. An item with none of the three does nothing.
        if (item.taught_spell || item.menu_attack) {
            const TargetPanel panel = panel_for(item);
            // The panel opens only if aiming found somebody. None is open at this point, since
            // browse runs only without one, so the sound below tells which case it was.
            if (panel.aim.target) panel_ = panel;
            menu_sound(panel_ ? Gen::AcceptSound : Gen::CancelSound);
        } else if (item.menu_text_box) {
            // Spent now, because the screen ends in this same tick and the text box is left to the
            // caller.
            if (item.consumability == Consumability::UsedUp) use_inventory_slot(slot);
            menu_sound(Gen::AcceptSound);
            text_box_ = item.menu_text_box;
        }
    }

    void choose_target() {
        if (control_pressed(Control::Menu)) {
            menu_sound(Gen::CancelSound);
            close_panel();
            return;
        }
        // Set again on each tick, so it follows the slot's caption while the panel stays open from
        // one use to the next.
        info_ = caption_of(grid_.cursor());
        panel_->move_by_keys();
        if (panel_->toggle_spread_by_keys()) menu_sound(Gen::CursorSound);
        if (control_pressed(Control::Use)) use_on_target(grid_.cursor());
    }

    void use_on_target(int slot) {
        const ItemDef& item = catalogue_.in_slot(slot);
        const bool taught = item.taught_spell && teach(panel_->aim.target, *item.taught_spell);
        // Kept apart from the teaching, so that an item with both does both. It is still spent
        // only once, and only if at least one of them worked.
        const bool hit = item.menu_attack && use_attack_in_menu(*item.menu_attack, panel_->aim, std::nullopt);
        const bool is_spent = (taught || hit) && item.consumability == Consumability::UsedUp;
        // The panel stays open for another use unless use_inventory_slot returns true. An item
        // that is not used up keeps it open too.
        if (is_spent && use_inventory_slot(slot)) close_panel();
    }

    void close_panel() {
        panel_.reset();
        refresh_info();
    }

    void refresh_info() {
        const int entry = grid_.cursor();
        info_ = entry >= 0 ? catalogue_.in_slot(entry).description : "";
        // Only the trash command with a filled slot picked up goes on, to name what would be
        // discarded. Otherwise the line is the item's description, or blank on a command.
        if (entry != trash_entry || !selection_ || !inventory[*selection_].used) return;
        info_ = global_text(texts::discard) + " " + caption_of(*selection_);
        if (!may_be_discarded(catalogue_.in_slot(*selection_))) {
            info_ = global_text(texts::cannot) + " " + info_ + "!";
        }
    }

    TextColours colours_of(int entry) const {
        const bool at_cursor = entry == grid_.cursor();
        // With nothing picked up the comparison is false for each entry. A picked-up slot keeps
        // its own colours even under the cursor.
        if (entry == selection_) return {entry_colour(at_cursor), blinking(Ui::Highlight, screen_blink())};

        const auto either = [&](Ui elsewhere, Ui under_cursor) -> TextColours {
            if (at_cursor) return {ui_colors[under_cursor], ui_colors[Ui::HighlightBlink]};
            return {ui_colors[elsewhere]};
        };
        // Commands must be settled before the lookup below, which needs a real slot.
        if (entry < 0) return either(Ui::Entry, Ui::Text);
        const ItemDef& item = catalogue_.in_slot(entry);
        if (!may_be_discarded(item)) return either(Ui::SelectedDisabled, Ui::Money);
        return is_usable_in_menu(item) ? either(Ui::Entry, Ui::Text) : either(Ui::Disabled, Ui::Entry);
    }

    ItemCatalogue catalogue_;
    InventoryGrid grid_{done_entry};
    std::optional<int> selection_;  // the slot picked up, to be swapped, discarded or used
    std::optional<TargetPanel> panel_;
    std::string info_;
    // Once set, browse leaves and item_menu returns it.
    std::optional<int> text_box_;
};

}  // namespace

// Gives the text box that a used item asks for, or nothing if the player simply left.
std::optional<int> item_menu() {
    ItemScreen screen;
    run_screen([&] { return screen.handle_input(); }, [&] { screen.draw(); });
    return screen.text_box();
}

}  // namespace mirabolt
