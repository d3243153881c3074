/*
 * Runs a screen as a blocking loop of frames until its input step asks to leave. In each frame the
 * keys and controls are read first, then the input step acts on them, and only a screen that stays
 * is drawn and flipped into view. The backdrop and the shared frame count are set before both
 * steps, since an input step may run another screen through the same loop. The small helpers turn
 * pressed controls into steps for such input code.
 */
#include "menus/screen_loop.h"

#include "engine/graphics/display.h"
#include "engine/input/frame_timer.h"
#include "gamedata/widgets.h"
#include "world/controls.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/timers.h"

namespace mirabolt {
namespace {

// The period is even, so blinking goes on evenly across the wrap: frame 65535 is odd and the next,
// 0, is even.
constexpr int frame_count_period = 1 << 16;

int current_frame = 0;

void restore_backdrop(const ScreenOptions& options) {
    if (options.backdrop) copy_page_rows(*options.backdrop, drawing_page);
}

int pressed_along(Control back, Control forward) {
    // Both controls pressed together cancel out to 0, which also makes no cursor sound.
    return (control_pressed(forward) ? 1 : 0) - (control_pressed(back) ? 1 : 0);
}

int with_cursor_sound(int step) {
    if (step != 0) menu_sound(Gen::CursorSound);
    return step;
}

}  // namespace

void run_screen(const ScreenInput& handle_input, const ScreenDrawing& draw) {
    // Copied before the first frame is drawn, and kept alive until the loop below has ended.
    const HeldPage held;
    menu_sound(Gen::AcceptSound);
    run_screen_frames({.backdrop = held}, handle_input, draw);
}

void run_screen_frames(const ScreenOptions& options, const ScreenInput& handle_input,
                       const ScreenDrawing& draw) {
    // Uses up the key press that opened the screen, so that the first frame does not act on it.
    latch_keys();
    for (int frame = 1;; frame = (frame + 1) % frame_count_period) {
        setwait(tick_ms);
        latch_keys();
        if (options.counts_play_time) tick_playtime();
        read_controls();

        // Before the input, because a screen that it opens may take its picture from the drawing page.
        restore_backdrop(options);
        current_frame = frame;
        const ScreenStep step = handle_input();
        if (step == ScreenStep::Leave) menu_sound(Gen::CancelSound);
        // Leaves before drawing, so the last frame shown stays in view and `after_frame` is not
        // called again.
        if (step != ScreenStep::Stay) break;

        // Again, because such a screen leaves its own picture and frame count behind.
        restore_backdrop(options);
        current_frame = frame;
        draw();
        flip_pages();
        if (options.after_frame) options.after_frame();
        dowait();
    }
    // Otherwise the press that closed this screen could also act on whatever lies beneath it.
    clear_control(Control::Use);
    clear_control(Control::Menu);
}

void serve_pending_fade_in() {
    // With a count of 3, two calls lower it to 1 and the third fades in. Keys pressed during the
    // fade are dropped.
    if (fade_in_pending == 1) {
        fade_in_pending = 0;
        fade_in_screen();
        latch_keys();
    }
    if (fade_in_pending > 1) --fade_in_pending;
}

void show_drawing_page_on_both() {
    copy_page_rows(drawing_page, visible_page);
    show_page(visible_page);
}

void swallow_input() {
    latch_keys();
    clear_controls();
}

int screen_frame() {
    return current_frame;
}

int pressed_left_or_right() {
    return pressed_along(Control::Left, Control::Right);
}

int pressed_up_or_down() {
    return pressed_along(Control::Up, Control::Down);
}

int step_left_or_right() {
    return with_cursor_sound(pressed_left_or_right());
}

int step_up_or_down() {
    return with_cursor_sound(pressed_up_or_down());
}

}  // namespace mirabolt
