// What the event handling needs of the window. Main thread only.
#pragma once

#include <SDL.h>

namespace mirabolt {

// Null while the window is closed.
SDL_Window* game_window();

// Asks for the picture to be put into the window again, which `refresh_window` then does.
void invalidate_window();
void refresh_window();

SDL_Point window_to_page(SDL_Point point);
SDL_Point page_to_window(SDL_Point point);

}  // namespace mirabolt
