/*
 * Keeps the aim of a menu attack, moves it by keys and draws it over the active heroes. aim_from
 * sets the start; after that, a spread other than 0 means that all targets are aimed at, and the
 * single target rests until the spread is 0 again.
 */
#include "menus/target_panel.h"

#include "engine/graphics/primitives.h"
#include "gamedata/boxes.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"

namespace mirabolt {

void TargetPanel::aim_from(int slot) {
    // MayStay lets the search settle on the starting slot itself.
    aim.target = next_menu_target(1, slot, attack, TargetSearch::MayStay);
    aim.spread = setting == TargetSetting::All ? count_menu_targets(attack) : 0;
}

void TargetPanel::move_by_keys() {
    if (aim.spread != 0) return;
    if (const int step = step_up_or_down()) aim.target = next_menu_target(step, aim.target, attack);
}

bool TargetPanel::toggle_spread_by_keys() {
    // Left and right do the same. aim.target is not touched, so switching back returns to the same
    // hero.
    if (setting != TargetSetting::OneOrAll || pressed_left_or_right() == 0) return false;
    aim.spread = aim.spread == 0 ? count_menu_targets(attack) : 0;
    return true;
}

void TargetPanel::draw(int centre_x) const {
    constexpr int top = 8;
    constexpr int row_height = 20;
    // Leaves 4 pixels between the box's edge and the rows: 76 is half of 152, and the box is 160
    // wide.
    const int left = centre_x - 76;

    centerbox(centre_x, 47, 160, 88, 2, drawing_page);
    if (aim.spread != 0) {
        const Ui colour = screen_blink() ? Ui::HighlightBlink : Ui::Background;
        fill_rect(left, top, 152, active_slot_count * row_height, ui_colors[colour], drawing_page);
    } else if (aim.target) {
        // The target is a party slot and also its row: slot 2 is marked from y 48.
        fill_rect(left, top + *aim.target * row_height, 152, row_height, ui_colors[Ui::HighlightBlink],
                  drawing_page);
    }
    for (int slot = 0; slot < active_slot_count; ++slot) {
        if (!heroes[slot].occupied()) continue;
        const bool is_target = aim.target == slot;
        const int y = top + slot * row_height;
        draw_hero_walkabout(slot, left + 5, y, is_target ? HeroPose::Walking : HeroPose::Standing);
        // With any other value of shown_stat, the rows show just the walkabouts.
        if (is_hero_stat(shown_stat)) {
            print_from(stat_text(heroes[slot], shown_stat), left + 35, y + 8, entry_colour(is_target));
        }
    }
}

}  // namespace mirabolt
