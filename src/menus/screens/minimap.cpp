// The whole map in small, with a blinking mark where the leader stands.
#include "engine/graphics/primitives.h"
#include "gamedata/boxes.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "world/controls.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Draws the map in small once, on a held page that then serves as the backdrop, so each frame only
// adds the leader's mark. The place and size of that mark are worked out along with the picture,
// because they depend on its position and zoom. Use, Menu or a fresh press of a key with a
// scancode from 1 to 99 closes the screen.
constexpr int last_closing_scancode = 99;

struct Mark {
    int x = 0;
    int y = 0;
    int size = 0;
};

// Gives the leader's place on it.
Mark draw_minimap(Page page) {
    const auto [picture, zoom] = build_minimap(tilemap, layer_tilesets);
    const int left = round_int((page_width - picture.width) / 2.0);
    const int top = round_int((page_height - picture.height) / 2.0);
    edgeboxstyle(left - 2, top - 2, picture.width + 4, picture.height + 4, 0, page);
    draw_sprite_frame(picture, {}, left, top, 1, Transparency::Opaque, page);

    const MapPoint leader = leader_position();
    // Dividing as floating point keeps part tiles. A leader 10 tiles from the map's left edge at
    // zoom 3 is marked 30 pixels right of the picture's edge, as a 3 by 3 square.
    return {saturating_add(left, round_int(static_cast<double>(leader.x) / tile_size * zoom)),
            saturating_add(top, round_int(static_cast<double>(leader.y) / tile_size * zoom)), zoom};
}

ScreenStep leave_on_any_key() {
    if (control_pressed(Control::Use) || control_pressed(Control::Menu)) return ScreenStep::Leave;
    for (int code = 1; code <= last_closing_scancode; ++code) {
        // Asks for a first press, so a key merely held down does not close the map.
        if (key_state(static_cast<Key>(code)).first_press()) return ScreenStep::Leave;
    }
    return ScreenStep::Stay;
}

}  // namespace

void minimap_screen() {
    // Must outlive the loop below, which uses it as the backdrop.
    const HeldPage held;
    const Mark mark = draw_minimap(held);
    menu_sound(Gen::AcceptSound);
    run_screen_frames({.backdrop = held}, leave_on_any_key, [&] {
        fill_rect(mark.x, mark.y, mark.size, mark.size, screen_blink() ? ui_colors[Ui::Selected] : 0,
                  drawing_page);
    });
    swallow_input();
}

}  // namespace mirabolt
