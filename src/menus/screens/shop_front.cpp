// The shop front: a shop's name over the list of its services, each of which is another screen.
#include <array>
#include <vector>

#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/widgets.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "script/instances.h"
#include "world/controls.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/tags.h"

namespace mirabolt {
namespace {

struct ShopOption {
    ShopService service;
    GlobalText caption;
};

// This order is the order on screen: the constructor of `ShopFront` walks the table and keeps the
// services that the shop has.
constexpr std::array<ShopOption, 8> shop_options{{
    {ShopService::Buy, texts::buy},
    {ShopService::Sell, texts::sell},
    {ShopService::Hire, texts::hire},
    {ShopService::Inn, texts::inn},
    {ShopService::Equip, texts::equip},
    {ShopService::Save, texts::save},
    {ShopService::Map, texts::map},
    {ShopService::Team, texts::team},
}};

// Keeps the offered services as rows, with one more row for leaving, and opens the chosen one from
// within `handle_input`. Each service runs to its end before the front goes on, so the front's
// state stands still meanwhile.
class ShopFront {
public:
    ShopFront(int shop, const ShopDef& definition) : shop_(shop), definition_(definition) {
        for (const ShopOption& option : shop_options) {
            if (definition.services.has(option.service)) options_.push_back(option);
        }
    }

    Page backdrop() const { return backdrop_; }

    ScreenStep handle_input() {
        // A shop with a single service has nothing to choose, so that service opens at once and
        // the front leaves when it is done, whatever step `serve` returns.
        if (options_.size() == 1) {
            serve(options_.front().service);
            return ScreenStep::LeaveQuietly;
        }
        // The cursor stops at both ends of the list instead of wrapping.
        if (const int step = step_up_or_down()) row_ = clamp_int(row_ + step, 0, exit_row());
        if (control_pressed(Control::Menu)) return ScreenStep::Leave;
        if (!control_pressed(Control::Use)) return ScreenStep::Stay;
        return row_ == exit_row() ? ScreenStep::Leave : serve(options_[row_].service);
    }

    void draw() const {
        // Half the height is added to the middle, so the top edge stays at 104 however many rows
        // there are. Three services give a height of 50 and a middle of 129, with rows at 109, 119
        // and 129 and the exit at 139.
        const int height = 10 * size_of(options_) + 20;
        centerbox(160, 104 + height / 2, 96, height, 1, drawing_page);
        print_boxed(definition_.name, 160, 90, {.height = 16});
        for (int row = 0; row <= exit_row(); ++row) {
            const GlobalText& caption = row == exit_row() ? texts::shop_exit : options_[row].caption;
            print_centred(global_text(caption), 160, 109 + 10 * row, entry_colour(row == row_));
        }
    }

private:
    // One past the last service, so `options_` must not be indexed with this row.
    int exit_row() const { return size_of(options_); }

    // Most services return to the list afterwards; an inn whose script has started is the one case
    // here that closes the front.
    ScreenStep serve(ShopService service) const {
        switch (service) {
        case ShopService::Buy: shop_buy_menu(shop_, BuyMode::Buy, definition_); break;
        case ShopService::Sell: shop_sell_menu(shop_, definition_); break;
        case ShopService::Hire: shop_buy_menu(shop_, BuyMode::Hire, definition_); break;
        case ShopService::Inn: return stay_at_inn();
        case ShopService::Equip:
            // Leaving the hero picker without a choice gives no slot, and the equipment screen is
            // then not opened.
            if (const auto slot = pick_hero_menu(global_text(texts::shop_equip_who))) equip_menu(*slot);
            break;
        case ShopService::Save: save_through_slot_menu(); break;
        case ShopService::Map: minimap_screen(); break;
        case ShopService::Team:
            team_order_menu(TeamMenuMode::Team);
            refresh_hero_and_item_tags();  // what is on offer may depend on them
            break;
        }
        return ScreenStep::Stay;
    }

    // An inn's script takes the place of the night's fade, and can only run once the front has closed.
    ScreenStep stay_at_inn() const {
        // A false result means no night is spent: the party isn't restored and the screen doesn't
        // fade.
        if (!inn_screen(definition_.inn_price, backdrop_)) return ScreenStep::Stay;
        restore_party_hp_mp();
        if (definition_.inn_script > 0) {
            const bool started = start_event_script(definition_.inn_script, "inn");
            return started ? ScreenStep::LeaveQuietly : ScreenStep::Stay;
        }
        fade_out_screen(inn_night_colour);
        // The screen is dark after the fade-out. This flag leaves the fade-in to
        // `serve_pending_fade_in`, which the front's loop runs after a frame, so the front is
        // drawn again before it comes back into view.
        fade_in_pending = 1;
        return ScreenStep::Stay;
    }

    int shop_;
    // Only a reference is kept, so the definition must outlive the front. `shop_front_menu` sees
    // to that by declaring its copy first.
    const ShopDef& definition_;
    HeldPage backdrop_;
    std::vector<ShopOption> options_;
    int row_ = 0;
};

}  // namespace

void shop_front_menu(int shop) {
    const ShopDef definition = load_shop_def(shop);
    // A shop without services returns before the sound, as if nothing had been opened.
    if (!definition.services.any()) return;
    ShopFront front(shop, definition);
    menu_sound(Gen::AcceptSound);
    run_screen_frames(
        {.backdrop = front.backdrop(), .after_frame = serve_pending_fade_in},
        [&] { return front.handle_input(); }, [&] { front.draw(); });
}

}  // namespace mirabolt
