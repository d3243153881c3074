// The tick: one step of everything that happens on the map, and the frame that shows it.
#pragma once

namespace mirabolt {

// One whole tick, from reading the keys to waiting out its time. False when the game has ended, by defeat
// or on request; the last frame is then not shown.
bool play_tick();

// The middle of a tick: scripts, timers, the player's input, movement and their consequences.
void advance_world();

// Starts the script while any key is down, unless the running script is waiting for that key.
void check_onkey_trigger(int script);

}  // namespace mirabolt
