// The function keys that serve a game's author while testing it.
#pragma once

namespace mirabolt {

// Once a tick. Does nothing in a game that switches the debug keys off.
void serve_debug_keys();

// Puts a small menu of slices on the screen, unless it is there already, and lets the arrows nudge it.
void slice_test();

}  // namespace mirabolt
