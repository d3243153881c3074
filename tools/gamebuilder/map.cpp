/*
 * Encodes maps, NPCs and vehicles into fixed-size records and map lumps. Tiles, walls and foes
 * share one layer encoder, and doors, links and NPC places share one column encoder that takes a
 * function listing a row's fields. Many numbers are stored one higher than they are held here,
 * which leaves 0 free to mean nothing.
 */
#include "gamebuilder/map.h"

#include <span>

#include "gamebuilder/record.h"

namespace gamebuilder {
namespace {

// Speed 10 is stored as 3, so a given 3 comes out the same; other speeds are stored unchanged.
int stored_speed(int speed) {
    return speed == 10 ? 3 : speed;
}

// One word holds either, told apart by sign: box 3 alone gives 3, but with script 12 as well the
// script wins and gives -12.
int box_or_script(int box, int script) {
    return script > 0 ? -script : box;
}

// Doors, links and NPC places are stored field by field: `rows` of the first, then of the second...
template <class T, class Fields>
Bytes encode_columns(const Table<T>& table, int rows, Fields fields) {
    require_at_most(table.size(), rows, "doors, links or NPC places");
    // A default T fills the unused rows, and its length tells how many fields there are.
    const auto blank = fields(T{});
    Record record(2 * rows * static_cast<int>(blank.size()));
    for (int row = 0; row < rows; ++row) {
        // A row's fields lie `rows` words apart: with 100 doors, door 2 takes words 2, 102 and
        // 202.
        int word = row;
        for (const int value : row < table.size() ? fields(table[row]) : blank) {
            record.word(word, value);
            word += rows;
        }
    }
    return record.finish();
}

// The last field says that the door exists. A door at 4, 6 gives 4, 7, 1, and a missing one gives
// three zeros.
std::array<int, 3> door_fields(const Door& door) {
    if (door.x == none) return {};
    return {door.x, door.y + 1, 1};
}

std::array<int, 5> link_fields(const DoorLink& link) {
    return {link.door, link.to_door, link.to_map, link.only_if, link.and_if};
}

// Definition 0 at 5, 6 facing down gives 5, 7, 1, 2, 0. Without the 1 added to the definition, it
// would look like an empty place.
std::array<int, 5> place_fields(const NpcPlace& place) {
    if (place.npc == none) return {};
    return {place.x, place.y + 1, place.npc + 1, number(place.facing), place.frame};
}

Bytes encode_layers(const Map& map, std::span<const Grid> layers) {
    // The size is written once and the layers follow without sizes of their own, so each must be
    // cut to exactly these dimensions.
    Bytes bytes = word_bytes({map.width, map.height});
    for (const Grid& layer : layers) append(bytes, layer.cut(map.width, map.height));
    return array_dump(bytes);
}

}  // namespace

// The place refers to the definition by number, so more places can share it. The limits of 100
// definitions and 300 places are checked only in `own_lumps`.
int Map::add_npc(int x, int y, const Npc& npc, Facing facing) {
    const int definition = npcs.add(npc);
    places.add({definition, x, y, facing});
    return definition;
}

Bytes encode(const Npc& npc) {
    Record record(30);
    record.words(0, {npc.picture, npc.palette, number(npc.movement), stored_speed(npc.speed)});
    record.words(4, {npc.text_box, number(npc.turning), npc.gives_item + 1});
    record.words(7, {number(npc.pushing), number(npc.activation)});
    record.words(9, {npc.appears_if, npc.and_if, npc.one_time_use});
    record.words(12, {npc.script, npc.script_argument, npc.vehicle + 1});
    return record.finish(npc.words);
}

Bytes encode(const Vehicle& vehicle) {
    Record record(80);
    record.word(8, stored_speed(vehicle.speed));
    record.bits(9, vehicle.bits.mask());
    record.words(11, {vehicle.foes, vehicle.use_button, vehicle.menu_button, vehicle.riding_tag});
    record.word(15, box_or_script(vehicle.mount_box, vehicle.mount_script));
    record.word(16, box_or_script(vehicle.dismount_box, vehicle.dismount_script));
    record.words(17, {number(vehicle.passes_through), number(vehicle.blocked_by)});
    record.words(19, {number(vehicle.mounts_from), number(vehicle.lands_on), vehicle.elevation});
    return record.finish(vehicle.words);
}

Bytes encode(const Map& map) {
    Record record(50);
    record.words(0, {map.tileset, map.song + 1, map.minimap_allowed, map.saving_allowed, map.name_ticks});
    record.words(5, {number(map.edge), map.edge_tile, map.autorun_script, map.autorun_argument});
    record.words(9, {map.harm, map.harm_flash_colour, map.foot_offset});
    record.words(12, {map.after_battle_script, map.instead_of_battle_script});
    record.words(14, {map.each_step_script, map.on_key_script, map.npcs_over_heroes});
    record.words(17, {number(map.npc_memory), number(map.tile_memory)});
    // One bit for each of the upper two layers; with both drawn the word is 3.
    record.word(19, (map.draws_layer_1 ? 1 : 0) | (map.draws_layer_2 ? 2 : 0));
    for (int layer = 0; layer < 3; ++layer) record.word(22 + layer, map.layer_tilesets[layer] + 1);
    return record.finish(map.words);
}

Bytes encode_name(const Map& map) {
    Record record(80);
    // The length goes in byte 0, so the text starts at byte 1.
    record.byte_at(0, static_cast<int>(map.name.size()));
    record.text_at(1, map.name, 39);
    return record.finish();
}

Bytes encode_doors(const Map& map) {
    return encode_columns(map.doors, 100, door_fields);
}

std::map<char, Bytes> own_lumps(const Map& map) {
    require_at_most(map.npcs.size(), 100, "NPC definitions");
    return {
        {'t', encode_layers(map, map.layers)},
        {'p', encode_layers(map, {&map.walls, 1})},
        {'e', encode_layers(map, {&map.foes, 1})},
        {'n', array_dump(encode_all(map.npcs, 100))},
        {'l', array_dump(encode_columns(map.places, 300, place_fields))},
        {'d', array_dump(encode_columns(map.links, 200, link_fields))},
    };
}

}  // namespace gamebuilder
