/*
 * Turns colour numbers into RGB and hands the game its first palette along with the colours of its
 * menus and boxes. A colour number is sixteen times the hue plus the shade, and rgb_of finds its
 * RGB between the fixed points of `ramps`. Art and interface colours stay colour numbers; RGB is
 * needed just for filling the palette and for colour_distance. The letters of text art get their
 * colour numbers from paint_box.
 */
#include "sample/art/colours.h"

#include "sample/parts.h"

namespace sample {
namespace {

// Shades 0, 3, 6, 9, 12 and 15 of each hue. Shadows lean towards violet and lights towards yellow.
constexpr int ramps[16][6] = {
    {0x100C1C, 0x343048, 0x646278, 0x9896A8, 0xCCCCD6, 0xFFFFFF},  // Grey
    {0x1C1C30, 0x3A405C, 0x5E6884, 0x8A94A8, 0xB8BEC4, 0xE8E8DE},  // Stone
    {0x46302E, 0x7C5C46, 0xB08C60, 0xD8B87C, 0xF0DAA0, 0xFFF8DC},  // Sand
    {0x24141C, 0x4A2826, 0x784430, 0xA46A3C, 0xCC9858, 0xECC884},  // Wood
    {0x4A2430, 0x844440, 0xBC7058, 0xE49C78, 0xFAC8A0, 0xFFECD0},  // Skin
    {0x2C0C24, 0x681834, 0xA82C38, 0xDC4C3C, 0xF88458, 0xFFC490},  // Red
    {0x4A2018, 0x94481C, 0xD87C20, 0xF8B030, 0xFFDC60, 0xFFFCC8},  // Gold
    {0x14282C, 0x20503C, 0x387C40, 0x60A848, 0x98CC58, 0xDCEC88},  // Grass
    {0x0C1824, 0x123434, 0x1C5844, 0x2E8050, 0x58A85C, 0x9CD478},  // Pine
    {0x0C1434, 0x163468, 0x205C9C, 0x308CC0, 0x64C4D8, 0xD8F8F4},  // Sea
    {0x0E0E2A, 0x1C2258, 0x2E4094, 0x4868CC, 0x7CA0EC, 0xC8E0FF},  // Blue
    {0x1C102C, 0x3C2060, 0x643898, 0x9058C4, 0xBC8CE4, 0xECD0FF},  // Violet
    {0x08202C, 0x104858, 0x187C80, 0x28B4A4, 0x70E4C4, 0xDCFFF0},  // Glow
    {0x10103A, 0x302868, 0x6C3C88, 0xBC5484, 0xF4886C, 0xFFD890},  // Dusk
    {0x38102C, 0x74244C, 0xB04470, 0xE07090, 0xF8A4B0, 0xFFE0DC},  // Rose
    {0x0C0A18, 0x201C38, 0x383458, 0x56547C, 0x7C80A0, 0xB0B8CC},  // Cave
};

int channel(int rgb, int shift) {
    return rgb >> shift & 255;
}

// Mixes the two fixed points around a shade in thirds. Red 8 is colour 88: it lies between entries
// 2 and 3 with two thirds of the latter, so its red channel is (168 + 2 * 220) / 3 = 202. For
// shades that are multiples of 3 both entries are the same, so shade 15 does not read past the
// ramp. Colour 0 is plain black and skips the first ramp.
int rgb_of(int colour) {
    if (colour == 0) return 0;
    const int* ramp = ramps[colour / 16];
    const int below = ramp[colour % 16 / 3];
    const int above = ramp[(colour % 16 + 2) / 3];
    const int thirds = colour % 16 % 3;
    int rgb = 0;
    for (const int shift : {16, 8, 0}) {
        rgb |= (channel(below, shift) * (3 - thirds) + channel(above, shift) * thirds) / 3 << shift;
    }
    return rgb;
}

std::array<int, 63> ui_colours() {
    std::array<int, 63> colours = {
        ink,  // the background
        shade(Blue, 15),
        shade(Stone, 9),  // an entry, and a disabled one
        shade(Gold, 12),
        shade(Gold, 14),  // the chosen entry
        shade(Stone, 11),
        shade(Stone, 12),  // and a disabled one
        shade(Blue, 7),
        shade(Blue, 8),  // the bar behind it
        shade(Sea, 5),
        shade(Violet, 7),  // a ready meter, and a full one
        shade(Pine, 7),
        shade(Pine, 10),  // the health bar
        shade(Sand, 15),
        ink,  // text and its outline
        shade(Glow, 13),
        shade(Gold, 12),  // descriptions and money
        shade(Grey, 2),   // shadows
    };
    // The 18 entries above fill 0 to 17. Fifteen styles with two colours each take 18 to 47, and
    // one border entry for each takes 48 to 62, which uses up all 63. A new entry above would have
    // to move both of these constants.
    constexpr int first_box = 18;
    constexpr int first_border = 48;
    constexpr std::array box_hues = {Blue, Blue, Violet, Sea, Glow};
    for (int style = 0; style < 15; ++style) {
        // The five hues repeat, so style 5 is blue again. Styles 0 and 1 share blue, and differ in
        // both of their colours.
        const Hue hue = box_hues[style % box_hues.size()];
        colours[first_box + 2 * style] = shade(hue, style == 1 ? 3 : 2);
        colours[first_box + 2 * style + 1] = style == 0 ? shade(Sand, 9) : shade(hue, 11);
    }
    // Border entries not set here stay 0 from the array's initialisation.
    colours[first_border + speech_style] = 1;
    return colours;
}

}  // namespace

// The map is built on the first call and shared after that. pictures copies it before swapping
// letters, so one picture's swaps don't reach the next. `o` is the darkest of three golds, after
// `Y` and `y`.
const std::map<char, int>& paint_box() {
    // A capital is in the light and its small letter in the shade.
    static const std::map<char, int> paints = {
        {'#', ink},
        {'L', shade(Gold, 15)},
        {'W', white},
        {'w', shade(Grey, 11)},
        {'M', shade(Stone, 10)},
        {'m', shade(Stone, 6)},
        {'S', shade(Skin, 12)},
        {'s', shade(Skin, 9)},
        {'R', shade(Red, 9)},
        {'r', shade(Red, 5)},
        {'O', shade(Red, 12)},
        {'o', shade(Gold, 6)},
        {'Y', shade(Gold, 12)},
        {'y', shade(Gold, 9)},
        {'G', shade(Grass, 10)},
        {'g', shade(Grass, 6)},
        {'T', shade(Glow, 12)},
        {'t', shade(Glow, 8)},
        {'B', shade(Blue, 10)},
        {'b', shade(Blue, 6)},
        {'V', shade(Violet, 9)},
        {'v', shade(Violet, 5)},
        {'P', shade(Rose, 11)},
        {'p', shade(Rose, 7)},
        {'N', shade(Wood, 9)},
        {'n', shade(Wood, 5)},
        {'C', shade(Sand, 14)},
        {'c', shade(Sand, 10)},
        {'F', shade(Sea, 14)},
        {'f', shade(Sea, 11)},
    };
    return paints;
}

// The sum of the squared channel differences, from 0 to 3 * 255 * 255 = 195075, which fits an int.
// It serves to rank colours, so no root is taken. It goes by RGB because neighbouring colour
// numbers can belong to quite different hues.
int colour_distance(int a, int b) {
    int sum = 0;
    for (const int shift : {16, 8, 0}) {
        const int difference = channel(rgb_of(a), shift) - channel(rgb_of(b), shift);
        sum += difference * difference;
    }
    return sum;
}

void add_colours(Game& game) {
    MasterPalette& palette = game.master_palettes[0];
    // Entry n holds the RGB of colour number n, so the numbers that shade gives can be stored in
    // pictures as they are.
    for (int colour = 0; colour < 256; ++colour) palette.colours[colour] = rgb_of(colour);
    palette.ui_colours = ui_colours();
}

}  // namespace sample
