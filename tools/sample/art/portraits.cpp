// Faces for the text boxes, drawn at half size and only as far as the nose.

#include "sample/art/painting.h"

namespace sample {
namespace {

// Wren, Odo, Maud, the skipper and the crab, as names.h has them.
constexpr std::string_view faces = R"(
    ............ ..........BB .........WWW ............ .......Y...Y
    ........RRRR .........BBB ........WWWW ........YYYY .......YY.YY
    ......RRRRWR ........BBBY ........wWWW .......YYYYY .......YYYYR
    .....RRWRRRR ........BBYY .........ppp ......YYYYYY ...WWW.yyyyy
    ....RRRRRRRR .......BBBBY ......WWWWWW ......YYYYYY ..WWWWW.....
    ....RRRRRWRR ......BBBBBB .....WWWWWWw .....ooooooo ..WW##W.....
    ...RWRRrrrrr ......yyyyyy ....WWWWWWwS ...YYYYYYYYY ..WW##W.....
    ...RrrrNNNNN .BBBBBBBBBBB ....WWWWwSSS .YYYYYYYYYYY ...WWW......
    ...rNNNNNNNN BBBBbbbbbbbb ...WWWwSSSSS YYYyyyyyyyyy ....rR..RRRR
    ...NNNNnNNnS .bbbwsssssss ...WWwSwwwSS YYy.Msssssss ....rRRRRRRR
    ..NNNnnSnnSS ...WwWWWWWSS ...WwSSSSSSS .y.MMSmmmmSS ...RRRROORRR
    ..NNnSSSSSSS ...WWWSSSSSS ...WwSyyyySS ...MMSSSSSSS ..RRRROORRRR
    ..NNnSS##SSS ...WwSS##SSS ...WwyWW#Wyy ...MSSS##SSS .RRRRRRRRRRR
    ..NnSS#W#SSS ...WwSS##SSP ...wSyWW#WyS ...sSSS##SSP RRRRPPRRRRRR
    ..NnsS###SSS ...WWSPPSSPP ....sSyyyySS ...sSPPSSSPP .RRRPPR#RRRR
    ..NnsS#t#SSS ...WWWSSWWsP ....YSPPSSSs ...MMSSSMMsP RRRRRRRR####
    ..NNnPPSSSSS ...WWWWWWWWW ....YsPPSSSS ...MMMMMMMMM .rRRRRRRRR#P
    ..NNnsSSSSrr ...wWWWWwwrr ......sSSrSS ....MMMMmmrr ..rrRRRRRRRR
    ...NnnsSSSSP ....wWWWWWWW .......sSSrr ....mMMMMMMM RR.rrccCCCCC
    ....nn.ssSSS ...BBwWWWWWW .....VVVsSSS ...YYmMMMMMM RRR.rrcccccc
    .......CCsss ..BBBbwWWwWW ...VVVVVCCss ..YYYymmMMMM RRRR.rcCCCCC
    ....TTTCCCss .BBBBBbwWWWW ..VVPVVVvCCC .YYYYYyymmmm rRRRRr.ccccc
    ..TTTTTtCCCC .BBBBBBbwWWW .VVVVVVPVvCT .YYYYYYYybbb rrRRRrr.cCCC
    .TTTTTTTtCCY BBBBbBBBbwwW .VPVVvVVVVvt YYYYyYYYYyWW .rrrrrr.cccc)";

}  // namespace

// Makes a whole face of each half and hands it over as a sprite with a single frame. The sprites
// are numbered in the order in which the pictures stand in the text, so a face put in between
// would renumber those after it.
void add_portraits(Game& game) {
    for (int number = 0; const Grid& half : pictures(faces)) {
        // Mirroring has to come before rounding: a half that was already lit would be mirrored
        // with its light and seem lit from both sides. Doubling turns each cell into two pixels,
        // hence the depth of 2. The outline comes last and so stays one pixel thin: 24 rows of
        // text become 48, and 50 with the line.
        set_sprite(game, SpriteType::Portrait, number++, {outlined(rounded(doubled(symmetrical(half)), 2))});
    }
}

}  // namespace sample
