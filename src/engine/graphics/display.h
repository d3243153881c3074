// Presenting pages, and the palette that the window shows them in.
#pragma once

#include "engine/backend/display_types.h"
#include "engine/graphics/pages.h"

namespace mirabolt {

inline Palette display_palette{};

// Whether the frame rate is written into each presented page.
inline bool fps_display = false;

// Starts the frame-rate count afresh.
void reset_display();

void show_page(Page page);

// Swaps the drawing page with the visible one, and shows it.
void flip_pages();

// Takes effect with the next page shown, or the next fade.
void set_display_palette(const Palette& palette);

// Both block for about half a second, whatever the distance.
void fade_to_colour(Rgb colour);
void fade_to_palette(const Palette& target);

}  // namespace mirabolt
