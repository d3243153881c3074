#include "engine/backend/sdl/library.h"

#include <fcntl.h>
#include <unistd.h>

namespace mirabolt {
namespace {

bool video_driver_was_asked_for() {
    const char* name = SDL_getenv("SDL_VIDEODRIVER");
    return name != nullptr && *name != '\0';
}

}  // namespace

bool start_sdl_video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    {
        const SilencedProbing silence;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    }
    const bool invisible = video_is_invisible();
    if (invisible && !video_driver_was_asked_for()) {
        stop_sdl(SDL_INIT_VIDEO);
        SDL_SetError("no display was found");
        return false;
    }
    // Left to itself SDL sends the picture through OpenGL, which without a graphics card costs ten times
    // the processor time and memory. The other drivers have no way round that.
    if (invisible || video_driver_is("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Keys are wanted by position; an input method would swallow some.
    SDL_StopTextInput();
    return true;
}

void stop_sdl(Uint32 subsystems) {
    SDL_QuitSubSystem(SDL_WasInit(subsystems));
    if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0) SDL_Quit();
}

bool video_driver_is(std::string_view name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && name == driver;
}

bool video_is_invisible() {
    return video_driver_is("offscreen") || video_driver_is("dummy");
}

SilencedProbing::SilencedProbing() : standard_error_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (standard_error_ < 0) return;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

SilencedProbing::~SilencedProbing() {
    if (standard_error_ < 0) return;
    ::dup2(standard_error_, STDERR_FILENO);
    ::close(standard_error_);
}

}  // namespace mirabolt
