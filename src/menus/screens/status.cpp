// The status screen: one hero's stats, then the elements, then perhaps a new name.
#include <span>
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/sprite_types.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "world/controls.h"
#include "world/equipment.h"
#include "world/inventory.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Use steps through the pages in this order by adding one to the number, so the values must stay
// consecutive from 0 and agree with `status_page_count`.
enum class StatusPage { Stats, Elements, Naming };
constexpr int status_page_count = 3;
// Rows are 10 pixels apart from 62, so the eleventh is at 162, still inside the panel, which ends
// at 180.
constexpr int element_rows = 11;

// Makes one pass over the elements for each group, so the lines come out as weaknesses, then
// strengths, then absorptions, and an element may appear in more than one. The result is never
// empty: if no group applies, one line says so.
std::vector<std::string> describe_elements(ElementBits elements) {
    std::vector<std::string> lines;
    const auto add_group = [&](const GlobalText& group, bool (ElementBits::*applies)(int) const) {
        for (int element = 0; element < element_count; ++element) {
            if (!(elements.*applies)(element)) continue;
            lines.push_back(global_text(group) + " " + global_text(texts::element_names[element]));
        }
    };
    add_group(texts::weak_to, &ElementBits::is_weak_to);
    add_group(texts::strong_to, &ElementBits::is_strong_against);
    add_group(texts::absorbs, &ElementBits::absorbs);
    if (lines.empty()) lines.push_back(global_text(texts::no_elemental_effects));
    return lines;
}

// The slash goes before each count but the first, which is known by the text still being empty.
// Counts 3, 0 and 2 give "3/0/2", and no counts give an empty text.
std::string joined_by_slashes(std::span<const int> counts) {
    std::string text;
    for (const int count : counts) text += (text.empty() ? "" : "/") + std::to_string(count);
    return text;
}

// Holds what was loaded for one hero: the definition, the element lines and the portrait.
// `load_hero` refreshes all three together and must run whenever `slot_` changes, while stats and
// points are read live from the party slot at each draw.
class StatusScreen {
public:
    explicit StatusScreen(int slot) : slot_(slot) { load_hero(); }

    ScreenStep handle_input() {
        if (control_pressed(Control::Menu)) return ScreenStep::Leave;
        if (control_pressed(Control::Use)) {
            // The remainder brings the last page round to the first: 2 + 1 gives 3, and so 0.
            page_ = static_cast<StatusPage>((to_int(page_) + 1) % status_page_count);
            menu_sound(Gen::CursorSound);
        }
        if (change_hero_by_keys(slot_)) load_hero();
        // Clamping comes after a possible change of hero, so a shorter list pulls the scroll back
        // in the same frame. Fifteen lines allow a scroll of 0 to 4; with eleven or fewer the
        // inner maximum keeps the upper limit at 0 instead of letting it go negative.
        scroll_ =
            clamp_int(scroll_ + step_up_or_down(), 0, max_int(size_of(element_lines_) - element_rows, 0));

        if (page_ == StatusPage::Naming && definition_.has(HeroBit::RenamableInStatusScreen)) {
            draw();  // behind the prompt
            rename_hero_prompt(slot_);
            // Going back to the stats keeps the prompt from opening again on the next frame.
            page_ = StatusPage::Stats;
        }
        return ScreenStep::Stay;
    }

    void draw() const {
        centerbox_fuzzy(160, 100, 304, 184, 1, drawing_page);
        centerbox(160, 36, 292, 40, 4, drawing_page);
        if (page_ == StatusPage::Stats) {
            centerbox(84, 120, 140, 120, 4, drawing_page);
            centerbox(236, 120, 140, 120, 4, drawing_page);
        } else {
            centerbox(160, 120, 292, 120, 4, drawing_page);
        }
        draw_heading();
        if (page_ == StatusPage::Stats) {
            draw_stats();
            draw_points();
        } else if (page_ == StatusPage::Elements) {
            draw_elements();
        }
    }

private:
    const PartySlot& hero() const { return heroes[slot_]; }

    void load_hero() {
        // The id is dereferenced unchecked, so the slot must hold a hero; `status_screen` tests
        // this before the screen is built.
        definition_ = load_hero_def(*hero().id);
        element_lines_ = describe_elements(hero_equip_elements(slot_));
        // Clears the last hero's portrait in case this one has none, which a negative picture
        // number means.
        portrait_ = {};
        if (definition_.portrait_picture >= 0) {
            portrait_ =
                load_sprite(SpriteType::Portrait, definition_.portrait_picture, definition_.portrait_palette);
        }
    }

    // Goes by the battle menu the hero has now, not by all the lists in the definition, and
    // ignores a list without a name.
    bool has_spell_list(SpellListType type) const {
        for (const BattleMenuEntry& entry : hero().bmenu) {
            if (entry.kind != BattleMenuEntry::Kind::SpellList) continue;
            const SpellListDef& list = definition_.spell_lists[entry.number];
            if (!list.name.empty() && list.type == type) return true;
        }
        return false;
    }

    void draw_heading() const {
        if (definition_.portrait_picture >= 0) {
            edgeboxstyle(262, 8, 50, 50, 3, drawing_page);
            draw_sprite(portrait_, 0, 262, 8, drawing_page);
        }
        const auto print_line = [](const std::string& text, int y) {
            // Half the width is taken off so that the line is centred on 142: a text 40 wide
            // starts at 122. The middle lies left of the screen's own, leaving the portrait's
            // place at 262 free.
            print_from(text, 142 - width_of(text) / 2, y);
        };
        const std::string level = global_text(texts::level);
        const int to_go = saturating_sub(hero().exlev.needed, hero().exlev.gained);
        print_line(hero().name, 20);
        print_line(level + " " + std::to_string(hero().stats.level), 30);
        print_line(std::to_string(to_go) + " " + global_text(texts::experience) + " " +
                       global_text(texts::for_next) + " " + level,
                   40);
    }

    void draw_stats() const {
        int y = 62;
        for (const Stat stat : all_stats) {
            // `draw_points` shows these two in the other panel. Skipping them before `y` moves on
            // leaves no gap among the rows.
            if (is_hp_or_mp(stat)) continue;
            print_from(global_text(texts::stat_names[to_int(stat)]), 20, y);
            print_ending_at(int_text_spaced(hero().stats.current[stat]), 148, y);
            y += 10;
        }
    }

    void draw_points() const {
        constexpr int centre = 236;
        print_centred(global_text(texts::hp), centre, 65);
        print_centred(stat_text(hero(), Stat::Hp), centre, 75);
        // Points are shown only for the kinds of spell list the hero has, so a hero without any
        // gets just HP and the party's money. Each part has a fixed height, so a missing one
        // leaves its space blank.
        if (has_spell_list(SpellListType::CostsMp)) {
            print_centred(global_text(texts::mp), centre, 95);
            print_centred(stat_text(hero(), Stat::Mp), centre, 105);
        }
        if (has_spell_list(SpellListType::CostsLevelMp)) {
            const std::span<const int> counts = hero().lmp;
            print_centred(global_text(texts::level) + " " + global_text(texts::mp), centre, 125);
            // The counts are split into two lines, the lower half of the levels above the upper
            // half. Eight levels, for instance, would make two lines of four.
            print_centred(joined_by_slashes(counts.first(spell_level_count / 2)), centre, 135);
            print_centred(joined_by_slashes(counts.last(spell_level_count / 2)), centre, 145);
        }
        print_centred(money_text(gold), centre, 167, ui_colors[Ui::Money]);
    }

    void draw_elements() const {
        // Stops after eleven rows or at the end of the list, whichever comes first, so a short
        // list is not read past its end.
        for (int row = 0; row < element_rows && is_index_of(element_lines_, scroll_ + row); ++row) {
            print_from(element_lines_[scroll_ + row], 20, 62 + 10 * row);
        }
    }

    int slot_;
    StatusPage page_ = StatusPage::Stats;
    int scroll_ = 0;
    HeroDef definition_;
    std::vector<std::string> element_lines_;
    Sprite portrait_;
};

}  // namespace

void status_screen(int slot) {
    if (!heroes[slot].occupied()) return;
    StatusScreen screen(slot);
    run_screen([&] { return screen.handle_input(); }, [&] { screen.draw(); });
}

}  // namespace mirabolt
