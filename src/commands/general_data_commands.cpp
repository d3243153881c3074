// The commands that read and write the words of the game's and the map's general data. Any value may be
// written and read back: it is for the readers of those words to cope.

#include "commands/families.h"
#include "gamedata/general.h"
#include "world/current_map.h"

namespace mirabolt {
namespace {

void read_general(Call& call) {
    if (const int* word = find_script_gen_word(call.arg(0))) call.answer(*word);
}

void write_general(Call& call) {
    if (int* word = find_script_gen_word(call.arg(0))) *word = call.arg(1);
}

void read_map_data(Call& call) {
    if (const int* word = gmap.find_script_word(call.arg(0))) call.answer(*word);
}

// Any change of the edge mode takes the edge tile away: games write the mode first, then the tile.
void write_map_data(Call& call) {
    int* word = gmap.find_script_word(call.arg(0));
    if (word == nullptr) return;
    *word = call.arg(1);

    const Gmap written{call.arg(0)};
    if (written == Gmap::EdgeMode) map_set_edge_tile(wrap_around);
    if (written == Gmap::EdgeTile && gmap.edge_mode() == EdgeMode::EdgeTile) map_set_edge_tile(*word);
}

constexpr Command commands[] = {
    {147, "read general", read_general},
    {148, "write general", write_general},
    {178, "read map data", read_map_data},
    {179, "write map data", write_map_data},
    {180, "map width", [](Call& call) { call.answer(tilemap.width); }},
    {181, "map height", [](Call& call) { call.answer(tilemap.height); }},
};

}  // namespace

const CommandTable general_data_commands = commands;

}  // namespace mirabolt
