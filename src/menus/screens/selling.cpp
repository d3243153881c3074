// The selling screen: the inventory, with what the shop gives for the item under the cursor.
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "menus/inventory_grid.h"
#include "menus/item_rules.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "menus/shop_texts.h"
#include "world/controls.h"
#include "world/inventory.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Sells from the inventory grid while showing the terms for the slot under the cursor. Terms come
// from the shop for an item together with its catalogue entry, and the line of text made from them
// is cached in `info_`. Whatever moves the cursor or changes the inventory must therefore call
// `refresh_info`, as the constructor, `handle_input` and `sell` do.
class SellScreen {
public:
    SellScreen(int shop, const ShopDef& definition) : shop_(shop, definition) { refresh_info(); }

    ScreenStep handle_input() {
        notice_.tick();
        if (control_pressed(Control::Menu)) return ScreenStep::Leave;
        // The sale comes before the cursor moves, so pressing Use and an arrow in one frame sells
        // the item that was shown, not its neighbour.
        if (control_pressed(Control::Use)) sell(grid_.cursor());
        if (grid_.move_by_arrows()) refresh_info();
        return ScreenStep::Stay;
    }

    void draw() const {
        centerbox(160, 92, 304, 176, 1, drawing_page);
        for (int slot = grid_.first_shown(); slot <= grid_.last_shown(); ++slot) {
            grid_.draw_entry(slot, inventory[slot].caption, colours_of(slot));
        }
        centerbox_fuzzy(160, 180, 312, 20, 4, drawing_page);
        print_centred(info_, 160, 175);
        print_ending_at(money_text(gold), 310, 1, ui_colors[Ui::Money]);
        notice_.draw();
    }

private:
    SaleTerms terms_for(int slot) const {
        return shop_.terms_for(inventory[slot].item, catalogue_.in_slot(slot));
    }

    void sell(int slot) {
        // An empty slot is passed over without a sound.
        if (!inventory[slot].used) return;
        // One set of terms decides the sound, the refusal and the sale itself, so the player is
        // given what was judged acceptable.
        const SaleTerms terms = terms_for(slot);
        menu_sound(terms.accepted ? Gen::SellSound : Gen::CannotSellSound);
        if (!terms.accepted) return;
        // The name is read before the sale, while the slot still holds the item.
        notice_.show(global_text(texts::sold) + " " + catalogue_.in_slot(slot).name);
        shop_.sell(slot, terms);
        refresh_info();
    }

    void refresh_info() {
        const int slot = grid_.cursor();
        info_ = inventory[slot].used ? sale_terms_text(terms_for(slot)) : "";
    }

    TextColours colours_of(int slot) const {
        // An empty slot doesn't count as refused, so it keeps the ordinary entry colour, and no
        // terms are asked for it.
        const bool refused = inventory[slot].used && !terms_for(slot).accepted;
        if (slot != grid_.cursor()) return {ui_colors[refused ? Ui::Disabled : Ui::Entry]};
        return {refused ? ui_colors[Ui::Money] : cursor_colour(), ui_colors[Ui::HighlightBlink]};
    }

    OpenShop shop_;
    ItemCatalogue catalogue_;
    InventoryGrid grid_{0};
    std::string info_;
    ShopNotice notice_;
};

}  // namespace

void shop_sell_menu(int shop, const ShopDef& definition) {
    SellScreen screen(shop, definition);
    run_screen([&] { return screen.handle_input(); }, [&] { screen.draw(); });
}

}  // namespace mirabolt
