// The ways a frame fades from sight. Each step is worked out afresh from the whole frame.

#include <algorithm>
#include <random>
#include <utility>

#include "engine/graphics/sprite_frame.h"

namespace mirabolt {
namespace {

// After this many shots for each pixel, nothing is left to hit.
constexpr int most_shots_per_pixel = 32;

void dissolve_at_random(SpriteFrame& frame, double tick, double ticks) {
    // A generator of its own: the pattern must grow from tick to tick, and leave the game's luck alone.
    std::minstd_rand generator;
    // Shots for each row: a width of 20 at tick 5 of 10 gives 10. Several can hit the same pixel,
    // so holes may be fewer than shots.
    const int shots =
        min_int(round_int(frame.width * tick / ticks), saturating_mul(frame.width, most_shots_per_pixel));
    for (int shot = 0; shot < shots; ++shot) {
        // The rows are the inner loop so that a larger shot count only adds to the end of the same
        // random sequence. The other way round, one more shot would shift the numbers of the later
        // rows, and their holes would jump about.
        for (std::size_t row = 0; row < frame.mask.size(); row += frame.width) {
            frame.mask[row + generator() % frame.width] = 0;
        }
    }
}

void clear_checkerboard(SpriteFrame& frame, int pixel_count, int parity) {
    for (int pixel = 0; pixel < min_int(pixel_count, size_of(frame.mask)); ++pixel) {
        if ((pixel + pixel / frame.width) % 2 == parity) frame.mask[pixel] = 0;
    }
}

void dissolve_in_checkerboard(SpriteFrame& frame, double tick, double ticks) {
    const int area = size_of(frame.mask);
    if (tick <= ticks / 2) {
        clear_checkerboard(frame, round_int(2 * tick * area / ticks), 1);
    } else {
        // The frame comes in whole at each tick, so the second half has to repeat all of the first
        // before it clears the other parity.
        clear_checkerboard(frame, area, 1);
        clear_checkerboard(frame, round_int(2 * (area / ticks) * (tick - ticks / 2)), 0);
    }
}

void wipe_diagonally(SpriteFrame& frame, double tick, double ticks) {
    const int diagonal = round_int(2 * tick * frame.width / ticks);
    for (int row = 0; row <= min_int(diagonal, frame.height - 1); ++row) {
        // The row never exceeds the diagonal here, so at least one pixel goes. With diagonal and
        // width both 16, row 0 is cleared to column 15 and row 5 to column 11.
        const int last_column = min_int(diagonal - row, frame.width - 1);
        std::fill_n(frame.mask.begin() + std::ptrdiff_t{row} * frame.width, last_column + 1, 0);
    }
}

void sink(SpriteFrame& frame, double tick, double ticks) {
    const std::ptrdiff_t rows = clamp_int(round_int(tick * frame.height / ticks), 0, frame.height);
    for (Bytes* pixels : {&frame.image, &frame.mask}) {
        // When the shift equals the whole height, shift_right moves nothing, and the fill below
        // clears everything.
        std::shift_right(pixels->begin(), pixels->end(), rows * frame.width);
        std::fill_n(pixels->begin(), rows * frame.width, 0);
    }
}

}  // namespace

SpriteFrame frame_dissolve(SpriteFrame frame, int tick, int ticks, DissolveStyle style) {
    if (!frame_is_valid(frame)) return frame;
    if (frame.mask.empty()) frame = masked_frame(frame.width, frame.height, std::move(frame.image));
    // Without a duration the last step is taken at once, which also avoids dividing by zero.
    if (ticks <= 0) tick = ticks = 1;
    switch (style) {
    case DissolveStyle::Random: dissolve_at_random(frame, tick, ticks); break;
    case DissolveStyle::Checkerboard: dissolve_in_checkerboard(frame, tick, ticks); break;
    case DissolveStyle::DiagonalWipe: wipe_diagonally(frame, tick, ticks); break;
    case DissolveStyle::Sink: sink(frame, tick, ticks); break;
    }
    return frame;
}

}  // namespace mirabolt
