// The palette and the interface colours that the player brings with it.

#include "engine/graphics/bmp.h"
#include "gamedata/palettes.h"

namespace mirabolt {
namespace {

struct ColourStop {
    int index = 0;
    std::uint32_t colour = 0;
};

// Ramps of 16, blended from stop to stop. A ramp bends where the default interface colours need a text to
// stand out from a fill of the same ramp.
// clang-format off
constexpr ColourStop colour_stops[] = {
    {0, 0x000000}, {1, 0x232222}, {2, 0x312F2B}, {3, 0x3F3B34},
    {4, 0x4C483C}, {5, 0x5D5747}, {6, 0x716A54}, {7, 0x857C61},
    {8, 0x9A8F6D}, {9, 0xAFA277}, {10, 0xC4B581}, {11, 0xD8C68B},
    {12, 0xEAD694}, {13, 0xFDBC3B}, {14, 0xFC9D47}, {15, 0xFA7D53},
    {16, 0x101014}, {31, 0xF0F0F4},                                     // grey
    {32, 0x0C2440}, {40, 0x9CCCFF}, {47, 0xEAF4FF},                     // sky
    {48, 0x2C1C48}, {54, 0x5C3C8C}, {60, 0xC4A4F0}, {63, 0xEEE2FF},     // violet
    {64, 0xE4FCF0}, {67, 0x68E0B0}, {70, 0x145848}, {79, 0x041410},     // mint
    {80, 0x565C74}, {81, 0xA07880}, {82, 0xE89898}, {83, 0x5C1624},     // slate, then crimson
    {87, 0x8C2838}, {90, 0xF08080}, {95, 0xFFE0DC},
    {96, 0x241804}, {100, 0x584010}, {102, 0xA88838}, {105, 0xD8B048},  // gold
    {108, 0x80601C}, {110, 0xFFE060}, {111, 0xFFF4B8},
    {112, 0x180C28}, {115, 0x402860}, {116, 0xD0B0F0}, {127, 0xFCF0FF}, // lavender
    {128, 0x101418}, {132, 0x303C48}, {143, 0xA8B8C8},                  // steel
    {144, 0xCCD2E0}, {156, 0xD8CCB4}, {159, 0xF4E0A8},                  // silver to sand
    {160, 0xB898E8}, {167, 0xE888B8}, {173, 0xFFB070}, {175, 0xFFD8A8}, // sunset
    {176, 0x1C0C04}, {182, 0x6C3810}, {191, 0xF0B888},                  // copper
    {192, 0x04181C}, {195, 0x104450}, {204, 0x78D8E8}, {207, 0xD0F8FC}, // teal
    {208, 0xE0FFD8}, {210, 0x98E088}, {211, 0x143C20}, {212, 0x38A048}, // leaf
    {215, 0x58C060}, {217, 0x205828}, {220, 0xA0E898}, {223, 0xE8FFE0},
    {224, 0x402808}, {232, 0xF8D888}, {239, 0xFFF8E0},                  // amber
    {240, 0xFFFFFF}, {241, 0x0C1430}, {242, 0x182858}, {244, 0x2C4898}, // white, then navy
    {255, 0xC8D8FF},
};
// clang-format on

constexpr std::uint8_t blend(int from, int to, int step, int steps) {
    return static_cast<std::uint8_t>(from + (to - from) * step / steps);
}

constexpr Palette blend_colour_stops() {
    Palette palette{};
    ColourStop previous = colour_stops[0];
    for (const ColourStop& stop : colour_stops) {
        const Rgb from = Rgb::from_hex(previous.colour);
        const Rgb to = Rgb::from_hex(stop.colour);
        const int steps = stop.index - previous.index;
        for (int step = 1; step <= steps; ++step) {
            palette[previous.index + step] = {blend(from.red, to.red, step, steps),
                                              blend(from.green, to.green, step, steps),
                                              blend(from.blue, to.blue, step, steps)};
        }
        previous = stop;
    }
    return palette;
}

constexpr Palette builtin_palette = blend_colour_stops();

}  // namespace

Palette builtin_master_palette() {
    return builtin_palette;
}

UIColorSet default_ui_colors() {
    // clang-format off
    return {{
        // The single colours, in the order of `Ui`.
        0, 144, 80, 110, 240, 102, 144, 244, 215, 242, 67, 212, 215, 240, 0, 220, 110, 0,
        // The fill and the edge of each box style.
        242, 40,   211, 221,  83, 90,   182, 173,  100, 159,
        115, 60,   132, 156,  98, 105,  195, 204,  70, 66,
        217, 210,  87, 82,    108, 232, 54, 116,   48, 160,
    }};
    // clang-format on
}

UIColorSet old_default_ui_colors() {
    UIColorSet colours{{0, 7, 8, 14, 15, 6, 7, 1, 2, 18, 21, 35, 37, 15, 240, 10, 14, 240}};
    for (int style = 0; style < box_style_count; ++style) {
        const int ramp = 16 * (style + 1);
        colours[ui_box_fill(style)] = ramp + 2;
        colours[ui_box_edge(style)] = ramp + 12;
    }
    return colours;
}

UIColorSet matched_ui_colors(const Palette& palette) {
    UIColorSet colours = default_ui_colors();
    for (int& colour : std::span(colours.values).first(to_int(Ui::FirstBoxBorder))) {
        colour = nearest_colour(palette, builtin_palette[colour]);
    }
    return colours;
}

}  // namespace mirabolt
