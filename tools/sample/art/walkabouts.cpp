// Everyone and everything that stands on a map. Views go from the front, the right and the back.

#include "sample/art/painting.h"

namespace sample {
namespace {

// H is the hair and A the clothes. The fourth body is the side view in mid stride.
constexpr std::string_view heads = R"(
    ...HHHHHH... ...HHHHHH... ...HHHHHH...
    ..HHHHHHHH.. ..HHHHHHHH.. ..HHHHHHHH..
    .HHHHHHHHHH. .HHHHHHHHHH. .HHHHHHHHHH.
    .HHHHHHhHHH. .HHHHHHHhHH. .HHHHHHHHHH.
    .HHhSShSShH. .HHHHhSSSh.. .HHHHHHHHHH.
    .HhSSSSSShH. .HHHhSSSSS.. .HHHHHHHHHH.
    .hSS#SS#SSh. .hHHsSSS#S.. .hHHHHHHHHh.
    .hSS#SS#SSh. .hhHsSSS#SS. .hhHhHHhHhh.
    ..sPSSSSPs.. ..hhhSSPSS.. ..hhhhhhhh..
    ...ssssss... ....sssss... ...ssssss...)";

constexpr std::string_view bodies = R"(
    ..aAACCAAa.. ...aAAAAC... ..aAAAAAAa.. ...aAAAAC...
    .AaAAAAAAaA. ...aAaaAA... .AaAAAAAAaA. ..aaaAAAAa..
    .SaAAAAAAaA. ...aAaaAA... .SaAAAAAAaA. .SSaAAAAAaS.
    ..nnnYYnnnS. ...nnSSnn... ..nnnnnnnnS. ...nnnnnY...
    ..aAAAAAAa.. ...aAAAAA... ..aAAAAAAa.. ..aaAAAAAA..
    ...nn..NN... ....nnn..... ...nn..NN... ..nn....NN..
    ...NN....... ....NNNN.... ...NN....... ..NN....NNN.)";

// Headgear is 14 wide and heads are 12. `person` puts the head one pixel in and down, which leaves
// the hat a margin all round.
constexpr std::string_view bandana = R"(
    .............. .............. ..............
    ....RRRRRR.... ....RRRRRR.... ....RRRRRR....
    ...RRWRRRWR.R. R..RRWRRRWR... ...RRWRRRWR...
    ..RRRRRWRRRRr. rRRRRRRWRRRR.. ..RRRRRWRRRR..
    ..rr......rr.. .rrrrrr....... ..rrrrRRrrrr..
    .............. r............. .....Rr.R.....
    .............. .............. .....r..r.....)";

constexpr std::string_view hat_and_beard = R"(
    ......BBBb.... ...bBBB....... ....bBBB......
    .....BBYBb.... ....bBBYB..... ....bBBBB.....
    ....BBBBBBb... ....bBBBBB.... ...bBBBBBB....
    ...yyyyyyyyy.. ...yyyyyyyy... ..yyyyyyyyy...
    BBBBBBBBBBBBBb bBBBBBBBBBBBBB bBBBBBBBBBBBBB
    .bbb......bbb. .bbbbb........ .bbbbbbbbbbbb.
    .............. .............. ..............
    .............. .............. ..............
    .............. .............. ..............
    ...WWWssWWW... .......WWWW... ..............
    ...wWWWWWWw... ......wWWWWW.. ..............
    ....wWWWWw.... .......wWWW... ..............
    ......ww...... .........ww... ..............)";

constexpr std::string_view bun = R"(
    .....HHHH..... ..HHH......... .....HHHH.....
    .....hppH..... .HHHpp........ ....HHHHHH....
    .............. .hHhp......... ....hHHHHh....
    .............. .............. .....pppp.....)";

// In the letters of the clothes, so each wearer's hat matches their coat.
constexpr std::string_view rain_hat = R"(
    .............. .............. ..............
    ....AAAAAA.... ....AAAAAA.... ....AAAAAA....
    ...AAAAAAAA... ...AAAAAAAA... ...AAAAAAAA...
    ..aaaaaaaaaa.. ..aaaaaaaaaa.. ..aaaaaaaaaa..
    .AAAAAAAAAAAA. .AAAAAAAAAAAA. .AAAAAAAAAAAA.
    AA..........AA AAAAA......... AAAAAAAAAAAAAA)";

// Three blank pictures, because `person` looks up one for each view even when there is nothing to
// wear.
constexpr std::string_view bare = ". . .";

constexpr std::string_view cat = R"(
    ............O. .............
    ..O...O....O.. .O...........
    ..OO.OO....O.. O.......O...O
    ..OOOOO.....O. O.......OO.OO
    ..O#O#O.....O. .O......OOOOO
    ..WOPOWoO...O. .OOoOoOOO#O#O
    ...WWWOOoO.O.. .OOoOoOOWOPOW
    ...OWOOOOOOO.. .OOOOOOOOWWW.
    ...OWOOoOOO... .OO....OO....
    ...W.WOOOO.... .W.W...W.W...)";

// From the right first and end on second, the other way round from the cat, so the two are passed
// to `bobbing` in opposite order.
constexpr std::string_view boat = R"(
    .........nRR...... ........nRR.......
    .........nRRRR.... ........nRRRR.....
    ........Cn........ ......CCnCC.......
    .......CCnC....... .....CCCnCCc......
    ......CCCnCC...... ....CCCCnCCCc.....
    .....RRRRnCC...... ....RRRRnRRRr.....
    ....RRRRRnCCC..... ...RRRRRnRRRrr....
    ...CCCCCCnCCCc.... ...CCCCCnCCCcc....
    ..CCCCCCCnCCCcc... ...CCCCCnCCCcc....
    ..cccccccncccccc.. ...cccccnccccc....
    .........n......NN ........n.........
    NNNNNNNNNNNNNNNNN. ....NNNNNNNNN.....
    BBBBBBBBBBBBBBWBB. ....BBBBBBBBB.....
    .NNNNNNNNNNNNNNN.. ....nNNNNNNNn.....
    ..nnnnnnnnnnnnn... .....nnNNNnn......)";

constexpr std::string_view chest = R"(
    ....... ..yyyyy
    ....... .ynnnnn
    ..NyNNN .ynnnnn
    .NNyNNN .ynnnnn
    NNNyNNN y######
    nnnynnY y######
    yyyyyyY yyyyyyY
    NNNyNN# NNNyNN#
    NNNyNNY NNNyNNY
    NNNyNNN NNNyNNN
    nnnynnn nnnynnn)";

constexpr std::string_view torch = R"(
    ...R... ....R..
    ...RR.. .R.RR..
    ..RyR.R ..RyR..
    .RyYyR. .RyYyR.
    .RYLYR. RyYLYR.
    .yYLYy. .yLLYy.
    .MMMMM. .MMMMM.
    ..mmm.. ..mmm..
    ...N... ...N...
    ...N... ...N...
    ...n... ...n...)";

// In the middle of the tile, and on its lower edge.
Grid standing(const Grid& figure) {
    // Half of what is left over goes to the left. A figure of 16 by 20, its outline included,
    // moves 2 to the right and not at all down.
    return moved(figure, (20 - figure.width()) / 2, 20 - figure.height());
}

// Builds the eight frames of a walk, two each for back, right, front and left. The colours are
// pairs for `pictures`: "HN" paints every H of the hair as N. Head, body and headgear must use the
// same letters for that to reach them all.
std::vector<Grid> person(std::string_view colours, std::string_view headgear) {
    // The values are places in the text art: the first three in heads and headgear, all four in
    // the bodies.
    enum View { Front, Side, Back, Stride };
    const auto figure = [&](View view, const Grid& body) {
        Grid grid = moved(body, 1, 11);
        paste(grid, {1, 1}, pictures(heads, colours)[view]);
        paste(grid, {0, 0}, pictures(headgear, colours)[view]);
        // Touching this clear pixel fixes every figure at 14 by 18, hat or none, and at 16 by 20
        // with its outline. Otherwise narrower frames would be centred differently and the walk
        // would jitter.
        grid.at(13, 17) = 0;
        return outlined(grid);
    };
    const std::vector<Grid> body = pictures(bodies, colours);
    const Grid side = figure(Side, body[Side]);
    // The stride takes the head of the side view, as there are only three heads.
    const Grid stride = figure(Side, body[Stride]);
    // From front and back, only the body is mirrored for the second step, so a knot or a plume
    // stays on its side. The views to the left are the finished right ones mirrored whole.
    std::vector<Grid> frames = {
        figure(Back, body[Back]),   figure(Back, mirrored(body[Back])),   side,           stride,
        figure(Front, body[Front]), figure(Front, mirrored(body[Front])), mirrored(side), mirrored(stride)};
    for (Grid& frame : frames) frame = standing(frame);
    return frames;
}

// A thing that bobs as it goes, seen end on and from the right.
std::vector<Grid> bobbing(const Grid& end, const Grid& side) {
    // The same order of views as in `person`, with one picture serving for both back and front.
    // Each view appears twice, raised by one pixel and then by two, which makes the bobbing.
    std::vector<Grid> frames;
    // Outlined before it is placed, so that the line is counted in its size: the boat's 18 columns
    // become 20, the full tile.
    for (const Grid& view : {end, side, end, mirrored(side)}) {
        for (const int lift : {1, 2}) frames.push_back(moved(standing(outlined(view)), 0, -lift));
    }
    return frames;
}

// Alternates the two pictures through all eight frames, so a torch flickers the same whichever way
// it faces. At 7 by 11 pixels, a shift of 6 puts it in the middle of the tile, on the wall instead
// of at its foot.
std::vector<Grid> flickering(const std::vector<Grid>& pair) {
    std::vector<Grid> frames;
    for (int frame = 0; frame < 8; ++frame) frames.push_back(moved(pair[frame % 2], 6, 6));
    return frames;
}

}  // namespace

// Gives everyone their sprite. Walkers, cat, boat and torches have eight frames, while the chests
// and the empty sprite have a single one. The chests are mirrored before they are rounded, so that
// the light falls on one side only.
void add_walkabouts(Game& game) {
    const auto set = [&](int number, std::vector<Grid> frames) {
        // The frames are handed on without a copy, as nothing here needs them afterwards.
        set_sprite(game, SpriteType::Walkabout, number, std::move(frames));
    };
    set(walkabout::wren, person("HN hn AT at", bandana));
    set(walkabout::odo, person("HW hw AB ab", hat_and_beard));
    set(walkabout::maud, person("HW hw AV av", bun));
    set(walkabout::skipper, person("HM hm AY ay", rain_hat));
    set(walkabout::pedlar, person("Hn h# AG ag", rain_hat));
    set(walkabout::innkeeper, person("HO ho AP ap", bun));
    set(walkabout::child, person("HY hy AR ar", bare));
    set(walkabout::cat, bobbing(pictures(cat)[0], pictures(cat)[1]));
    set(walkabout::boat, bobbing(pictures(boat)[1], pictures(boat)[0]));
    set(walkabout::chest, {standing(outlined(rounded(symmetrical(pictures(chest)[0]))))});
    set(walkabout::open_chest, {standing(outlined(rounded(symmetrical(pictures(chest)[1]))))});
    set(walkabout::torch, flickering(pictures(torch)));
    set(walkabout::nothing, {Grid{}});
}

}  // namespace sample
