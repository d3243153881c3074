#include "engine/video.h"

#include "engine/backend/gfx.h"
#include "engine/base/stacks.h"
#include "engine/graphics/display.h"
#include "engine/graphics/primitives.h"
#include "engine/input/frame_timer.h"
#include "engine/input/input_thread.h"
#include "engine/input/pointing.h"

namespace mirabolt {

bool video_init() {
    reset_pages();
    reset_clip_rect();
    if (!gfx_open()) return false;
    word_stack_free();
    start_input_thread();
    gfx_hide_mouse();
    mouse_set_rect(0, page_width - 1, 0, page_height - 1);
    reset_frame_timer();
    reset_display();
    return true;
}

void video_shutdown() {
    // The thread goes first: it asks the back end for keys until it has stopped.
    stop_input_thread();
    gfx_close();
    reset_pages();
    word_stack_free();
}

void set_window_title(const std::string& title) {
    gfx_set_title(title);
}

}  // namespace mirabolt
