/*
 * Shows the title backdrop, starts the song and redraws the picture once per tick until the Menu
 * control, the Use control, another key or the joystick ends the wait. The Page::Backdrop copy
 * stays untouched and is the source of every redraw.
 */
#include "gameloop/title_screen.h"

#include "engine/graphics/display.h"
#include "engine/input/frame_timer.h"
#include "gamedata/backdrops.h"
#include "gamedata/general.h"
#include "gamedata/widgets.h"
#include "world/controls.h"
#include "world/joystick.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Asks for each key code from Digit1 to F12 in turn, so a key outside that range does not count.
bool any_key_but_esc_pressed() {
    for (int code = to_int(Key::Digit1); code <= to_int(Key::F12); ++code) {
        if (key_pressed(static_cast<Key>(code))) return true;
    }
    return false;
}

void show_title_picture() {
    copy_page_rows(Page::Backdrop, drawing_page);
    flip_pages();
}

}  // namespace

bool title_screen() {
    load_backdrop(gen[Gen::TitleBackdrop], Page::Backdrop);
    play_title_song();
    latch_keys();

    // Lit before any key counts: the load menu that follows does not fade in by itself.
    show_title_picture();
    fade_in_screen();

    while (true) {
        setwait(tick_ms);
        latch_keys();
        read_controls();
        // Asked before the other keys, so leaving wins when both are pressed in one tick.
        if (control_pressed(Control::Menu)) return false;
        if (control_pressed(Control::Use) || any_key_but_esc_pressed() || joystick_starts_game()) return true;

        show_title_picture();
        dowait();
    }
}

void play_title_song() {
    if (const auto song = gen_reference(Gen::TitleSong)) play_song(*song);
}

}  // namespace mirabolt
