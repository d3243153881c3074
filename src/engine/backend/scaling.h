// Enlarging a page by a whole factor, with or without smoothing of its diagonals.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/backend/display_types.h"

namespace mirabolt {

// 0xFFRRGGBB for each palette index.
using ColourTable = std::array<std::uint32_t, palette_size>;

ColourTable colour_table_of(const Palette& palette);

// The target holds 200 * zoom rows of 320 * zoom pixels. Smoothing compares the target's pixels, so
// indices in the first and colours in the second.
void blit_scale8(const PagePixels& page, std::span<std::uint8_t> target, int zoom, bool smooth);
void blit_scale32(const PagePixels& page, std::span<std::uint32_t> target, int zoom, bool smooth,
                  const ColourTable& colours);

// For pixels of any width; `row_length` counts the pixels of a source row. The target may start where the
// source does.
void blit_scale24(std::span<const std::uint8_t> source, std::span<std::uint8_t> target, int zoom,
                  int bytes_per_pixel, int row_length);

}  // namespace mirabolt
