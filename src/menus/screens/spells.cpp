// The spells screen: choosing one of a hero's spell lists, a spell in it, and whom to cast it on.
#include "engine/graphics/primitives.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "menus/spell_rules.h"
#include "menus/target_panel.h"
#include "world/controls.h"
#include "world/songs.h"
#include "world/spell_lists.h"

namespace mirabolt {
namespace {

// Names are padded to this many characters so that the highlight behind a short name is as wide as
// behind a longer one.
constexpr int caption_length = 10;

// The attack's number is kept beside its data because casting passes on the number, while the
// lists, costs and details need the data.
struct Spell {
    int attack = 0;
    AttackData data;
};

void draw_rule(int y) {
    fill_rect(6, y, 308, 1, ui_colors[ui_box_edge(1)], drawing_page);
}

// Two optionals tell which stage the screen is in. With `place_` empty the player picks a list;
// with `place_` set and `panel_` empty, a spell; with both set, a target. `panel_` is never set
// without `place_`, and the helpers that dereference `place_` rely on this. Backing out clears one
// of them at a time.
class SpellsScreen {
public:
    explicit SpellsScreen(int slot) : slot_(slot) { load_lists(); }

    ScreenStep handle_input() {
        if (!place_) return choose_list();
        if (panel_) {
            choose_target();
        } else {
            choose_spell();
        }
        return ScreenStep::Stay;
    }

    void draw() const {
        centerbox_fuzzy(160, 100, 312, 184, 1, drawing_page);
        centerbox(206, 36, 200, 17, 2, drawing_page);
        centerbox(56, 50, 84, 60, 2, drawing_page);
        centerbox(160, 134, 308, 96, 2, drawing_page);
        draw_rule(168);
        if (row_ != exit_row()) draw_spells();
        draw_lists();
        const std::string& name = heroes[slot_].name;
        if (lists_.empty()) print_centred(name + " " + global_text(texts::has_no_spells), 160, 120);
        print_centred(name, 206, 31);
        if (panel_) panel_->draw(196);
    }

private:
    int exit_row() const { return size_of(lists_); }

    void load_lists() {
        lists_ = castable_lists(slot_);
        // Another hero may have fewer lists, so the row is pulled back to the exit row at most
        // before it is used to load spells.
        row_ = min_int(row_, exit_row());
        load_spells();
    }

    void load_spells() {
        // The exit row has no list to read. The spells of the last list stay in `spells_`, but
        // `draw` leaves them out on this row and Use leaves the screen, so they can't be picked.
        if (row_ == exit_row()) return;
        for (int place = 0; place < spells_per_list; ++place) {
            const std::optional<int> attack = heroes[slot_].spell[lists_[row_].list][place];
            // Clearing first keeps a spell of the previous list from showing in a place that is
            // empty in this one.
            spells_[place].reset();
            if (attack) spells_[place] = Spell{*attack, load_attack_data(*attack)};
        }
    }

    // The place must hold a spell, as it is dereferenced unchecked; callers test that first.
    SpellCost cost_at(int place) const {
        return spell_cost(slot_, lists_[row_].type, place, spells_[place]->data);
    }

    bool can_cast(int place) const {
        return spells_[place] && can_cast_in_menu(slot_, spells_[place]->data, cost_at(place));
    }

    bool is_on_caster_only() const { return spells_[*place_]->data.target_class == TargetClass::Self; }

    ScreenStep choose_list() {
        if (control_pressed(Control::Menu)) return ScreenStep::Leave;
        // The key handler gets `slot_` itself to change, and the lists must be loaded again for
        // the new hero. This happens only in the list stage, so a spell or target never outlasts
        // its caster.
        if (change_hero_by_keys(slot_)) load_lists();
        if (const int step = step_up_or_down()) {
            row_ = clamp_int(row_ + step, 0, exit_row());
            load_spells();
        }
        if (!control_pressed(Control::Use)) return ScreenStep::Stay;
        if (row_ == exit_row()) return ScreenStep::Leave;
        // Setting the place is what moves the screen on to choosing a spell, from the first place
        // in the list.
        place_ = 0;
        menu_sound(Gen::AcceptSound);
        return ScreenStep::Stay;
    }

    void choose_spell() {
        const bool chosen = control_pressed(Control::Use);
        // The cancel place is dealt with before `can_cast`, which would use it as an index into
        // `spells_`.
        if (control_pressed(Control::Menu) || (chosen && place_ == cancel_spell_place)) {
            place_.reset();
            menu_sound(Gen::CancelSound);
        } else if (!chosen) {
            move_among_spells(*place_);
        } else if (can_cast(*place_)) {
            open_panel(*spells_[*place_]);
        } else {
            menu_sound(Gen::CancelSound);
        }
    }

    static void move_among_spells(int& place) {
        if (const int step = step_up_or_down()) {
            // The vertical step comes first and may land on the cancel place, which belongs to no
            // column, so the sideways step is skipped there.
            place = step < 0 ? spell_place_above(place) : spell_place_below(place);
        }
        if (place == cancel_spell_place) return;
        // Sideways steps wrap within a level. If a level held three spells, stepping right from
        // place 5 would give 6, column 0, and so place 3; stepping left from 3 would give 2,
        // column 2, and so place 5.
        const int column = floor_mod(place + step_left_or_right(), spells_per_level);
        place = spell_level_at(place) * spells_per_level + column;
    }

    // It opens even with nobody to aim at, and the cost can then be paid for nothing.
    void open_panel(const Spell& spell) {
        panel_ = TargetPanel{.attack = spell.attack, .shown_stat = spell.data.target_stat};
        // A spell for the caster alone keeps the panel's default setting, and `choose_target`
        // doesn't let its aim be moved either.
        if (!is_on_caster_only()) panel_->setting = spell.data.target_setting;
        panel_->aim_from(slot_);
        if (!panel_->aim.target) menu_sound(Gen::CancelSound);
        menu_sound(Gen::AcceptSound);
    }

    void choose_target() {
        if (control_pressed(Control::Menu)) {
            menu_sound(Gen::CancelSound);
            panel_.reset();
            return;
        }
        if (!is_on_caster_only()) panel_->move_by_keys();
        panel_->toggle_spread_by_keys();
        if (!control_pressed(Control::Use)) return;

        // The cost is worked out and paid anew for each cast. The panel stays open after a cast,
        // so Use can repeat the spell until it can't be paid for; then the panel closes and the
        // spell list is back in control.
        if (try_pay_spell_cost(slot_, cost_at(*place_))) {
            use_attack_in_menu(spells_[*place_]->attack, panel_->aim, slot_);
        } else {
            panel_.reset();
        }
    }

    void draw_spells() const {
        const int highlight = ui_colors[Ui::Highlight];
        for (int place = 0; place < spells_per_list; ++place) {
            // While no list is chosen `place_` is empty and equals no place, so nothing is marked.
            const bool at_cursor = place == place_;
            // The cursor can rest on a spell that can't be cast. It then gets the plain entry
            // colour on the highlight, so it still stands out from the disabled ones.
            const int colour =
                can_cast(place) ? entry_colour(at_cursor) : ui_colors[at_cursor ? Ui::Entry : Ui::Disabled];
            // An empty place has no caption, so the cursor is not seen there.
            const std::string caption =
                spells_[place] ? padded_to(spells_[place]->data.name, caption_length) : "";
            print_plain(caption, 12 + place % spells_per_level * 104, 90 + spell_level_at(place) * 8, colour,
                        at_cursor ? highlight : 0);
        }
        const bool at_cancel = place_ == cancel_spell_place;
        print_plain(global_text(texts::cancel_spell), 16, 171, entry_colour(at_cancel),
                    at_cancel ? highlight : 0);
        // Both the cancel place and an empty place have no data to show, and must be ruled out
        // before `draw_details` dereferences the spell.
        if (place_ && !at_cancel && spells_[*place_]) draw_details(*place_);
    }

    void draw_details(int place) const {
        const std::string& description = spells_[place]->data.description;
        const std::string cost = spell_cost_text(slot_, cost_at(place));
        if (!description.empty()) draw_rule(155);
        // Subtracting the width makes costs of any length end at the same place, 303.
        print_plain(cost, 303 - width_of(cost), 171, ui_colors[Ui::Description]);
        print_plain(description, 9, 158, ui_colors[Ui::Description]);
    }

    void draw_lists() const {
        for (int row = 0; row <= exit_row(); ++row) {
            const std::string name = row == exit_row() ? global_text(texts::spells_exit) : lists_[row].name;
            print_plain(padded_to(name, caption_length), 16, 25 + 10 * row,
                        entry_colour(row == row_ && !place_),
                        row == row_ ? ui_colors[Ui::HighlightBlink] : 0);
        }
    }

    int slot_;
    std::vector<CastableList> lists_;
    int row_ = 0;
    std::array<std::optional<Spell>, spells_per_list> spells_;  // of the list at `row_`
    std::optional<int> place_;  // the cursor among them, once the list is chosen
    std::optional<TargetPanel> panel_;
};

}  // namespace

void spells_menu(int slot) {
    // The screen reads this hero's name and spells from the start, so an empty slot is turned away
    // before it is built.
    if (!heroes[slot].occupied()) return;
    SpellsScreen screen(slot);
    run_screen([&] { return screen.handle_input(); }, [&] { screen.draw(); });
    swallow_input();
}

}  // namespace mirabolt
