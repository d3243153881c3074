// Weapons, what blows and spells look like, and the frame of the text boxes.

#include <cmath>
#include <numbers>

#include "sample/art/painting.h"

namespace sample {
namespace {

// The knife, the staff and the cutlass, as names.h has them.
constexpr std::string_view weapons = R"(
    ....... ..TTT.. .....W.
    ....... .TWTTt. ....WW.
    ....... .TTTtt. ...WWM.
    ....... N.ttt.N ..WWWM.
    ....... .NN.NN. ..WWMm.
    ....... ..NNn.. ..WWM..
    ...W... ...N... ..WWM..
    ..WW... ...Nn.. ..WWM..
    ..WM... ...N... ..WWM..
    ..WM... ..nN... ..WWM..
    ..WM... ...N... ..WMm..
    ..WM... ...N... ..WMm..
    ..WM... ...N... ..WMm..
    ..WM... ...N... ..WMm..
    .YYYy.. ...N... YYYYYyy
    ..Nn... ...N... ..Nn..y
    ..Nn... ...N... ..Nn..y
    ..Nn... ...N... ..Nn.y.
    ..Yy... ...n... ..YYy..)";

// The three frames stand side by side, parted by spaces. pictures counts them in the first row,
// and a later row with fewer would make its at() throw.
constexpr std::string_view flame = R"(
    ......R...... .......R..... .....R.......
    ......RR..... ..R...RR..... .....RR...R..
    .....RRR..R.. ......RRR.... .....RRR.....
    .....RyRR.... .....RRyR.... ....RRyRR....
    ..R.RRyyR.... ....RRyyRR.R. .R..RyyyR....
    ..RRRyyyRR.R. ....RyyYyR.R. .RR.RyYyRR...
    .RRRyyYyyRRR. .R.RRyYYyRRR. .RRRyyYYyRRR.
    .RRyyYYYyyRR. .RRRyYYYyyRRR RRRyyYYYyyRR.
    RRyyYYLYYyyRR RRyyYYLYYyyRR RRyyYYLYYyyRR
    RRyYYLLLYYyRR RRyYYLLLYYyRR RRyYYLLLYYyRR
    RRyYLLLLLYyRR RRyYLLLLLYyRR RRyYLLLLLYyRR
    .RyYLLLLLYyR. .RyYLLLLLYyR. .RyYLLLLLYyR.
    ..RyYLLLYyR.. ..RyYLLLYyR.. ..RyYLLLYyR..
    ....yyyyy.... ....yyyyy.... ....yyyyy....)";

constexpr std::string_view sparkle = R"(
    ...t...
    ...T...
    ..TWT..
    tTWWWTt
    ..TWT..
    ...T...
    ...t...)";

constexpr std::string_view bubble = R"(
    ..ffff..
    .fF...f.
    fFW....f
    f......f
    f......f
    f.....Ff
    .f...Ff.
    ..ffff..)";

constexpr std::string_view spore = R"(
    .VV.
    VPVv
    VVVv
    .vv.)";

// The top left corner of a box lies in the middle of this.
constexpr std::string_view border_corner = R"(
    ................
    ................
    ................
    ................
    .....####.......
    ....#YLLY#######
    ....#LTTyYYYYYYY
    ....#LTtyooooooo
    ....#Yyyo#######
    .....#Yo#.......
    .....#Yo#.......
    .....#Yo#.......
    .....#Yo#.......
    .....#Yo#.......
    .....#Yo#.......
    .....#Yo#.......)";

Grid slash(int frame) {
    Grid grid;
    // The crescent is what lies inside a circle of radius 30 but outside one of radius 33 set
    // further right and up. The frames uncover it from the top, 22, 36 and then 50 rows, with a
    // white rim two pixels wide.
    paint(grid, {0, 0, 50, 22 + 14 * frame}, [&](int x, int y) {
        const double inside = 30 - std::hypot(x - 42, y - 16);
        const bool in_crescent = inside > 0 && std::hypot(x - 48, y - 12) > 33;
        return !in_crescent ? 0 : inside < 2 ? white : shade(Sea, 13);
    });
    return grid;
}

Grid star(int frame) {
    Grid grid;
    for (int ray = 0; ray < 8; ++ray) {
        // Gives the point `reach` pixels from the centre along this ray, one of eight that are 45
        // degrees apart.
        const auto at = [&](int reach) {
            const double angle = ray * std::numbers::pi / 4;
            return Point{24 + static_cast<int>(reach * std::cos(angle)),
                         30 + static_cast<int>(reach * std::sin(angle))};
        };
        // Each frame moves the rays four pixels out and dims them by two shades. Odd rays are
        // three pixels longer: in frame 2 they run from 9 to 18, the others from 9 to 15.
        paint_line(grid, at(1 + 4 * frame), at(7 + 4 * frame + ray % 2 * 3), shade(Gold, 15 - 2 * frame), 2);
    }
    return grid;
}

Grid bolt(int frame) {
    Grid grid;
    Point from = {24, 0};
    for (int joint = 1; joint <= 6; ++joint) {
        const int swing = 2 + static_cast<int>(8 * speckle(joint, frame));
        // The joints swing left and right in turn by 2 to 9 pixels, and adding the frame swaps the
        // sides from one frame to the next.
        const Point to = {24 + ((joint + frame) % 2 == 0 ? swing : -swing), 7 * joint + 2};
        paint_line(grid, from, to, white, 2);
        from = to;
    }
    return outlined(outlined(grid, shade(Gold, 12)), shade(Blue, 10));
}

Grid rising_swarm(std::string_view mote, int frame) {
    Grid grid;
    for (int i = 0; i < 9; ++i) {
        // Motes climb five rows a frame and come back at the bottom. The added 42 keeps the number
        // positive for the remainder: one that starts in row 3 gets 3 + 42 - 5 = 40 in frame 1.
        const int y = static_cast<int>(42 * speckle(i, 1)) + 42 - 5 * frame;
        paste(grid, {5 + 4 * i, y % 42}, picture(mote));
    }
    return grid;
}

std::vector<Grid> border_frames() {
    const Grid corner = picture(border_corner);
    Grid top;
    // The edge repeats the corner's last column, so the two join without a break.
    paint(top, {0, 0, 16, 16}, [&](int, int y) { return corner.get(15, y); });
    // paint leaves clear pixels out, so the strip would end at its last coloured row. Writing a
    // clear pixel in the far corner makes the grid 16 by 16, and turned needs that full size to
    // put the strip in the right place.
    top.at(15, 15) = 0;
    const Grid right = turned(top);
    const Grid bottom = turned(right);
    const Grid left = turned(bottom);
    const Grid far_corner = turned(turned(corner));
    // Sixteen frames whose order matters: the top row from left to right, three pairs of left and
    // right edges, then the bottom row.
    return {corner, top,       top,  top,   mirrored(corner),     left,   right,
            left,   right,     left, right, mirrored(far_corner), bottom, bottom,
            bottom, far_corner};
}

}  // namespace

void add_effects(Game& game) {
    // The number of a weapon is its place among the words of the art, so reordering the columns
    // renumbers them.
    for (int number = 0; const Grid& art : pictures(weapons)) {
        Grid raised = moved(outlined(art), 8, 3);
        // As in border_frames, a clear pixel fixes the size, here 24 by 24, so that the weapon
        // stays in its square when turned. Three clockwise turns make one the other way.
        raised.at(23, 23) = 0;
        set_sprite(game, SpriteType::Weapon, number++, {raised, turned(turned(turned(raised)))});
    }

    const auto animate = [&](int number, const std::function<Grid(int frame)>& draw) {
        set_sprite(game, SpriteType::Attack, number, {draw(0), draw(1), draw(2)});
    };
    animate(effect::slash, slash);
    animate(effect::star, star);
    // Doubled, a flame is 26 by 28 pixels, and the move puts it in columns 12 to 37 and rows 18 to
    // 45.
    animate(effect::flame, [](int frame) { return moved(doubled(pictures(flame)[frame]), 12, 18); });
    animate(effect::bolt, bolt);
    animate(effect::sparkles, [](int frame) { return rising_swarm(sparkle, frame); });
    animate(effect::bubbles, [](int frame) { return rising_swarm(bubble, frame); });
    animate(effect::spores, [](int frame) { return rising_swarm(spore, frame); });

    // The frames go in as one sprite because set_sprite gives all of a sprite's frames one
    // palette.
    set_sprite(game, SpriteType::BoxBorder, 0, border_frames());
}

}  // namespace sample
