// The lie of the land. Those who live on it are in story.cpp.

#include "sample/art/terrain.h"

namespace sample {
namespace {

// One character to a tile, 40 across and 24 down, with row 0 on the line after the opening
// bracket. The places in names.h count tiles of this drawing, so shifting a row or column means
// changing them too: the C stands at column 31 of row 19, and place::cave_mouth is (33, 19).
constexpr std::string_view village = R"(
    PQPQPQPQPQPQPQPQ::~~~~~~~~~~~~~~~~~~~~~~
    PQPQPQPQPQPQPQPQ.::s::~~~~~~~~~~~~~~~~~~
    PQPQPQPQPQPQPQP......::~~~~~~~~~~~~~~~~~
    PQ......PQ...QP.......:~~~~~~~R~~~~~~~~~
    PQ....................:~~~~~~~~~~~~~~~~~
    P.............*......*:~~~~~~~~~~~~~~~~~
    P.I....b.A..T..*o.L..::~~~~~~~~~~~~R~~~~
    P.**=....*=*......==.:r~~~~~~~~~~~~~~~~~
    Po..================::~~~~~~~~~~~~~~~~~~
    P.......=====..*.:::::~~~~~~~~~~~~~~~~~~
    P.......==w==...::s:HHH~~~~~~R~~~~~~~~~~
    P.T.bM..=====.o:::::~~~~~~~~~~~~~~~~~~~~
    P....========..:sr~~~~~~~~~~~~~~~~~~~~~~
    PQ*.......*....::~~~~~~~~~~~~~~~~~~~~~~~
    PQ..fffff......::~~~~~~~R~~~~~~~~~~~~~~~
    PQ..*****..T..::~~~~~~~~~~~~~~~::::::~~~
    PQP.*****.....::~~~~~~~~~~~~~~:::::Y::~~
    PQP.fffff..::::~~~~~~~~~~~~~~~::::::::~~
    PQPQ.....:::s:~~~~~~~~~~~~~~~Y:::::::r~~
    PQPQ::::::r~~~~~~~~~~~R~~~~~~::C::::::~~
    ::::::~~~~~~~~~~~~~~~~~~~~~~~:::::s:::~~
    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~::::r~~~~
    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~)";

// Here 28 tiles by 20. The gap in the bottom row at column 4 is place::grotto_exit, (4, 19), and
// the narrow neck at column 21 of row 9 is place::lair_gate.
constexpr std::string_view grotto = R"(
    ############################
    ############################
    #################$$....$x###
    ##x..m####|######$......$###
    ##.....##~~~#####........###
    ##....^#.~~~.x###........###
    ###.....~~~~~.###x^.....$###
    ###m....~~~~~.####m....#####
    ####.^...~~~..#######.######
    ######.......m#######.######
    #######x....^########.######
    #########....######x...#####
    #########......m..^....^.###
    ######m................~~###
    ###x......^x###.......~~~###
    ##....^..########m...~~~~###
    ##.....~~##########x.~~~####
    ##m...~~~###################
    ####.#######################
    ####.#######################)";

constexpr int feet_above_tile_edge = -3;

}  // namespace

// Assigning a map replaces the whole record, so that comes before lay_out, and single tiles are
// changed after it.
void add_maps(Game& game) {
    Map& home = game.maps[map::village];
    home = {.name = "Gullhaven", .song = song::village, .foot_offset = feet_above_tile_edge};
    lay_out(game, home, Setting::Seaside, village);
    // Walls on every side but the lower one, so the mouth is entered from below, where the door
    // back from the grotto sets the party down.
    home.walls.at(place::cave_mouth.x, place::cave_mouth.y) = wall::all - wall::down;

    Map& cave = game.maps[map::grotto];
    cave = {.name = "Glimmer Grotto",
            .song = song::grotto,
            .name_ticks = 40,
            .foot_offset = feet_above_tile_edge};
    lay_out(game, cave, Setting::Cavern, grotto);
    // The bounds come to 17 and 18. That leaves column 21, with the gate and the crab, and row 19,
    // the way out, free of chance fights.
    cave.foes.fill(0, 0, place::lair_gate.x - 4, place::grotto_exit.y - 1, foes_of_set(0));

    // Each way in ends a step past the way out, so that no one has to stand on a door.
    const auto [mouth_x, mouth_y] = place::cave_mouth;
    const auto [exit_x, exit_y] = place::grotto_exit;
    // In numbers, (33, 19) leads to (4, 18) in the grotto, and (4, 19) leads back to (33, 20).
    game.add_door({map::village, mouth_x, mouth_y}, {map::grotto, exit_x, exit_y - 1});
    game.add_door({map::grotto, exit_x, exit_y}, {map::village, mouth_x, mouth_y + 1});

    game.vehicles[0] = {
        .speed = 5,
        .bits = {VehicleBit::LeavesAhead, VehicleBit::LandsAhead},
        .foes = no_battles,
        .riding_tag = tag::afloat,
        .blocked_by = PassTest::NotA,
        .lands_on = PassTest::B,
    };
}

}  // namespace sample
