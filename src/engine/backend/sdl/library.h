// Starting and stopping the parts of SDL, and owning what it allocates.
#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

namespace mirabolt {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;

// False, with the reason in SDL_GetError, when there is no display.
bool start_sdl_video();

// Stops these subsystems, and SDL itself with the last of them.
void stop_sdl(Uint32 subsystems);

bool video_driver_is(std::string_view name);
// Whether windows are made without a display to show them.
bool video_is_invisible();

// The system's libraries complain on standard error about each device that SDL tries in vain. For the life
// of this object they are not heard.
class SilencedProbing {
public:
    SilencedProbing();
    ~SilencedProbing();
    SilencedProbing(const SilencedProbing&) = delete;
    SilencedProbing& operator=(const SilencedProbing&) = delete;

private:
    int standard_error_;
};

}  // namespace mirabolt
