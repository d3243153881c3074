// What lives in the grotto, drawn at half size and only as far as the middle.

#include "sample/art/painting.h"

namespace sample {
namespace {

// Two left halves side by side, the jelly first. The rightmost column of each is the one next to
// the middle, and symmetrical shows it twice.
constexpr std::string_view jelly_and_bat = R"(
    .....TTT ...V....
    ...TTTTT ...VV...
    ..TTWWTT ...VPV..
    .TTWTTTT ...VVVVV
    .TTTTTTT v..VWWVV
    TTTT##TT vv.VW#VV
    TTTT##TT vVvVVVVP
    TTPPTTT# vpVvV###
    tTTTTTTT vppvVVWV
    .ttttttt vpppvvVV
    ..P.V.P. vppppvVP
    ..P.V.P. vp.ppvVP
    .P..V..P v...p.vV
    .P.V...P ......y.
    ...V..P. ........)";

constexpr std::string_view puffcap = R"(
    ........RRRR
    ......RRRRCC
    ....RRRRRRCC
    ...RRCCRRRRR
    ..RRCCCCRRRR
    .RRRCCCCRRRR
    .RRRRCCRRRCC
    RCCRRRRRRCCC
    RCCRRRRRRRCC
    rRRRRRRRRRRR
    .rrrrrrrrrrr
    ...nnncccccc
    ......C##CCC
    ......CCC#CC
    ...cc.CW#CCC
    ...ccCCW#CCC
    ....cCPPCCCC
    .....CCCCC##
    .....CCCC#CC
    .....cCCCCCC
    ......cccccc
    .....NNNN...)";

constexpr std::string_view crab = R"(
    ...RR..............
    ..RRR..R...........
    .RROR..RR..........
    .ROOR..RR..........
    RROR...RRR.........
    RRORW.WRRR.........
    RRRRR.RRRr.....Y..Y
    RRRRRRRRRr.WWW.YY.Y
    RRRRRRRRr.WWWWWYYYY
    rRRRRRRRr.WW##WyYYT
    .rRRRRRr..WW##Wyyyy
    ..rrrrr....WWW.....
    ...RRr......rR..RRR
    ...RRr......rRRRRRR
    ...rrr....RRRRRRRRR
    ...RRRr.RRRROOORRRR
    ....RRrRRRROORRRRRR
    .....rrRRRRRRRRRRRR
    ....RRRRMMRRRRRRRRR
    ......RRMmRPPR#RRRR
    ....RRRRRRRPPRR####
    ..RRrrRRRRRRRRR#W##
    .RRr.rrRRRRRRRRR##P
    .Rr.RRrrrRRRRRRRRRR
    .R.RRr.rrrrccCCCCCC
    .r.Rr.RRrrrrccccccc
    ...R.RRr..rrrcCCCCC
    ...r.Rr......cccccc
    .....R.............
    .....r.............)";

// Grown to full size, over its shadow at the foot of a square picture.
Grid monster(std::string_view halves, int which, int side, int hover) {
    // Mirroring comes before doubling so that the smoothing sees the whole figure. The outline
    // comes last, since rounded looks for clear pixels to find the edge. A jelly of 8 by 15
    // becomes 16 by 15, then 32 by 30, and 34 by 32 with its outline.
    const Grid figure = outlined(rounded(doubled(symmetrical(pictures(halves)[which])), side < 50 ? 2 : 3));
    Grid grid;
    // The shadow goes in first so that the figure covers it.
    paint_oval(grid, {side / 6, side - side / 6, side - side / 3, side / 6},
               [](int, int) { return shade(Cave, 3); });
    // `hover` is the number of clear rows under the feet. For the jelly that gives row 34 - 32 - 2
    // = 0, so a taller figure would lose its top. The crab starts in row 80 - 62 - 3 = 15.
    paste(grid, {(side - figure.width()) / 2, side - figure.height() - hover}, figure);
    return grid;
}

}  // namespace

void add_monsters(Game& game) {
    // `which` picks the word in the art and also numbers the sprite, so both must keep the same
    // order.
    for (const int which : {small_monster::jelly, small_monster::bat}) {
        set_sprite(game, SpriteType::SmallEnemy, which, {monster(jelly_and_bat, which, 34, 2)});
    }
    set_sprite(game, SpriteType::MediumEnemy, 0, {monster(puffcap, 0, 50, 3)});
    set_sprite(game, SpriteType::LargeEnemy, 0, {monster(crab, 0, 80, 3)});
}

}  // namespace sample
