#include "engine/backend/sdl/window.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/backend/gfx.h"
#include "engine/backend/scaling.h"
#include "engine/backend/sdl/events.h"
#include "engine/backend/sdl/library.h"
#include "engine/backend/window_options.h"
#include "engine/base/numbers.h"

namespace mirabolt {
namespace {

// The page becomes a canvas, enlarged, coloured and bordered as the options say. As a rule the window is
// that canvas. One of another size or format, as in full screen, gets a stretched copy of `canvas`.
struct Display {
    WindowHandle window;
    SurfaceHandle canvas;
    PagePixels page{};
    ColourTable colours{};
    std::vector<std::uint8_t> smoothed_indices;
    bool canvas_stale = false;
    bool window_stale = false;
} display;

bool full_screen = false;

// The largest rectangle of the canvas's shape in the middle of the window.
SDL_Rect canvas_place() {
    SDL_Point room{};
    SDL_GetWindowSize(display.window.get(), &room.x, &room.y);
    const int canvas_width = window_options.width();
    const int canvas_height = window_options.height();
    const int width = clamp_int(room.y * canvas_width / canvas_height, 1, max_int(room.x, 1));
    const int height = clamp_int(room.x * canvas_height / canvas_width, 1, max_int(room.y, 1));
    return {(room.x - width) / 2, (room.y - height) / 2, width, height};
}

void draw_canvas(SDL_Surface& surface) {
    const WindowOptions& options = window_options;
    const std::span canvas(static_cast<std::uint32_t*>(surface.pixels), options.width() * options.height());
    const std::span target = canvas.subspan(options.border_offset() * options.width());
    // Only smoothing tells the depths apart: at 8 bits it compares indices, not their colours.
    if (options.depth == 8 && options.smooth) {
        display.smoothed_indices.resize(page_size * options.zoom * options.zoom);
        blit_scale8(display.page, display.smoothed_indices, options.zoom, true);
        std::ranges::transform(display.smoothed_indices, target.begin(),
                               [](std::uint8_t index) { return display.colours[index]; });
    } else {
        blit_scale32(display.page, target, options.zoom, options.smooth, display.colours);
    }
}

bool is_like_canvas(const SDL_Surface& surface) {
    const SDL_Surface& canvas = *display.canvas;
    return surface.w == canvas.w && surface.h == canvas.h && surface.pitch == canvas.pitch &&
           surface.format->format == canvas.format->format;
}

void present_canvas() {
    SDL_Surface* const surface = SDL_GetWindowSurface(display.window.get());
    if (surface == nullptr) return;
    if (display.window_stale) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (is_like_canvas(*surface)) {
        draw_canvas(*surface);
    } else {
        draw_canvas(*display.canvas);
        SDL_Rect place = canvas_place();
        SDL_BlitScaled(display.canvas.get(), nullptr, surface, &place);
    }
    SDL_UpdateWindowSurface(display.window.get());
}

// The size is set by hand both ways, since without a window manager nobody else would.
void gfx_apply_mode() {
    SDL_Window* const window = display.window.get();
    const int screen = SDL_GetWindowDisplayIndex(window);
    if (!full_screen) {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, window_options.width(), window_options.height());
        const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(max_int(screen, 0)));
        SDL_SetWindowPosition(window, centred, centred);
    } else {
        if (SDL_Rect desktop{}; SDL_GetDisplayBounds(screen, &desktop) == 0) {
            SDL_SetWindowPosition(window, desktop.x, desktop.y);
            SDL_SetWindowSize(window, desktop.w, desktop.h);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    invalidate_window();
}

bool create_window() {
    const int width = window_options.width();
    const int height = window_options.height();
    display.canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    display.window.reset(
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0));
    return display.canvas && display.window;
}

}  // namespace

SDL_Window* game_window() {
    return display.window.get();
}

void invalidate_window() {
    display.window_stale = true;
}

void refresh_window() {
    if (!window_open) return;
    if (display.canvas_stale || display.window_stale) present_canvas();
    display.canvas_stale = display.window_stale = false;
}

SDL_Point window_to_page(SDL_Point point) {
    const WindowOptions& options = window_options;
    const SDL_Rect place = canvas_place();
    const int x = floor_div((point.x - place.x) * options.width(), place.w);
    const int y = floor_div((point.y - place.y) * options.height(), place.h);
    return {floor_div(x, options.zoom), floor_div(y - options.border_offset(), options.zoom)};
}

SDL_Point page_to_window(SDL_Point point) {
    const WindowOptions& options = window_options;
    const SDL_Rect place = canvas_place();
    const int x = point.x * options.zoom;
    const int y = point.y * options.zoom + options.border_offset();
    // Rounded up, so that the place reads back as the same page pixel.
    return {place.x - floor_div(-x * place.w, options.width()),
            place.y - floor_div(-y * place.h, options.height())};
}

bool gfx_open() {
    if (window_open) return true;
    start_events();
    if (!start_sdl_video() || !create_window()) {
        std::fprintf(stderr, "mirabolt: cannot open a window: %s\n", SDL_GetError());
        gfx_close();
        return false;
    }
    window_open = true;
    if (full_screen) gfx_apply_mode();
    invalidate_window();
    return true;
}

void gfx_close() {
    window_open = false;
    display = {};
    stop_sdl(SDL_INIT_JOYSTICK | SDL_INIT_VIDEO);
}

void gfx_set_windowed(bool windowed) {
    if (windowed != full_screen) return;
    full_screen = !windowed;
    if (window_open) gfx_apply_mode();
}

void gfx_toggle_windowed() {
    gfx_set_windowed(full_screen);
}

void gfx_set_title(const std::string& title) {
    if (window_open) SDL_SetWindowTitle(display.window.get(), title.c_str());
}

// Shown at the next sleep, unless a new page comes first: the old page must not flash in its colours.
void gfx_set_palette(const Palette& palette) {
    const ColourTable colours = colour_table_of(palette);
    if (colours == display.colours) return;
    display.colours = colours;
    display.canvas_stale = true;
}

// Most frames of most games are the same as the one before, and cost only the comparison.
void gfx_showpage(const PagePixels& pixels) {
    if (pixels != display.page) {
        display.page = pixels;
        display.canvas_stale = true;
    }
    refresh_window();
}

bool gfx_screenshot_hook(const std::string& /*path*/, const PagePixels& /*pixels*/) {
    return false;
}

}  // namespace mirabolt
