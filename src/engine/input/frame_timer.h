// Frame pacing: every loop calls `setwait` at its top and `dowait` at its bottom.
#pragma once

namespace mirabolt {

// The length of a tick of the game, and of a frame of its screens.
constexpr int default_tick_ms = 55;
inline int tick_ms = default_tick_ms;

void reset_frame_timer();

// Deadlines advance by the frame length, so short delays cause no drift; a long one is given up.
void setwait(int milliseconds, int flag_milliseconds = 0);

// Sleeps until the deadline, and ends the program if the player asked for that. True once the flag time
// has passed too.
bool dowait();

}  // namespace mirabolt
