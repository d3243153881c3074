// The party screen: the active heroes in a row and, in team mode, the reserve in a list below them.
#include <string>
#include <vector>

#include "engine/graphics/primitives.h"
#include "engine/graphics/text_drawing.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/widgets.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "world/controls.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// One above the first entry, so that move_cursor can treat the active row and the list as one
// range.
constexpr int on_active_row = -1;  // as the cursor of the reserve list
constexpr int most_reserve_rows = 8;
constexpr int narrowest_reserve_list = 7;  // characters

// The list ends with an empty slot to send a hero to. A full reserve has none to offer.
struct ReserveEntry {
    std::optional<int> slot;
    std::string caption;
};

// Empty slots and heroes with `hmask` set are passed over, so an entry's index is not its slot.
// Two listed heroes make entries 0 and 1, and the empty slot follows as entry 2. That last entry
// is added in any case, so the list is never empty.
std::vector<ReserveEntry> list_reserve() {
    std::vector<ReserveEntry> entries;
    for (int slot = reserve_slots.first; slot <= reserve_slots.last; ++slot) {
        if (heroes[slot].occupied() && !heroes[slot].hmask) entries.push_back({slot, heroes[slot].name});
    }
    entries.push_back({find_empty_slot(reserve_slots), global_text(texts::remove_from_team)});
    return entries;
}

// A slot of the active row, or an entry of the reserve list.
struct Place {
    bool in_reserve = false;
    int index = 0;

    bool operator==(const Place&) const = default;
};

// The first place picked waits in selection_ until a second is exchanged with it. A swap can make
// list indices stale, so try_swap rebuilds the list, drops the selection and adjusts the cursor
// and top_ together.
class TeamScreen {
public:
    explicit TeamScreen(TeamMenuMode mode) : shows_reserve_(mode == TeamMenuMode::Team) {}

    ScreenStep handle_input() {
        if (control_pressed(Control::Menu)) {
            if (!selection_) return ScreenStep::Leave;
            // The frame goes on after a cancel, so Use in the same frame selects again.
            selection_.reset();
            menu_sound(Gen::CancelSound);
        }
        move_cursor();
        if (control_pressed(Control::Use)) {
            menu_sound(Gen::AcceptSound);
            if (selection_) {
                try_swap(*selection_, cursor());
            } else {
                selection_ = cursor();
            }
        }
        // On the active row the list's cursor is -1; 0 in its place asks for the top of the list
        // to be in view.
        top_ = top_showing(max_int(reserve_cursor_, 0), top_, most_reserve_rows - 1);
        return ScreenStep::Stay;
    }

    void draw() const {
        draw_active_row();
        if (shows_reserve_) draw_reserve();

        const PartySlot& hero = heroes[active_cursor_];
        if (!cursor().in_reserve && hero.occupied() && !hero.name.empty()) {
            print_boxed(hero.name, 160, 44, {.padding = 16});
        }
    }

private:
    Place cursor() const {
        return reserve_cursor_ == on_active_row ? Place{false, active_cursor_} : Place{true, reserve_cursor_};
    }

    int last_entry() const { return size_of(reserve_) - 1; }
    int rows_shown() const { return min_int(size_of(reserve_), most_reserve_rows); }

    void move_cursor() {
        if (shows_reserve_) {
            reserve_cursor_ = wrap_int(reserve_cursor_, on_active_row, last_entry(), step_up_or_down());
        }
        // Asked again after the step up or down: on arrival at the active row, left or right
        // already counts in the same frame.
        if (!cursor().in_reserve) {
            active_cursor_ = wrap_int(active_cursor_, 0, last_active_slot, step_left_or_right());
        }
    }

    // A locked hero stays active, and so does the last one.
    bool may_exchange(int active_slot, int entry) const {
        if (heroes[active_slot].hmask) return false;
        // The last entry sends no hero back, so it is refused with one active hero and allowed
        // with two.
        return entry != last_entry() || count_party_heroes(active_slots) > 1;
    }

    std::optional<int> slot_of(Place place) const {
        return place.in_reserve ? reserve_[place.index].slot : place.index;
    }

    void try_swap(Place a, Place b) {
        // Whichever was picked first, may_exchange needs the active slot before the entry.
        if (a.in_reserve) std::swap(a, b);
        if (!a.in_reserve && b.in_reserve && !may_exchange(a.index, b.index)) return;
        const std::optional<int> slot_a = slot_of(a);
        const std::optional<int> slot_b = slot_of(b);
        // A full reserve has no slot behind its last entry. Here, as after a refusal above, the
        // selection stays, so another partner can be picked.
        if (!slot_a || !slot_b) return;

        swap_party_slots(*slot_a, *slot_b);
        selection_.reset();
        reserve_ = list_reserve();
        reserve_cursor_ = min_int(reserve_cursor_, last_entry());
        // A reserve hero moved to an empty active slot shortens the list. From ten entries to
        // nine, a top_ of 2 becomes 9 - 8 = 1, which keeps draw_reserve within the list.
        top_ = min_int(top_, size_of(reserve_) - rows_shown());
    }

    void draw_active_row() const {
        centerbox(160, 66, 130, 38, 1, drawing_page);
        for (int slot = 0; slot < active_slot_count; ++slot) {
            const int x = 105 + 30 * slot;
            // An empty selection equals no Place, so it needs no check of its own. A selected slot
            // gets its box even without a hero.
            const bool selected = selection_ == Place{false, slot};
            if (selected || heroes[slot].occupied()) {
                fill_rect(x, 60, 20, 20, ui_colors[ui_box_fill(0)], drawing_page);
            }
            draw_hero_walkabout(slot, x, selected ? 54 : 60);
        }
        if (!cursor().in_reserve) print_from(pointer_glyph, 111 + 30 * active_cursor_, 52, cursor_colour());
    }

    void draw_reserve() const {
        int width = narrowest_reserve_list * glyph_size;
        for (int entry = 0; entry < last_entry(); ++entry) {  // only the heroes' names widen it
            width = max_int(width, width_of(reserve_[entry].caption));
        }
        // The centre moves down 5 a row while the height grows by 10, so the top edge stays at 95:
        // three rows give centre 115 and height 40, eight give 140 and 90.
        centerbox(160, 100 + 5 * rows_shown(), width + 16, 10 * rows_shown() + 10, 1, drawing_page);
        for (int row = 0; row < rows_shown(); ++row) {
            print_centred(reserve_[top_ + row].caption, 160, 100 + 10 * row, colour_of(top_ + row));
        }
    }

    int colour_of(int entry) const {
        const bool at_cursor = entry == reserve_cursor_;
        if (selection_ && !selection_->in_reserve && !may_exchange(active_cursor_, entry)) {
            return ui_colors[at_cursor && screen_blink() ? Ui::HighlightBlink : Ui::ReadyMeter];
        }
        if (selection_ == Place{true, entry})
            return blinking(Ui::SelectedDisabled, at_cursor && screen_blink());
        return entry_colour(at_cursor);
    }

    bool shows_reserve_;
    std::vector<ReserveEntry> reserve_ = list_reserve();
    int active_cursor_ = 0;
    // Stays on the active row when the reserve is not shown, as move_cursor then leaves it alone.
    int reserve_cursor_ = on_active_row;
    int top_ = 0;
    std::optional<Place> selection_;
};

}  // namespace

void team_order_menu(TeamMenuMode mode) {
    TeamScreen screen(mode);
    run_screen([&] { return screen.handle_input(); }, [&] { screen.draw(); });
}

}  // namespace mirabolt
