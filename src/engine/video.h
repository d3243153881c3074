// Opening and closing the pages, the window and the input thread together.
#pragma once

#include <string>

namespace mirabolt {

// False when there is no display.
bool video_init();
void video_shutdown();

void set_window_title(const std::string& title);

}  // namespace mirabolt
