// The thread that samples keys and mouse buttons between frames, so that no short press is lost.
#pragma once

namespace mirabolt {

// Forgets all earlier input.
void start_input_thread();
void stop_input_thread();

// The two halves of one pass of the thread. The caller holds `input_mutex`.
void sample_keys();
void sample_mouse_buttons();

void reset_keyboard();
void reset_mouse();

}  // namespace mirabolt
