// The frame loop of the built-in screens. A screen is its state, an input step and a draw step:
//
//     run_screen([&] { return screen.handle_input(); }, [&] { screen.draw(); });
#pragma once

#include <functional>
#include <optional>

#include "engine/graphics/pages.h"

namespace mirabolt {

enum class ScreenStep {
    Stay,
    Leave,         // with the cancel sound
    LeaveQuietly,  // the screen has played a sound of its own, or wants none
};

// May run other screens.
using ScreenInput = std::function<ScreenStep()>;
// Onto `drawing_page`.
using ScreenDrawing = std::function<void()>;

// The whole of an ordinary screen: holds the visible page, plays the accept sound and runs the frames.
void run_screen(const ScreenInput& handle_input, const ScreenDrawing& draw);

// A frozen copy of what was on the screen when it was made.
class HeldPage : public TempPage {
public:
    HeldPage() { copy_page_rows(visible_page, *this); }
};

// For the screens that differ from the ordinary.
struct ScreenOptions {
    // What each frame is drawn over. Without one, both pages keep what they had.
    std::optional<Page> backdrop;
    bool counts_play_time = true;
    // After each frame is shown: `serve_pending_fade_in`, for one.
    std::function<void()> after_frame;
};

// The frames alone, with no opening sound. Leaving swallows the use and menu controls.
void run_screen_frames(const ScreenOptions& options, const ScreenInput& handle_input,
                       const ScreenDrawing& draw);

// Counts `fade_in_pending` down, and fades in when it runs out.
void serve_pending_fade_in();

// Shows the drawing page as it is, so that a screen without a backdrop finds the same picture on both.
void show_drawing_page_on_both();

// Forgets this frame's keys and controls, so that nothing else acts on them.
void swallow_input();

// The running screen's frames so far, this one included. It wraps at a multiple of any small power of two.
int screen_frame();

inline bool screen_blink() {
    return screen_frame() % 2 != 0;
}

// -1, 0 or 1, by the controls pressed in this frame.
int pressed_left_or_right();
int pressed_up_or_down();

// The same, with the cursor sound unless it is 0.
int step_left_or_right();
int step_up_or_down();

}  // namespace mirabolt
