// The slot menu: four saved games to choose from, for saving or for loading.
#include <algorithm>
#include <array>
#include <string>

#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "gamedata/sprite_types.h"
#include "gamedata/widgets.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "world/controls.h"
#include "world/saved_games.h"
#include "world/songs.h"
#include "world/timers.h"

namespace mirabolt {
namespace {

// The cursor's places besides the slots.
constexpr int left_button = -1;   // Cancel, or New Game
constexpr int right_button = -2;  // Exit; only when loading

constexpr int last_slot = menu_save_slot_count - 1;
constexpr int slot_height = 44;

struct SlotPicture {
    std::array<std::string, 4> lines;  // the leader, the level, the play time and the map
    std::array<Sprite, active_slot_count> party;
};

// Gives nothing when the slot has no preview to read, and the rest of the menu takes that as an
// empty slot.
std::optional<SlotPicture> load_slot_picture(int slot) {
    const std::optional<SavePreview> save = read_save_preview(slot);
    if (!save) return std::nullopt;

    SlotPicture picture;
    std::string leader;
    std::string level;
    // Going from the last place to the first lets the frontmost hero write the name and level
    // last. With heroes in places 1 and 3 only, 3 is written first and then replaced by 1. Empty
    // places keep a default sprite.
    for (int place = last_active_slot; place >= 0; --place) {
        const auto& hero = save->heroes[place];
        if (!hero) continue;
        picture.party[place] = load_sprite(SpriteType::Hero, hero->battle_picture, hero->battle_palette);
        leader = hero->name;
        level = global_text(texts::level) + " " + std::to_string(hero->level);
    }
    picture.lines = {leader, level, playtime_text(save->days, save->hours, save->minutes),
                     map_name(save->map)};
    return picture;
}

// The constructor reads the slots once, then `run` loops over `handle_input` and `draw` until a
// step leaves, and returns what was gathered in `choice_`. The cursor is one number for two kinds
// of place: 0 and up are slots, and negative values are the buttons above them, so it must be
// tested before it is used as an index.
class SlotMenu {
public:
    explicit SlotMenu(SlotMenuMode mode) : mode_(mode) {
        if (mode != SlotMenuMode::LoadAtStartUp) copy_page_rows(visible_page, backdrop_);
        // Saving starts on the slot used last, or on Cancel if there is none, and a remembered
        // number past the end is pulled back to the last slot. Loading keeps the cursor's default,
        // slot 0.
        if (saving()) cursor_ = clamp_int(last_save_slot.value_or(left_button), left_button, last_slot);
        for (int slot = 0; slot <= last_slot; ++slot) slots_[slot] = load_slot_picture(slot);
    }

    SlotChoice run() {
        // With nothing to load, the caller gets a default choice and the screen never opens.
        // Saving goes on, since empty slots are what it can fill.
        if (!saving() && !any_slot_used()) return {};

        ScreenOptions options{.backdrop = backdrop_, .counts_play_time = saving()};
        if (mode_ == SlotMenuMode::LoadAtStartUp) {
            // The fade-in waits until the second frame has been finished. The counter lives in the
            // lambda and stops at 2, so the fade happens once and the count can't overflow.
            options.after_frame = [frames = 0]() mutable {
                if (frames < 2 && ++frames == 2) fade_in_screen();
            };
        } else {
            menu_sound(Gen::AcceptSound);
        }
        run_screen_frames(
            options, [&] { return handle_input(); }, [&] { draw(); });
        return choice_;
    }

private:
    bool saving() const { return mode_ == SlotMenuMode::Save; }

    bool any_slot_used() const {
        return std::ranges::any_of(slots_, [](const auto& slot) { return slot.has_value(); });
    }

    ScreenStep handle_input() {
        if (control_pressed(Control::Menu)) return back_out();
        move_cursor();
        if (!control_pressed(Control::Use)) return ScreenStep::Stay;

        // The right button does exactly what Menu does, including the lack of an accept sound
        // here.
        if (cursor_ == right_button) return back_out();
        if (cursor_ != left_button) {
            // A refused slot keeps the menu open with the cursor where it was. This test comes
            // before the assignments below, so a refusal leaves both the choice and
            // `last_save_slot` alone.
            if (!may_take_slot()) return ScreenStep::Stay;
            last_save_slot = choice_.slot = cursor_;
        }
        // The left button also ends up here, and leaves with no slot written and `exit` not set.
        // That is how a caller tells New Game from Exit.
        menu_sound(Gen::AcceptSound);
        return ScreenStep::LeaveQuietly;
    }

    ScreenStep back_out() {
        // Backing out of loading asks for an exit, while backing out of saving is merely a cancel.
        choice_.exit = !saving();
        return ScreenStep::Leave;
    }

    void move_cursor() {
        if (const int step = step_up_or_down()) {
            // The right button, -2, lies outside the range that wraps, so it is first lifted to -1
            // and a vertical step from either button starts from the same row. With four slots the
            // range is -1 to 3, and a step past one end comes out at the other.
            cursor_ = wrap_int(max_int(cursor_, left_button), left_button, last_slot, step);
        }
        // Sideways steps matter only on the button row, and only when loading, because the right
        // button is not drawn when saving.
        if (saving() || cursor_ >= 0) return;
        if (const int step = step_left_or_right()) cursor_ = step < 0 ? left_button : right_button;
    }

    bool may_take_slot() const {
        const bool used = slots_[cursor_].has_value();
        // An empty slot is taken at once; the question is asked only when there is a save to
        // replace.
        if (saving()) return !used || confirm_replacing();
        if (!used) menu_sound(Gen::CancelSound);
        return used;
    }

    // Runs a second screen loop inside the menu's own `handle_input`, and draws the whole menu
    // again beneath the question. It starts on No, so pressing Use straight away replaces nothing.
    bool confirm_replacing() const {
        bool yes = false;
        const auto handle_answer = [&] {
            if (control_pressed(Control::Menu)) {
                // The caller sees only `yes`, so leaving by Menu has to clear it even if Yes was
                // lit.
                yes = false;
                return ScreenStep::Leave;
            }
            // There are just two answers, so a step in either direction swaps them.
            if (step_up_or_down() != 0) yes = !yes;
            return control_pressed(Control::Use) ? ScreenStep::LeaveQuietly : ScreenStep::Stay;
        };
        run_screen_frames({.backdrop = backdrop_}, handle_answer, [&] {
            draw();
            draw_question(yes);
        });
        return yes;
    }

    void draw_question(bool yes) const {
        const std::string question = global_text(texts::replace_old_data);
        const std::string yes_text = global_text(texts::replace_yes);
        const std::string no_text = global_text(texts::replace_no);
        // The question follows the cursor: for slot 2 this is 88, which puts the box's middle at
        // 102, while that slot's own box has its middle at 132.
        const int top = slot_height * cursor_;
        const int width = width_of(question) + max_int(width_of(yes_text), width_of(no_text)) + 40;
        centerbox(160, top + 14, width, 24, 3, drawing_page);
        print_ending_at(question, 200, top + 9);
        print_from(yes_text, 216, top + 5, entry_colour(yes));
        print_from(no_text, 216, top + 14, entry_colour(!yes));
    }

    void draw() const {
        draw_boxes();
        for (int slot = 0; slot <= last_slot; ++slot) {
            // An empty slot shows only its box.
            if (slots_[slot]) draw_slot(*slots_[slot], slot_height * slot, slot == cursor_);
        }
        print_centred(global_text(saving() ? texts::cancel_save : texts::new_game), 50, 6,
                      entry_colour(cursor_ == left_button));
        if (!saving()) {
            print_centred(global_text(texts::load_exit), 270, 6, entry_colour(cursor_ == right_button));
        }
    }

    void draw_boxes() const {
        constexpr int plain_style = 15;
        centerbox(50, 11, 80, 14, plain_style, drawing_page);
        if (!saving()) centerbox(270, 11, 80, 14, plain_style, drawing_page);
        for (int slot = 0; slot <= last_slot; ++slot) {
            centerbox(160, 44 + slot_height * slot, 310, 42, plain_style, drawing_page);
        }

        // The cursor box is drawn after the plain ones and is 2 pixels wider and higher than the
        // box it covers, so it must stay last to be seen as a frame.
        const int cursor_style = saving() ? 1 : 2;
        if (cursor_ < 0) {
            centerbox(cursor_ == left_button ? 50 : 270, 11, 82, 16, cursor_style, drawing_page);
        } else {
            centerbox(160, 44 + slot_height * cursor_, 312, 44, cursor_style, drawing_page);
        }
    }

    static void draw_slot(const SlotPicture& picture, int top, bool at_cursor) {
        // Heroes in the chosen slot switch between pictures 0 and 1 every two frames: frames 0 and
        // 1 give 0, frames 2 and 3 give 1. Those in other slots stand still.
        const int frame = at_cursor ? screen_frame() / 2 % 2 : 0;
        for (int place = 0; place < active_slot_count; ++place) {
            draw_sprite(picture.party[place], frame, 140 + 42 * place, top + 24, drawing_page);
        }
        for (int line = 0; line < size_of(picture.lines); ++line) {
            print_from(picture.lines[line], 14, top + 25 + 9 * line, entry_colour(at_cursor));
        }
    }

    SlotMenuMode mode_;
    TempPage backdrop_;
    std::array<std::optional<SlotPicture>, menu_save_slot_count> slots_;
    int cursor_ = 0;
    SlotChoice choice_;
};

}  // namespace

SlotChoice save_load_menu(SlotMenuMode mode) {
    return SlotMenu(mode).run();
}

std::optional<int> save_through_slot_menu() {
    // The menu changes `last_save_slot` as soon as a slot is picked, before anything is stored.
    // The old value is kept so that a failed save doesn't leave the cursor's next start on a slot
    // that was not written.
    const std::optional<int> slot_before = last_save_slot;
    const std::optional<int> slot = save_load_menu(SlotMenuMode::Save).slot;
    if (slot && store_saved_game(*slot)) return slot;
    last_save_slot = slot_before;
    return std::nullopt;
}

}  // namespace mirabolt
