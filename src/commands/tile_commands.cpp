// The commands for what the current map is made of: its tiles, walls and tilesets, and remembered states.

#include "commands/arguments.h"
#include "commands/families.h"
#include "world/current_map.h"
#include "world/hero_movement.h"
#include "world/map_state_files.h"
#include "world/npcs.h"

namespace mirabolt {
namespace {

// These handlers read and change the current map: its tiles and walls, the tilesets its layers
// show, the offsets of tile animations, and stored states of its parts. Tile commands clamp
// coordinates, layers and values, so they act on some tile whatever the arguments. The others look
// their numbers up and mostly do nothing for a bad one. Tileset commands share `layer_tilesets`,
// which holds what is shown, and of these only `change_map_tileset` also writes `gmap`, from which
// the shown tilesets are loaded again.
constexpr int last_layer = map_layer_count - 1;
constexpr int last_tile = 255;

// Tiles and walls.

MapPoint clamped_tile_args(const Call& call) {
    // On a map 40 tiles wide, an x of -5 becomes 0 and an x of 100 becomes 39.
    return {clamp_int(call.arg(0), 0, tilemap.width - 1), clamp_int(call.arg(1), 0, tilemap.height - 1)};
}

void read_map_block(Call& call) {
    const auto [x, y] = clamped_tile_args(call);
    call.answer(map_read_block(x, y, clamp_int(call.arg(2), 0, last_layer)));
}

void write_map_block(Call& call) {
    const auto [x, y] = clamped_tile_args(call);
    // The script gives the tile as argument 2 and the layer as argument 3, while `map_write_block`
    // takes the layer first. `read_map_block` has its layer in argument 2.
    map_write_block(x, y, clamp_int(call.arg(3), 0, last_layer), clamp_int(call.arg(2), 0, last_tile));
}

void read_pass_block(Call& call) {
    const auto [x, y] = clamped_tile_args(call);
    call.answer(pass_read_block(x, y));
}

void write_pass_block(Call& call) {
    const auto [x, y] = clamped_tile_args(call);
    pass_write_block(x, y, clamp_int(call.arg(2), 0, last_tile));
}

// The caller has already used argument 0 to find the walker, so only the direction in argument 1
// is checked here. A bad direction gives no answer, which differs from answering false.
void check_wall_from(Call& call, Walker walker) {
    if (const auto direction = call.arg_in(1, 0, direction_count - 1, "direction")) {
        call.answer_truth(wall_blocks(tile_at(walker.position()), static_cast<Direction>(*direction)));
    }
}

void check_hero_wall(Call& call) {
    if (const auto hero = call.arg_in(0, 0, walking_hero_count - 1))
        check_wall_from(call, hero_walker(*hero));
}

void check_npc_wall(Call& call) {
    if (const auto instance = resolve_npc_ref(call.arg(0)))
        check_wall_from(call, npc_walker(npcl[*instance]));
}

// Tilesets.

constexpr int whole_map = -1;  // or any other negative layer

// Changes only what is shown, until the map's tilesets are next loaded.
void change_tileset(Call& call) {
    const int tileset = call.arg(0);
    const int chosen_layer = call.arg(1, whole_map);
    if (tileset >= record_count(Gen::LastTileset)) return;
    if (tileset < 0) {
        // A negative tileset undoes earlier changes by loading what `gmap` says, but only for the
        // whole map. Together with a single layer it does nothing.
        if (chosen_layer < 0) load_map_tilesets(layer_tilesets, gmap);
        return;
    }
    for (int layer = 0; layer < map_layer_count; ++layer) {
        // For the whole map, layers with a tileset of their own in `gmap` are skipped. A layer
        // named by the script is changed whether it has its own or not, and a number past the last
        // layer matches none.
        const bool chosen = chosen_layer < 0 ? !gmap.own_tileset(layer) : layer == chosen_layer;
        if (chosen) share_tileset(layer_tilesets, layer, tileset);
    }
}

void change_map_tileset(Call& call) {
    if (call.arg(0) >= record_count(Gen::LastTileset)) return;
    // A negative number gives an empty optional. For one layer that is handed on to
    // `set_layer_tileset`; for the whole map the record is left alone.
    const std::optional<int> tileset = call.arg_in(0, 0, int_max);
    const int layer = call.arg(1, whole_map);
    if (layer < 0 && tileset) gmap[Gmap::Tileset] = *tileset;
    if (in_range(layer, 0, last_layer)) gmap.set_layer_tileset(layer, tileset);
    // Runs even if nothing in `gmap` changed, so it also drops what `change_tileset` had put in
    // `layer_tilesets`.
    load_map_tilesets(layer_tilesets, gmap);
}

// Null for a number that is no layer.
TilesetEntry* tileset_of_layer(int layer) {
    return is_index_of(layer_tilesets, layer) ? layer_tilesets[layer].get() : nullptr;
}

void layer_tileset(Call& call) {
    if (const TilesetEntry* tileset = tileset_of_layer(call.arg(0))) call.answer(tileset->number);
}

// Null if the layer does not exist, has no tileset, or has no such pattern. The result points into
// the tileset entry, so don't keep it once the layer's tileset may have been replaced.
TileAnimState* find_animation(int pattern, int layer) {
    TilesetEntry* tileset = tileset_of_layer(layer);
    return tileset && is_index_of(tileset->animations, pattern) ? &tileset->animations[pattern] : nullptr;
}

void set_tile_animation_offset(Call& call) {
    if (auto* animation = find_animation(call.arg(0), call.arg(2))) {
        // The remainder keeps the offset smaller in size than one tileset; it has the sign of the
        // argument.
        animation->offset = call.arg(1) % tiles_per_tileset;
    }
}

void get_tile_animation_offset(Call& call) {
    if (const auto* animation = find_animation(call.arg(0), call.arg(1))) call.answer(animation->offset);
}

// Numbers from `tiles_per_tileset` up stand for animated tiles, in runs of `animated_range_size`
// for each pattern. The sixth tile of the second run, for example, is `patterns[1].start_tile +
// 5`.
int start_tile_of(int tile, const TileAnimPatterns& patterns) {
    if (tile < tiles_per_tileset) return tile;
    const int animated = tile - tiles_per_tileset;
    return patterns[animated / animated_range_size].start_tile + animated % animated_range_size;
}

void animation_start_tile(Call& call) {
    const TilesetEntry* tileset = tileset_of_layer(call.arg(1));
    // The upper limit is tested here because `start_tile_of` indexes `patterns` without a check of
    // its own.
    if (tileset && call.arg(0) <= last_tile) call.answer(start_tile_of(call.arg(0), tileset->patterns));
}

// Map states.

constexpr int own_state_slot = 255;  // the state that the map keeps between visits

// The number is taken over bit for bit, so -1 sets all 32 bits.
MapStateParts parts_arg(const Call& call) {
    return {static_cast<std::uint32_t>(call.arg(0))};
}

// Saving and loading differ only in `transfer`, so both read slot numbers alike: 255 is the
// current map's own state, numbers below `map_state_slot_count` are the shared slots, and a number
// that is neither does nothing.
template <void (*transfer)(MapStateKey, MapStateParts)>
void transfer_map_state(Call& call) {
    const int slot = call.arg(1);
    if (slot == own_state_slot) transfer(MapStateKey::of_map(current_map.map), parts_arg(call));
    if (in_range(slot, 0, map_state_slot_count - 1)) transfer(MapStateKey::of_slot(slot), parts_arg(call));
}

constexpr Command commands[] = {
    {97, "read map block", read_map_block},
    {98, "write map block", write_map_block},
    {99, "read pass block", read_pass_block},
    {100, "write pass block", write_pass_block},
    {258, "check hero wall", check_hero_wall},
    {259, "check NPC wall", check_npc_wall},

    {144, "change tileset", change_tileset},
    {305, "change map tileset", change_map_tileset},
    {306, "layer tileset", layer_tileset},
    {253, "set tile animation offset", set_tile_animation_offset},
    {254, "get tile animation offset", get_tile_animation_offset},
    {255, "animation start tile", animation_start_tile},

    {245, "save map state", transfer_map_state<store_map_state>},
    {246, "load map state", transfer_map_state<restore_map_state>},
    {247, "reset map state", [](Call& call) { reload_map_parts(current_map.map, parts_arg(call)); }},
    {248, "delete map state", [](Call& call) { delete_map_state(current_map.map, parts_arg(call)); }},
};

}  // namespace

const CommandTable tile_commands = commands;

}  // namespace mirabolt
