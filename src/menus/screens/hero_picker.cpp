// Asks which of the active heroes is meant.
#include "gamedata/boxes.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "world/controls.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Lets the player step through the active heroes and gives back the chosen slot, or nothing if the
// choice is cancelled. One optional slot serves as both cursor and answer: Menu empties it, and
// Use leaves it as it stands. Reading input and drawing both dereference it, so it must hold a
// slot whenever they run.
ScreenStep handle_input(std::optional<int>& cursor) {
    if (control_pressed(Control::Menu)) {
        cursor.reset();
        return ScreenStep::Leave;
    }
    change_hero_by_keys(*cursor);
    return control_pressed(Control::Use) ? ScreenStep::LeaveQuietly : ScreenStep::Stay;
}

void draw(std::string_view caption, int cursor) {
    centerbox(160, 100, 140, 52, 1, drawing_page);
    for (int slot = 0; slot < active_slot_count; ++slot) {
        draw_hero_walkabout(slot, 100 + 30 * slot, 100,
                            slot == cursor ? HeroPose::Walking : HeroPose::Standing);
    }
    // Uses the same spacing of 30 as the heroes: for slot 2 the pointer is at 166 and the hero at
    // 160.
    print_from(picker_pointer_glyph, 106 + 30 * cursor, 90, cursor_colour());
    print_centred(caption, 160, 80);
}

}  // namespace

std::optional<int> pick_hero_menu(std::string_view caption, LoneHero lone_hero) {
    std::optional<int> cursor = find_occupied_slot(active_slots);
    // With nobody to pick, the empty cursor is the answer. A lone hero is returned without asking
    // only if the caller wants that.
    if (!cursor || (lone_hero == LoneHero::TakeAtOnce && count_party_heroes(active_slots) == 1)) {
        latch_keys();
        return cursor;
    }

    menu_sound(Gen::AcceptSound);
    show_drawing_page_on_both();
    run_screen_frames(
        {}, [&] { return handle_input(cursor); }, [&] { draw(caption, *cursor); });
    swallow_input();
    return cursor;
}

}  // namespace mirabolt
