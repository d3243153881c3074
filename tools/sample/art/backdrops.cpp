// The paintings that fill the screen: the bay, for the title and the ending, and the grotto, for battles.

#include <cmath>

#include "sample/art/painting.h"
#include "sample/art/props.h"

namespace sample {
namespace {

// Brushes are asked for pixels in this area, which is the whole picture. Parts hanging over the
// left or top are cut off by paint.
constexpr Area screen = {0, 0, 320, 200};
constexpr int horizon = 138;
constexpr Point lamp = {262, 58};

// words_by_line drops the opening line break and the indents, so the art can be indented freely,
// but a space within a row would split it into two pictures.
constexpr std::string_view sailing_boat = R"(
    ......#.......
    .....c#.......
    ....cC#c......
    ...cCC#Cc.....
    ..cCCC#Cc.....
    .cCCCC#CCc....
    .ccccc#cccc...
    ......#.....Y.
    ##############
    .###########..)";

constexpr std::string_view far_house = R"(
    ........#..
    ...######..
    ..#######..
    .#########.
    ###########
    .#########.
    .#YY###Y##.
    .#yy###y##.
    .#########.
    .#########.)";

// Set close, as the screen's fixed columns cannot.
Grid lettering(const Font& font, std::string_view text) {
    // The font holds eight bytes for each character, one to a column, with the top dot in bit 0.
    // `x` moves on just for columns that have dots, so blank ones close up. The unsigned character
    // keeps codes above 127 from becoming negative indices.
    Grid grid;
    int x = 0;
    for (const unsigned char character : text) {
        for (int column = 0; column < 8; ++column) {
            const int dots = font[8 * character + column];
            if (dots != 0) paint(grid, {x++, 0, 1, 8}, [&](int, int y) { return dots >> y & 1 ? white : 0; });
        }
        // One clear column parts two letters. A space has no dots and would otherwise be no wider
        // than that gap.
        x += character == ' ' ? 4 : 1;
    }
    return grid;
}

Grid gilded(Grid letters) {
    // The gold falls from level 14.5 in the top row to about 8 in the bottom one: with 32 rows the
    // last gets 14.5 - 6.5 * 31 / 32 = 8.2. The brush may read the grid it paints because it looks
    // at no pixel but its own.
    const int height = letters.height();
    paint(letters, {0, 0, letters.width(), height},
          [&](int x, int y) { return letters.get(x, y) ? blend(Gold, 14.5 - 6.5 * y / height, x, y) : 0; });
    const Grid face = outlined(rounded(letters), shade(Red, 3));
    // The copy one pixel right and down goes in first, so it shows just where the face pasted over
    // it is clear.
    Grid grid = moved(outlined(face, shade(Dusk, 0)), 1, 1);
    paste(grid, {0, 0}, outlined(face, shade(Dusk, 0)));
    return grid;
}

void paste_centred(Grid& grid, int x, int y, const Grid& picture) {
    paste(grid, {x - picture.width() / 2, y}, picture);
}

// `glow` is the sky's shade at the horizon.
void paint_sky_and_sea(Grid& grid, Hue hue, double glow) {
    constexpr int sun = 92;
    paint(grid, {0, 0, 320, horizon}, [&](int x, int y) {
        const double height = 1.0 * y / horizon;
        // The sky brightens towards the horizon and the sun's column. With a glow of 15, row 69
        // gets 15 * 0.5^1.7 = 4.6 below the sun's column and 3.7 at 220 columns from it.
        const double level = glow * std::pow(height, 1.7) * (1 - std::abs(x - sun) / 1100.0);
        // About one dark pixel in 200 becomes a star. Swapping the arguments of speckle gives a
        // second, unrelated number for its shade, from 9 to 15.
        if (level < 4 && speckle(x, y) < 0.005) return shade(Blue, 9 + static_cast<int>(7 * speckle(y, x)));
        const auto cloud = [&](int row) {
            return billow(x / 46.0, row / 6.0, 3) + 0.3 * billow(x / 11.0, row / 3.0, 4) -
                   std::abs(row - 104) / 110.0;
        };
        // Where the cloud goes on two rows further down it is darker than the sky, and where it
        // ends sooner it is brighter, so clouds are lit from below by the low sun.
        if (cloud(y) > 0.72) return blend(hue, level + (cloud(y + 2) > 0.72 ? -1.6 : 2.2), x, y);
        return blend(hue, level, x, y);
    });
    // The sun reaches down to row 152, and the sea painted next covers what lies below the
    // horizon.
    paint_oval(grid, {sun - 17, horizon - 19, 34, 34}, [&](int x, int y) {
        return blend(hue == Dusk ? Gold : Stone, 15.5 - (y - horizon + 19) / 6.0, x, y);
    });
    paint(grid, {0, horizon, 320, 200 - horizon}, [&](int x, int y) {
        const double near = (y - horizon) / (200.0 - horizon);
        // Streaks widen from 5 pixels at the horizon to nearly 19 at the bottom. As y is whole,
        // billow does not mix rows, and 7 * y shifts each one so that they don't line up.
        const double wave = billow(x / (5 + 14 * near) + 7 * y, y, 5);
        // The glitter is a wedge below the sun, 22 pixels to either side at the horizon and nearly
        // 68 at the bottom. Outside it `shine` is negative and the test below fails.
        const double shine = 1 - std::abs(x - sun) / (22 + 46 * near);
        if (wave * shine > 0.3) return shade(hue, 15 - static_cast<int>(5 * near + 2 * (1 - shine)));
        return shade(hue, static_cast<int>(glow * (0.5 - 0.42 * near) + (wave > 0.7   ? 2
                                                                         : wave > 0.4 ? 0.7
                                                                                      : 0)));
    });
}

void paint_headland(Grid& grid) {
    // Gives the row where the land begins. Left of column 246 it sinks, by 78 rows at column 176,
    // which is below the screen. The std::max also keeps a negative base out of std::pow, which
    // would give NaN for the exponent 1.8.
    const auto top = [](int x) {
        return 128 + 78 * std::pow(std::max(0.0, (246 - x) / 70.0), 1.8) + 6 * billow(x / 9.0, 0) -
               std::max(0, x - 280) / 7.0;
    };
    // The buildings come before the land so that the ground covers their feet. A house is ten rows
    // high and starts eight above the ground under its middle column.
    paste(grid, {lamp.x - 20, lamp.y - 21}, props::lighthouse());
    for (const int x : {286, 303}) paste(grid, {x, static_cast<int>(top(x + 5)) - 8}, picture(far_house));
    paint(grid, {170, 110, 150, 90}, [&](int x, int y) {
        const double depth = y - top(x);
        if (depth < 0) return 0;
        if (depth < 4 + 7 * billow(x / 5.0, 1) && x > 222) return shade(Pine, depth < 2 ? 7 : 4);
        const auto rock = [&](int dx) {
            return billow((x + dx + y / 3) / 9.0, y / 15.0, 8) + 0.3 * billow((x + dx) / 4.0, y / 3.0);
        };
        if (depth < 2) return shade(Dusk, 7);
        // A face is lit where the rock's height field has risen by more than 0.07 over the two
        // columns to its left, which sets the light on that side.
        return rock(0) - rock(-2) > 0.07 ? shade(Cave, depth < 30 ? 6 : 4)
                                         : shade(Cave, rock(0) > 0.65 ? 3 : 2);
    });
}

void paint_beam(Grid& grid) {
    // The beam adds levels to the colour already there, so it must follow the sky and come before
    // the land, which it would brighten too. Where beam and halo are both 0 the level is whole,
    // and blend gives the same colour back.
    paint(grid, {0, 0, 320, horizon}, [&](int x, int y) {
        const double reach = std::abs(x - lamp.x);
        // The axis falls one row in ten to the left and rises as much to the right. Values below 1
        // lie in the beam, whose half width grows from 3 rows at the lamp to about 32 at column 0.
        const double off_axis = std::abs(y - lamp.y - (lamp.x - x) * 0.1) / (3 + reach * 0.11);
        const double beam = off_axis < 1 ? (1.3 - off_axis * off_axis) * (5.2 - reach / 70) : 0;
        const double halo = std::max(0.0, 8 - std::hypot(reach, y - lamp.y) / 3.5);
        const int under = grid.get(x, y);
        return blend(static_cast<Hue>(under / 16), under % 16 + beam + halo, x, y);
    });
}

Grid bay(Hue sky, double glow, const std::vector<Point>& boats) {
    Grid grid;
    paint_sky_and_sea(grid, sky, glow);
    paint_beam(grid);
    paint_headland(grid);
    paint_ball(grid, {lamp.x - 6, lamp.y - 3, 12, 7}, Gold, 12, 16);
    for (const Point boat : boats) paste(grid, boat, picture(sailing_boat));
    return grid;
}

Grid title(const Font& font) {
    // Two doublings make the eight rows of the font 32 high, and "The" gets just one.
    Grid grid = bay(Dusk, 15, {{150, 140}, {28, 148}});
    paste_centred(grid, 136, 4, gilded(doubled(lettering(font, "The"))));
    paste_centred(grid, 136, 18, gilded(doubled(doubled(lettering(font, "Borrowed")))));
    paste_centred(grid, 136, 51, gilded(doubled(doubled(lettering(font, "Light")))));
    paste_centred(grid, 168, 186, outlined(lettering(font, "Press Enter")));
    return grid;
}

Grid ending(const Font& font) {
    Grid grid = bay(Blue, 9, {{176, 137}, {146, 133}, {120, 139}, {52, 134}, {22, 138}});
    paste_centred(grid, 122, 22, gilded(doubled(doubled(lettering(font, "The End")))));
    return grid;
}

// Rock that hangs from the roof, or with a negative `reach` grows from the ground.
void paint_spikes(Grid& grid, int from, int reach, int spacing, Hue hue, int level) {
    paint(grid, screen, [&](int x, int y) {
        // Each level shifts the pattern by five columns, so that layers of spikes don't stand in
        // step.
        const int along = x + 5 * level;
        const double across = 2.0 * (along % spacing) / spacing - 1;
        // The length is a share of `reach`, greatest in the middle of a cell. With reach 70,
        // spacing 23 and level 2, column 1 is mid-cell, and a speckle of 0.5 gives 0.51, or 36
        // rows, before the ragged edge.
        const double length =
            0.08 + 0.92 * speckle(along / spacing, level) * std::pow(1 - std::abs(across), 1.3);
        // Dividing by a negative `reach` makes rows above `from` count as positive, so one test
        // serves both directions.
        const double out = 1.0 * (y - from) / reach;
        if (out < 0 || out > length + 0.1 * billow(x / 7.0, y / 3.0, level)) return 0;
        return shade(hue, level + (across < -0.1 && out > 0.2 + 0.1 * billow(x / 9.0, 0) ? 1 : 0));
    });
}

Grid grotto(Hue light, const Grid& ornament) {
    constexpr int shore = 100;
    Grid grid;
    // Later layers cover earlier ones, so the order runs from the far wall and water to the props
    // at the front.
    paint(grid, screen, [&](int x, int y) {
        const double glow = 11.5 - std::hypot((x - 160) / 19.0, (y - 70) / 7.5);
        if (y < 80) return blend(light, glow, x, y);
        return shade(light, static_cast<int>(glow + 3 * billow(x / 12.0 + 5 * y, y) - 0.5));
    });
    paint_spikes(grid, 80, -30, 17, light, 4);
    paint_spikes(grid, 0, 70, 23, light, 2);
    // The shore curves up towards the sides, by (160 / 46)^2 = 12.1 rows at column 0. With the
    // bright rim of 1.5 rows above it that still fits in the 14 rows of headroom.
    paint(grid, {0, shore - 14, 320, 120}, [&](int x, int y) {
        const double inland = y - shore + std::pow((x - 160) / 46.0, 2) - 5 * billow(x / 17.0, 0);
        if (inland < 0) return inland > -1.5 ? shade(light, 12) : 0;
        // Dividing by the row gives perspective: slabs are about 26 pixels wide at row 100 and 52
        // at row 200. Below, a slab's front edge, where the rock two rows down is no longer slab,
        // is darkened.
        const auto slab = [&](int row) { return billow((x - 160) / (row * 0.26), 1500.0 / row, 2); };
        const int step = slab(y) > 0.62 ? (slab(y + 2) > 0.62 ? 1 : -2) : 0;
        return blend(
            Cave, 10.2 - std::hypot((x - 160) / 46.0, (y - 128) / 17.0) + step - (inland < 3 ? 2 : 0), x, y);
    });
    paint_spikes(grid, 0, 58, 37, Cave, 2);
    for (const Point at : {Point{-4, 66}, {286, 62}}) paste(grid, at, doubled(ornament));
    for (const Point at : {Point{30, 78}, {210, 88}, {268, 78}}) paste(grid, at, ornament);
    paste(grid, {192, 90}, props::toadstools());
    paint_spikes(grid, 200, -34, 29, Cave, 1);
    paste(grid, {6, 158}, doubled(props::toadstools()));
    paste(grid, {272, 160}, doubled(props::crystals()));
    return grid;
}

}  // namespace

// The font must be in the game before this runs, as the title and the ending are lettered at once.
void add_backdrops(Game& game) {
    game.backdrops[backdrop::title] = {title(game.font)};
    game.backdrops[backdrop::grotto] = {grotto(Glow, props::crystals())};
    game.backdrops[backdrop::lair] = {grotto(Gold, props::treasure())};
    game.backdrops[backdrop::ending] = {ending(game.font)};
}

}  // namespace sample
