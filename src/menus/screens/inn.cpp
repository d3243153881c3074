// The inn: the party's health, the price of a night, and whether to pay it.
#include "engine/graphics/primitives.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "world/controls.h"
#include "world/inventory.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Shows the party's health and the price of a night, and takes the money if the player chooses to
// pay. The screen object keeps the highlighted choice and the outcome, and inn_screen returns that
// outcome once the loop ends. A payment that fails leaves the screen open, so only a successful
// one makes the result true.
void draw_party_health() {
    edgeboxstyle(0, 3, 218, 10 * count_party_heroes(active_slots) + 4, 0, drawing_page);
    int y = 5;
    for (const PartySlot& hero : active_party()) {
        // Empty slots take no line, in keeping with the box, whose height counts only the heroes
        // present: three give 34.
        if (!hero.occupied()) continue;
        print_ending_at(hero.name, 128, y);
        print_from(stat_text(hero, Stat::Hp), 136, y);
        y += 10;
    }
}

// Two at once count as one.
bool any_arrow_pressed() {
    return control_pressed(Control::Up) || control_pressed(Control::Down) || control_pressed(Control::Left) ||
           control_pressed(Control::Right);
}

class InnScreen {
public:
    explicit InnScreen(int price) : price_(price) {}

    ScreenStep handle_input() {
        if (control_pressed(Control::Menu)) return ScreenStep::Leave;
        if (any_arrow_pressed()) {
            menu_sound(Gen::CursorSound);
            // There are just two choices, so whichever arrow is pressed means the other one.
            on_pay_ = !on_pay_;
        }
        if (!control_pressed(Control::Use)) return ScreenStep::Stay;
        if (!on_pay_) return ScreenStep::Leave;

        // The only place where money is taken. The sound of the outcome is played here, and a paid
        // night then leaves quietly.
        paid_ = try_pay(price_);
        menu_sound(paid_ ? Gen::AcceptSound : Gen::CancelSound);
        return paid_ ? ScreenStep::LeaveQuietly : ScreenStep::Stay;
    }

    void draw() const {
        draw_party_health();
        centerbox_fuzzy(160, 90, 200, 60, 1, drawing_page);
        fill_rect(130, 92, 60, 22, ui_colors[Ui::Highlight], drawing_page);
        print_centred(global_text(texts::the_inn_costs) + " " + money_text(price_), 160, 70);
        print_centred(global_text(texts::you_have) + " " + money_text(gold), 160, 80);
        // Both colours come from the one flag, so exactly one choice is highlighted.
        print_centred(global_text(texts::inn_pay), 160, 94, entry_colour(on_pay_));
        print_centred(global_text(texts::inn_cancel), 160, 102, entry_colour(!on_pay_));
    }

    bool paid() const { return paid_; }

private:
    int price_;
    bool on_pay_ = true;
    bool paid_ = false;
};

}  // namespace

bool inn_screen(int price, Page backdrop) {
    InnScreen screen(price);
    menu_sound(Gen::AcceptSound);
    run_screen_frames(
        {.backdrop = backdrop, .after_frame = serve_pending_fade_in}, [&] { return screen.handle_input(); },
        [&] { screen.draw(); });
    return screen.paid();
}

}  // namespace mirabolt
