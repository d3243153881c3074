/*
 * Draws the furnishings of the maps, without any state shared between the pictures. Small things
 * are text art, while houses, trees and rocks are painted by brushes that work out a pixel's
 * colour from its place, later parts covering earlier ones. All but the reef end in `on_plot`,
 * which adds the outline, if one is wanted, and sets the thing at the foot of a clear plot of
 * whole tiles, 20 pixels each. Sizes are therefore chosen with the two extra pixels of an outline
 * in mind.
 */
#include "sample/art/props.h"

#include <cmath>

#include "sample/art/painting.h"

namespace sample::props {
namespace {

constexpr std::string_view window = R"(
    ..nnnnnnnn..
    ttnLYnYYyntt
    tTnYYnYyynTt
    ttnnnnnnnntt
    tTnYYnYyynTt
    ttnYynyyyntt
    .GRgGPGgYGg.
    .gGGgGgGGgg.
    .NNNNNNNNNN.
    .nnnnnnnnnn.)";

constexpr std::string_view door = R"(
    ...MMMMMM...
    .MMmnnnnmMM.
    .MnnNNnNnnM.
    MmnNNNnNNnmM
    MnNnNYYNnNnM
    mnNnNyyNnNnm
    MnNnNNnNnNnM
    MnmmmNnNnNnM
    mnNnNNnNnNnm
    MnNnNNnNnYnM
    MnNnNNnNnNnM
    mnNnNNnNnNnm
    MnmmmNnNnNnM
    MnNnNNnNnNnM
    mnnnnnnnnnnm
    MMMMMMMMMMMM)";

constexpr std::string_view inn_sign = R"(
    NNNNNNNNNNNNNNN
    NnnnnnnnnnnnnnN
    NnYnYnnYnYnnYnN
    NnYnYYnYnYYnYnN
    NnYnYnYYnYnYYnN
    NnYnYnnYnYnnYnN
    NnnnnnnnnnnnnnN
    NNNNNNNNNNNNNNN)";

constexpr std::string_view lamp_room = R"(
    ...........y
    ..........RR
    .......RRRRR
    .....RRRRRRR
    ....RRRRRRRR
    ...rrrrrrrrr
    .....mbbbmbb
    .....mbBbmbb
    .....mBbbmbb
    .....mbbbmbM
    .....mbbbmbM
    MMMMMMMMMMMM
    M.M.MmbMbmMm
    M.M.MmbMbmMm
    MMMMMMMMMMMM
    .mmmmmmmmmmm)";

constexpr std::string_view wares = R"(
    ...RR.........n....T...................
    ..RORR.GG....FFF..TWT.....yYYy...MMMf..
    .RRRRrGGGg...FPF..TTt....yYyYYy.M#MMMMf
    nNNNNNNNNNn..PPp..Ttt....oyyyyo..mmmm.f
    .nnnnnnnnn...ppp..ttt.....oooo.........)";

constexpr std::string_view well_half = R"(
    ......RRR
    ....RRRRR
    ..RRRRrRR
    RRRrRRRRr
    RRRRRRrRR
    rrrrrrrrr
    ..Nn.....
    ..NNNNNcc
    ..Nn....c
    ..Nn....c
    ..Nn...NN
    ..NnMMMnn
    .MNnmmmmm
    MMMmbbbbb
    MMMbbBbbb
    MMMMbbbbb
    mMMMMMMMM
    mmmMMMMMM
    MMmmmmmmm
    MMmMMMmMM
    mmmMMMmMM
    .mmmmmmmm)";

constexpr std::string_view barrel_half = R"(
    ..nnnn
    .nNNcN
    nNcNNN
    nnNNNN
    Nnnnnn
    mNNnNN
    NmmMMM
    NnNnNN
    NnNnNN
    mnNnNN
    NmmMMM
    .nNnNN
    ..nnnn)";

constexpr std::string_view picket = R"(
    ....CC....
    ...CCCc...
    ...CCCc...
    cccCCCcccc
    NNNCCCcNNN
    ...CCCc...
    ...CCCc...
    cccCCCcccc
    NNNCCCcNNN
    ...CCCc...
    ...cccc...)";

constexpr std::string_view flower_bed = R"(
    ....W...........
    ...WYW......P...
    ....W......PYP..
    ....g.g.....P...
    ....gg....g.g...
    ...........gg...
    .Y.....R........
    YoY...RYR.......
    .Y.....R.....W..
    .g.....g.g..WYW.
    gg.....gg....W..
    .............g..)";

constexpr std::string_view palm_tree = R"(
    ....GGG...GGG....
    ..GGGGGG.GGGGGG..
    .GGgggGGGGGgggGG.
    .Gg..GGGGGGG..gG.
    .g.GGGgggggGGG.g.
    ..GGggnnNnnggGG..
    .GGg..nnNnn..gGG.
    .Gg....Nn.....gG.
    .g.....Nn......g.
    .......nn........
    .......NNn.......
    ........Nn.......
    ........nn.......
    ........NNn......
    ........NNn......
    ........nnn......
    .......NNNn......
    .......NNNnn.....)";

constexpr std::string_view starfish_and_shell = R"(
    ...O..........
    ...OR.........
    OOOOOOR.......
    .ROOOR........
    ..OROR........
    .OR..OR...WPW.
    .........WPWPW
    .........pWPWp
    ..........ppp.)";

constexpr std::string_view dripstones = R"(
    .....M..........
    .....Mm.........
    ....MMm.........
    ....MMm.........
    ....MMm.....M...
    ....MMmm....Mm..
    ...MMMmm...MMm..
    ...MmMmm...MMm..
    ...MMMmm...MMmm.
    .M.MMMmmm.MMMmm.
    .MmMMMMmm.MmMmm.
    MMmMMmMmmmMMMmm.
    MMmMMMMmmmMMMmmm
    MmmMMMmmmmmmmmmm)";

constexpr std::string_view crystal_cluster = R"(
    .......W........
    ......WTt.......
    ......WTt.......
    .....WTTtt...W..
    .....WTTtt..WTt.
    .W...WTTtt.WTTt.
    WTt..WTTtt.WTtt.
    WTTt.TTTttWTTt..
    .TTttTTTttTTtt..
    .TTTtTTtttTtt...
    ..TTttTtttTtt...
    ..mTtMTttmttmm..
    .mMMmmMMmmMmmmm.)";

constexpr std::string_view toadstool_ring = R"(
    ...PPPP.......
    ..PWPPPP......
    .PPPPPWPp.....
    .pppppppp.VVV.
    ....Cc...VWVVv
    ....Cc...vvvvv
    ....Cc.....C..
    ...CCc.....C..)";

constexpr std::string_view hoard = R"(
    .......YL.......
    .....yYYYYR.....
    ....YLyYYyYY....
    ..yYYYYTyYLYy...
    .YYByYLYYYyYYy..
    yYYYYyYYyYYyyoy.
    .oyyoyyoyyoyoo.Y)";

// Outlined, and standing in the middle of a plot of this many tiles.
Grid on_plot(const Grid& thing, int columns, int rows, int line = shade(Wood, 1)) {
    // A line of 0 leaves the outline off. Any other colour makes the thing two pixels wider and
    // higher, and it still has to fit the plot.
    const Grid drawn = line == 0 ? thing : outlined(thing, line);
    Grid plot;
    // Filling with clear pixels gives the plot its full size, however little of it the thing
    // covers.
    plot.fill(0, 0, 20 * columns, 20 * rows, 0);
    // Placed from the bottom, with one clear row beneath. The pine of 18 by 34 is 20 by 36 with
    // its line, so on 40 rows it starts at 40 - 36 - 1 = 3 and ends in row 38.
    paste(plot, {(20 * columns - drawn.width()) / 2, 20 * rows - drawn.height() - 1}, drawn);
    return plot;
}

// Blocks of 8 by 4 pixels, counting the joint on their right and lower sides. Each course is
// shifted by 4, half a block, against the one above. The coordinates must not be negative, or the
// divisions would round the wrong way.
int masonry(Hue hue, int level, int x, int y) {
    const int along = x + y / 4 * 4;
    if (y % 4 == 3 || along % 8 == 7) return shade(hue, level - 3);
    // The speckle is asked for by block, not by pixel, so a block has one tone, 0 to 2 above the
    // level. Its top row is left a shade lighter than the rest.
    return shade(hue, level + static_cast<int>(2.5 * speckle(along / 8, y / 4)) - (y % 4 == 0 ? 0 : 1));
}

// The brush measures x from the left edge of the grid and not of the area, so the area has to
// begin at column 0.
void paint_roof(Grid& grid, const Area& area, Hue hue) {
    paint(grid, area, [&](int x, int y) {
        const int down = y - area.y;
        // The sides slope by one pixel in five rows. With a height of 32 the ridge is set in by 32
        // / 5 = 6 pixels and the eaves by none.
        const int inset = (area.height - down) / 5;
        if (x < inset || x >= area.width - inset) return 0;
        if (down < 2) return shade(hue, 12 - down);
        if (down >= area.height - 2) return shade(hue, 3);
        const int along = x + down / 5 * 3;
        // Shingles are 6 wide and 5 high, each row shifted by 3. The dark last row, and the dark
        // corner in the row before it, round them off below.
        const bool gap = down % 5 == 4 || (down % 5 == 3 && along % 6 == 0);
        // Darkens by up to 3 shades towards the eaves. Halfway down a 32-row roof the base is 10.2
        // - 1.5 = 8.7, to which each shingle adds up to 1.6 of its own.
        const double level = 10.2 - 3.0 * down / area.height + 1.6 * speckle(along / 6, down / 5);
        return shade(hue, static_cast<int>(level) - (gap ? 3 : along % 6 == 0 || down % 5 == 0 ? 1 : 0));
    });
}

// Half-timbered, with its door in the second tile or the middle one.
Grid house(int columns, int wall_height, Hue roof) {
    // Two pixels short of whole tiles, which the outline makes up: five columns give 98, and 100
    // with the line.
    const int width = 20 * columns - 2;
    constexpr int eaves = 38;
    const int ground = eaves + wall_height;
    Grid grid;
    paint(grid, {3, eaves, width - 6, wall_height}, [&](int x, int y) {
        // The four rows of the stone base reach `masonry` as rows 4 to 7, which is one whole
        // course with its joint at the bottom.
        if (y >= ground - 4) return masonry(Stone, 9, x, y - ground + 8);
        const int shadow = y < eaves + 4 ? 4 : 0;
        // Corner posts, then posts at 18 and 19, 38 and 39 and so on, which fall between the
        // windows, and a crossbeam above windows and door.
        const bool beam =
            x < 5 || x >= width - 5 || (x > 10 && x < width - 10 && (x + 2) % 20 < 2) || y == ground - 21;
        if (beam) return shade(Wood, 6 - shadow / 2);
        return shade(Sand, 14 - shadow - (speckle(x / 2, y) < 0.1 ? 1 : 0));
    });
    // The roof ends in row 37, just above the wall. The chimney follows it because its foot has to
    // cover the slope.
    paint_roof(grid, {0, 6, width, eaves - 6}, roof);
    paint(grid, {width - 24, 2, 9, 13}, [](int x, int y) { return masonry(Stone, 9, x, y); });
    grid.fill(width - 25, 0, 11, 2, shade(Stone, 12));
    for (int column = 0; column < columns; ++column) {
        // The clamp keeps the 12-pixel pictures off the corner posts. In a house 98 wide the first
        // moves from 3 to 5 and the last from 83 to 81, where it ends at 92, next to the post at
        // 93.
        const int x = std::clamp(20 * column + 3, 5, width - 17);
        const bool is_door = column == (columns - 1) / 2;
        // The door is 16 rows high and stands on the ground, cutting through the stone base. A
        // window has 10 rows, so it ends three rows above the base.
        paste(grid, {x, ground - (is_door ? 16 : 17)}, picture(is_door ? door : window));
    }
    return grid;
}

void paint_leaves(Grid& grid, const Area& area, int level) {
    paint_oval(grid, area, [&](int x, int y) {
        // Brightest about a third across and a sixth down, falling off with distance, so every
        // clump looks like a ball lit from the top left.
        const double light =
            1 - std::hypot((x - area.x) * 1.0 / area.width - 0.35, (y - area.y) * 1.2 / area.height - 0.2);
        // The steps are two shades apart, which gives distinct leaves instead of a smooth shine.
        // Speckles cover cells of 2 by 2, their odd rows shifted by one pixel.
        return shade(Pine, level + 2 * static_cast<int>(3.6 * light + speckle((x + y % 2) / 2, y / 2) - 0.4));
    });
}

Grid conifer(int level) {
    Grid grid;
    grid.fill(7, 28, 4, 6, shade(Wood, 5));
    // From the lowest tier to the top one, as each overhangs the upper half of the tier below it.
    for (int tier = 3; tier >= 0; --tier) {
        paint(grid, {0, 6 * tier, 18, 12}, [&](int x, int y) {
            const int down = y - 6 * tier;
            // A tier widens by 0.56 a side for each row, from a two-pixel tip at the top tier to
            // all 18 columns at the foot of the lowest. Every third pixel of the last row is left
            // out for a ragged hem.
            if (std::abs(x - 8.5) > 0.6 + tier * 0.7 + down * 0.56 || (down == 11 && x % 3 == 0)) return 0;
            // Lighter on the left and along the hem, darker on the right and in the shade of the
            // tier above. At level 7, column 3 in row 9 of a tier gets 7 + 2 + 2 = 11.
            return shade(Pine, level +
                                   (x < 7    ? 2
                                    : x < 11 ? 0
                                             : -2) +
                                   (down > 8               ? 2
                                    : down < 8 && tier > 0 ? -2
                                                           : 0));
        });
    }
    return grid;
}

void paint_rock(Grid& grid, const Area& area, int level) {
    Grid rock;
    // The oval is half as high again as the rock and is cut off at the rock's height, which leaves
    // a broad foot to stand on.
    paint_oval(rock, {0, 0, area.width, area.height * 3 / 2}, [&](int x, int y) {
        if (y >= area.height) return 0;
        // The seed is the rock's left edge, so neighbouring rocks get different facets.
        const double facet = billow(x / 5.0 + y / 9.0, y / 4.0, area.x);
        return shade(
            Stone,
            level + 2 * static_cast<int>(3 - 2.0 * x / area.width - 1.5 * y / area.height + 1.6 * facet) - 2);
    });
    // Each rock has its own outline before it is pasted, so that it stands out against those
    // behind it. The line adds to the area: 13 by 11 takes up 15 by 13 pixels.
    paste(grid, {area.x, area.y}, outlined(rounded(rock), shade(Stone, 2)));
}

}  // namespace

Grid inn() {
    Grid grid = house(5, 32, Red);
    paste(grid, {41, 42}, picture(inn_sign));
    return on_plot(grid, 5, 4);
}

Grid cottage() {
    return on_plot(house(3, 24, Blue), 3, 4);
}

Grid lighthouse() {
    Grid grid;
    paint(grid, {0, 15, 36, 70}, [](int x, int y) {
        // Runs from -1 at the left edge of the tower to 1 at the right. The half width grows from
        // 9 at the top to about 17 at the foot.
        const double across = (x - 17.5) / (9 + (y - 15) / 8.5);
        if (std::abs(across) > 1) return 0;
        const double light = -4.2 * (across + 0.35) * (across + 0.35) / 1.5 - (y < 19 ? 3 : 0);
        // Makes the bands sag by two pixels in the middle, so that the tower looks round.
        const int curved = y - static_cast<int>(2.5 * (1 - across * across));
        if (curved >= 72) return masonry(Stone, 10 + static_cast<int>(light), x, y);
        return curved / 12 % 2 == 0 ? blend(Red, 9.5 + light, x, y) : blend(Stone, 15.4 + light, x, y);
    });
    paste(grid, {6, 0}, rounded(symmetrical(picture(lamp_room))));
    // Both rows lie within red bands, and the four columns are in the middle of the tower.
    for (const int y : {29, 52}) paste(grid, {15, y}, outlined(picture("Bb\nbb\nbb\nbb"), shade(Wood, 3)));
    paste(grid, {12, 69}, picture(door));
    return on_plot(grid, 2, 5);
}

Grid stall() {
    Grid grid;
    for (const int x : {2, 52})
        paint(grid, {x, 12, 2, 26}, [&](int at, int) { return shade(Wood, at == x ? 10 : 6); });
    paint(grid, {1, 27, 54, 11}, [](int x, int y) {
        return y < 31 ? shade(Wood, y == 30 ? 13 : 12) : shade(Wood, x % 6 == 0 || y == 31 ? 5 : 8);
    });
    paste(grid, {7, 23}, outlined(picture(wares), shade(Wood, 2)));
    // The awning comes last, over the tops of the posts. Its stripes are 8 wide and end in
    // scallops: row 13 is the last at the edges of a stripe, row 16 in its middle.
    paint(grid, {0, 0, 56, 17}, [](int x, int y) {
        if (y - 13 > std::min(x % 8, 7 - x % 8)) return 0;
        const int fold = y > 11 ? -3 : y / 5 - 1;
        return x / 8 % 2 == 0 ? shade(Glow, 8 + fold) : shade(Sand, 14 + fold);
    });
    return on_plot(grid, 3, 2);
}

Grid well() {
    return on_plot(rounded(symmetrical(picture(well_half))), 1, 2);
}

Grid barrel() {
    return on_plot(rounded(symmetrical(picture(barrel_half)), 2), 1, 1);
}

// Two pickets side by side fill the 20 columns, so the rails meet those of the next tile. An
// outline would make the fence too wide and close off the rails.
Grid fence() {
    Grid grid = moved(picture(picket), 0, 6);
    paste(grid, {10, 6}, picture(picket));
    return on_plot(grid, 1, 1, 0);
}

Grid oak() {
    Grid grid;
    paint(grid, {11, 28, 16, 18}, [](int x, int y) {
        if (std::abs(x - 18.5) > 3 + std::max(0, y - 41)) return 0;
        return shade(Wood, (x < 18 ? 8 : 5) - (y < 37 ? 3 : 0) + (speckle(x, y / 3) < 0.3 ? -1 : 0));
    });
    // The dark clumps at the back go first, so that the lighter ones in front cover them. The
    // trunk, painted before both, is darkened down to row 36, under the crown.
    for (const Area& clump : {Area{8, 19, 22, 16}, {0, 14, 19, 18}, {19, 14, 19, 18}})
        paint_leaves(grid, clump, 5);
    for (const Area& clump : {Area{18, 4, 18, 17}, {2, 5, 18, 17}, {9, 0, 19, 15}, {10, 11, 18, 15}}) {
        paint_leaves(grid, clump, 7);
    }
    for (const Point apple : {Point{8, 13}, {27, 11}, {17, 19}, {30, 23}, {6, 24}})
        paste(grid, apple, picture("OR\nRr"));
    return on_plot(grid, 2, 3, shade(Pine, 2));
}

Grid pine() {
    return on_plot(conifer(7), 1, 2, shade(Pine, 2));
}

// Half a tile further back, to break up the ranks of a wood.
Grid far_pine() {
    Grid grid = conifer(6);
    // Touching row 43 stretches the grid from 34 rows to 44. `on_plot` goes by the bottom of the
    // grid, so the tree itself stands ten pixels higher, and needs a plot of three tiles.
    grid.at(0, 43) = 0;
    return on_plot(grid, 1, 3, shade(Pine, 2));
}

Grid bush() {
    Grid grid;
    for (const Area& clump : {Area{3, 0, 12, 11}, {0, 4, 11, 10}, {7, 4, 11, 10}})
        paint_leaves(grid, clump, 7);
    for (const Point bloom : {Point{4, 6}, {9, 2}, {12, 8}}) paste(grid, bloom, picture("WP\nPp"));
    return on_plot(grid, 1, 1, shade(Pine, 2));
}

Grid flowers() {
    return on_plot(picture(flower_bed), 1, 1, 0);
}

Grid boulder() {
    Grid grid;
    paint_rock(grid, {0, 0, 13, 11}, 7);
    paint_rock(grid, {9, 6, 8, 6}, 7);
    return on_plot(grid, 1, 1, 0);
}

// The foam spans columns 0 to 19 and reaches row 19, so the picture is one tile already and goes
// without a plot.
Grid reef() {
    Grid grid;
    paint_oval(grid, {0, 11, 20, 9}, [](int x, int y) { return shade(Sea, (x + y) % 5 == 0 ? 11 : 14); });
    paint_rock(grid, {2, 4, 13, 11}, 6);
    return grid;
}

Grid crag() {
    Grid grid;
    // From back to front. With their outlines, the last rocks on the left, in the middle and on
    // the right all end in row 77.
    for (const Area& rock : {Area{28, 0, 38, 50},
                             {52, 16, 34, 44},
                             {10, 20, 34, 42},
                             {24, 32, 50, 44},
                             {0, 52, 30, 24},
                             {68, 48, 29, 28}}) {
        paint_rock(grid, rock, 6);
    }
    // Only the upper half of each oval is painted, down to the foot of the rocks, which makes an
    // arch with a dark rim. The inner one grows lighter towards the threshold.
    paint_oval(grid, {37, 50, 25, 56}, [](int, int y) { return y < 78 ? shade(Stone, 3) : 0; });
    paint_oval(grid, {39, 53, 21, 50},
               [](int x, int y) { return y < 78 ? blend(Cave, (y - 68) / 3.0, x, y) : 0; });
    return on_plot(grid, 5, 4, 0);
}

Grid palm() {
    return on_plot(rounded(doubled(picture(palm_tree))), 2, 2, shade(Pine, 3));
}

Grid shells() {
    return on_plot(picture(starfish_and_shell), 1, 1, 0);
}

Grid stalagmites() {
    return on_plot(picture(dripstones), 1, 1, shade(Cave, 2));
}

Grid crystals() {
    return on_plot(picture(crystal_cluster), 1, 1, shade(Glow, 2));
}

Grid toadstools() {
    return on_plot(picture(toadstool_ring), 1, 1, shade(Cave, 2));
}

Grid treasure() {
    return on_plot(picture(hoard), 1, 1);
}

}  // namespace sample::props
