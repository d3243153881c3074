// The equipment screen: choosing one of a hero's equipment slots, then what to wear there.
#include "world/equipment.h"

#include "engine/base/text.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/widgets.h"
#include "menus/equip_rules.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "world/controls.h"
#include "world/inventory.h"
#include "world/songs.h"
#include "world/tags.h"

namespace mirabolt {
namespace {

// Below the equipment slots.
constexpr int remove_row = equipment_slot_count;
// Rows below `remove_row` double as indexes of equipment slots, so code that uses a row as an
// index must first rule out these last two.
constexpr int exit_row = remove_row + 1;

// Counts the choice to take off as well as the candidates.
constexpr int shown_choices = 18;

// No change gives no text. A plus sign is added by hand, while a minus comes with the number: 5
// gives "+5" and -3 gives "-3".
std::string change_text(int change) {
    return change == 0 ? "" : (change > 0 ? "+" : "") + std::to_string(change);
}

// Works in two steps told apart by `choosing_item_`: first a row is chosen, then an item for that
// row. The candidates are positions in the inventory, so they go stale whenever the hero or what
// is carried changes, and each such change here is followed by find_candidates.
class EquipScreen {
public:
    explicit EquipScreen(int slot) : slot_(slot) { find_candidates(); }

    ScreenStep handle_input() {
        if (!choosing_item_) return choose_row();
        choose_item();
        return ScreenStep::Stay;
    }

    void draw() const {
        centerbox_fuzzy(160, 100, 304, 184, 1, drawing_page);
        centerbox(84, 18, 140, 16, 4, drawing_page);
        centerbox(84, 102, 140, 130, 4, drawing_page);
        centerbox(236, 75, 80, 78, 4, drawing_page);
        print_centred(hero().name, 84, 13);
        draw_stats();
        if (choosing_item_) {
            draw_choices();
        } else {
            draw_rows();
        }
    }

private:
    const PartySlot& hero() const { return heroes[slot_]; }

    void find_candidates() {
        // Every equipment slot is searched, not just the current one, because draw_rows colours
        // each row by whether it has candidates.
        for (int row = 0; row < equipment_slot_count; ++row) {
            candidates_[row] = equipment_candidates(hero(), row, catalogue_);
        }
    }

    // The comparison comes first to keep the two command rows from indexing the array. For them
    // the answer is false, which in turn keeps offers_nothing from reading `eqstuff` out of range.
    bool has_no_candidates(int row) const { return row < equipment_slot_count && candidates_[row].empty(); }
    bool offers_nothing(int row) const { return has_no_candidates(row) && !hero().eqstuff[row]; }

    // The choices are the candidates, and then taking off what is worn.
    int take_off_choice() const { return size_of(candidates_[row_]); }

    // With three candidates, choices 0 to 2 are inventory items and 3 takes off. Taking off a
    // weapon leaves the hero's default weapon, if there is one, and any other slot becomes empty.
    std::optional<int> item_of(int choice) const {
        if (choice != take_off_choice()) return inventory[candidates_[row_][choice]].item;
        return row_ == weapon_equipment_slot ? hero().stats.default_weapon : std::nullopt;
    }

    ScreenStep choose_row() {
        if (control_pressed(Control::Menu)) return ScreenStep::Leave;
        // The lists belong to the previous hero, so they are rebuilt before a row is acted on in
        // the same tick.
        if (change_hero_by_keys(slot_)) find_candidates();
        // This cursor wraps around, from the exit row to the first slot and back, unlike the one
        // in choose_item.
        if (const int step = step_up_or_down()) row_ = wrap_int(row_, 0, exit_row, step);
        if (!control_pressed(Control::Use)) return ScreenStep::Stay;
        if (row_ == exit_row) return ScreenStep::Leave;

        if (row_ == remove_row) {
            menu_sound(Gen::CancelSound);
            for (int row = 0; row < equipment_slot_count; ++row) unequip_item(slot_, row);
            // One search after all slots are cleared is enough, since nothing reads the lists in
            // between.
            find_candidates();
        } else if (!offers_nothing(row_)) {
            choosing_item_ = true;
            choice_ = top_choice_ = 0;
            menu_sound(Gen::AcceptSound);
        }
        refresh_item_tags();
        return ScreenStep::Stay;
    }

    void choose_item() {
        if (control_pressed(Control::Menu)) {
            choosing_item_ = false;
            menu_sound(Gen::CancelSound);
            return;
        }
        if (const int step = step_up_or_down()) {
            // Taking off is the last valid choice, so with three candidates the range is 0 to 3.
            choice_ = clamp_int(choice_ + step, 0, take_off_choice());
            top_choice_ = top_showing(choice_, top_choice_, shown_choices - 1);
        }
        if (!control_pressed(Control::Use)) return;

        if (choice_ == take_off_choice()) {
            unequip_item(slot_, row_);
            menu_sound(Gen::CancelSound);
        } else {
            // The choice is a candidate here, so item_of reads an inventory slot. The dereference
            // relies on that slot holding an item, which is why the lists must be up to date.
            change_equipment(*item_of(choice_), slot_, row_);
            menu_sound(Gen::AcceptSound);
        }
        choosing_item_ = false;
        // The swap may have moved items in the inventory, so the positions found earlier no longer
        // count.
        find_candidates();
        refresh_item_tags();  // a shop's offers may depend on them
    }

    void draw_stats() const {
        // While an item is being chosen, the stats preview the choice under the cursor. Otherwise
        // all changes are zero and the hero's own values show.
        const StatBlock changes =
            choosing_item_ ? equipment_changes(hero(), row_, item_of(choice_), catalogue_) : StatBlock{};
        for (Stat stat : all_stats) {
            const int y = 42 + 10 * to_int(stat);
            const int change = changes[stat];
            // The cap is applied to the sum, so close to it the value may rise by less than the
            // change printed beside the name.
            const int value = capped_stat(stat, saturating_add(hero().stats.maximum[stat], change));
            const std::string name = global_text(texts::stat_names[to_int(stat)]);
            print_from(name + change_text(change), 20, y, ui_colors[Ui::Entry]);
            print_ending_at(int_text_spaced(value), 148, y,
                            change < 0 ? ui_colors[Ui::Disabled] : entry_colour(change > 0));
        }
    }

    std::string name_of(std::optional<int> item) const { return item ? catalogue_.item(*item).name : ""; }

    std::string row_caption(int row) const {
        if (row == remove_row) return global_text(texts::equip_remove);
        if (row == exit_row) return global_text(texts::equip_exit);
        return name_of(hero().eqstuff[row]);
    }

    void draw_rows() const {
        for (int row = 0; row <= exit_row; ++row) {
            int colour = ui_colors[Ui::Entry];
            int background = ui_colors[offers_nothing(row) ? ui_box_fill(0) : Ui::Highlight];
            if (row == row_) {
                // A slot without candidates does not blink under the cursor, even if something
                // worn there can still be taken off.
                const bool steady = has_no_candidates(row);
                colour = steady ? ui_colors[Ui::Selected] : cursor_colour();
                background = blinking(Ui::Highlight, steady || screen_blink());
            }
            print_plain(padded_to(row_caption(row), longest_item_name), 204, 45 + 9 * row, colour,
                        background);
        }
        // The command rows have no slot name, and going on would index past the names.
        if (row_ >= equipment_slot_count) return;
        print_boxed(global_text(texts::equipment_slot_names[row_]), 236, 22,
                    {.style = 4, .padding = 16, .height = 16});
    }

    std::string choice_caption(int choice) const {
        if (choice != take_off_choice()) return inventory[candidates_[row_][choice]].caption;
        const std::string name = name_of(item_of(choice));
        // A default weapon whose name is only blanks counts as nothing. Padding gives this choice
        // the same highlighted width as an inventory caption.
        return padded_to(trim_blanks(name).empty() ? global_text(texts::nothing_equipped) : name,
                         inventory_caption_length);
    }

    void draw_choices() const {
        centerbox(236, 100, 96, 152, 4, drawing_page);
        // Inclusive, because taking off is itself a choice: with 30 candidates and the top at 13,
        // choices 13 to 30 are drawn.
        const int last = min_int(top_choice_ + shown_choices - 1, take_off_choice());
        for (int choice = top_choice_; choice <= last; ++choice) {
            const bool at_cursor = choice == choice_;
            print_plain(choice_caption(choice), 192, 28 + 8 * (choice - top_choice_), entry_colour(at_cursor),
                        at_cursor ? ui_colors[Ui::HighlightBlink] : 0);
        }
    }

    ItemCatalogue catalogue_;
    int slot_;
    std::array<std::vector<int>, equipment_slot_count> candidates_;
    int row_ = 0;
    bool choosing_item_ = false;  // for the equipment slot at `row_`
    int choice_ = 0;
    int top_choice_ = 0;
};

}  // namespace

void equip_menu(int slot) {
    // The screen reads the hero's stats and name throughout, so it is not opened for an empty
    // slot.
    if (!heroes[slot].occupied()) return;
    EquipScreen screen(slot);
    run_screen([&] { return screen.handle_input(); }, [&] { screen.draw(); });
}

}  // namespace mirabolt
