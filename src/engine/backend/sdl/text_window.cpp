/*
 * Shows a text in a window of its own, drawn with a bitmap font, until a key is pressed, the
 * window is closed or an end signal comes. Nothing is drawn on opening: the window events that SDL
 * sends then and later cause the drawing.
 */
#include "engine/backend/gfx.h"
#include "engine/backend/sdl/events.h"
#include "engine/backend/sdl/library.h"

namespace mirabolt {
namespace {

// 80 columns of 30 lines, each font pixel two rows high.
constexpr int text_window_width = 640;
constexpr int text_window_height = 480;
constexpr int glyph_pixels = 8;
constexpr int pixel_height = 2;

// A glyph is eight bytes, one for each column from the left, with bit 0 at the top: 'A', which is
// 65, takes bytes 520 to 527. Where the font is too short, its bytes read as 0 and leave blanks.
void draw_glyph(SDL_Surface& surface, ByteView font, unsigned char character, SDL_Point cell) {
    const Uint32 ink = SDL_MapRGB(surface.format, 255, 255, 255);
    for (int x = 0; x < glyph_pixels; ++x) {
        for (int y = 0; y < glyph_pixels; ++y) {
            if ((byte_at(font, character * glyph_pixels + x) >> y & 1) == 0) continue;
            const SDL_Rect dot{cell.x * glyph_pixels + x, (cell.y * glyph_pixels + y) * pixel_height, 1,
                               pixel_height};
            SDL_FillRect(&surface, &dot, ink);
        }
    }
}

void draw_text(SDL_Window& window, const std::string& text, ByteView font) {
    SDL_Surface* const surface = SDL_GetWindowSurface(&window);
    if (surface == nullptr) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_Point cell{};
    for (const char character : text) {
        if (character == '\r') continue;
        // A full row wraps only when another character comes, so 80 characters and then a line
        // feed move down one row, not two.
        if (character == '\n' || cell.x == text_window_width / glyph_pixels) cell = {0, cell.y + 1};
        if (character == '\n') continue;
        draw_glyph(*surface, font, static_cast<unsigned char>(character), cell);
        ++cell.x;
    }
    SDL_UpdateWindowSurface(&window);
}

void show_until_key(const std::string& text, ByteView font) {
    constexpr int signal_check_ms = 100;
    const WindowHandle window(SDL_CreateWindow("MIRABOLT", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               text_window_width, text_window_height, 0));
    if (!window) return;
    while (!take_end_signal()) {
        SDL_Event event;
        // The wait is limited so that an end signal is noticed even when no event comes.
        if (SDL_WaitEventTimeout(&event, signal_check_ms) == 0) continue;
        if (event.type == SDL_KEYDOWN || event.type == SDL_QUIT) return;
        if (event.type == SDL_WINDOWEVENT) draw_text(*window, text, font);
    }
}

}  // namespace

void gfx_show_text_window(const std::string& text, ByteView font) {
    start_events();
    if (!start_sdl_video()) return;
    // In a window that nobody sees, no key would ever be pressed.
    if (!video_is_invisible()) show_until_key(text, font);
    stop_sdl(SDL_INIT_VIDEO);
}

}  // namespace mirabolt
