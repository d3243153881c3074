/*
 * Hands finished pages and the palette to the window. A palette that is set only lands in
 * display_palette and raises a flag; the next page shown, or the start of a fade, passes it on and
 * lowers the flag. Fades change display_palette itself step by step, so it ends up holding the
 * target. Showing a page also counts it for the frame-rate readout.
 */
#include "engine/graphics/display.h"

#include <cmath>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/backend/clock.h"
#include "engine/backend/gfx.h"
#include "engine/graphics/text_drawing.h"
#include "engine/graphics/ui_colors.h"

namespace mirabolt {
namespace {

// Together these span the whole range of a component, so a fade always ends on its target.
constexpr int fade_steps = 32;
constexpr int fade_stride = 8;
constexpr int fade_step_ms = 15;

bool display_palette_changed = false;

struct FrameRate {
    int frames = 0;
    double since = 0;
    std::string readout;
} frame_rate;

void count_frame() {
    ++frame_rate.frames;
    const double now = clock_seconds();
    const double elapsed = now - frame_rate.since;
    // Until more than a second has passed the old readout stands. Then 61 frames in 1.02 seconds
    // give floor(598.04) / 10 = 59.8, and the assignment also sets the frame count back to 0.
    if (elapsed <= 1.0) return;
    const double per_second = std::floor(frame_rate.frames * 10.0 / elapsed) / 10;
    frame_rate = {.since = now, .readout = fmt::format("fps:{}", per_second)};
}

void push_palette() {
    const std::scoped_lock lock(input_mutex);
    gfx_set_palette(display_palette);
    display_palette_changed = false;
}

void fade_component(std::uint8_t& component, int target) {
    // The last step is cut short, so a component lands on its target and stays there: 250 going to
    // 255 adds 5, then 0.
    component += clamp_int(target - component, -fade_stride, fade_stride);
}

}  // namespace

void reset_display() {
    frame_rate = {.since = clock_seconds()};
}

void show_page(Page page) {
    count_frame();
    if (fps_display) print_text_outlined(frame_rate.readout, 255, 190, ui_colors[Ui::Text], page);

    const std::scoped_lock lock(input_mutex);
    if (std::exchange(display_palette_changed, false)) gfx_set_palette(display_palette);
    gfx_showpage(page_pixels(page));
    shown_page = page;
}

void flip_pages() {
    std::swap(visible_page, drawing_page);
    show_page(visible_page);
}

void set_display_palette(const Palette& palette) {
    display_palette = palette;
    display_palette_changed = true;
}

void fade_to_colour(Rgb colour) {
    Palette target;
    target.fill(colour);
    fade_to_palette(target);
}

void fade_to_palette(const Palette& target) {
    // A pending palette is shown whole first; otherwise the window would first see it one step
    // into the fade.
    if (display_palette_changed) push_palette();
    for (int step = 0; step < fade_steps; ++step) {
        for (int index = 0; index < palette_size; ++index) {
            fade_component(display_palette[index].red, target[index].red);
            fade_component(display_palette[index].green, target[index].green);
            fade_component(display_palette[index].blue, target[index].blue);
        }
        push_palette();
        sleep_ms(fade_step_ms);
    }
}

}  // namespace mirabolt
