// Opening and closing the pages, the window and the input thread together.
#pragma once

namespace mirabolt {

// False when there is no display.
bool video_init();
void video_shutdown();

}  // namespace mirabolt
