/*
 * Loads and saves the records of a map. General data, doors and door links each have a `describe`
 * function that maps fields to words, and doors and links use theirs for saving too. Tiles and
 * foes are plain bytes and skip that step. A tile map's claimed size is tested against the length
 * of its file before memory is set aside for it, and a map that fails the test becomes a blank
 * screen.
 */
#include "gamedata/maps.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "engine/base/file_system.h"
#include "engine/base/records.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr MapSize one_screen{16, 10};
// The limit for one layer, so that a map with its full number of layers stays within
// `largest_whole_file`.
constexpr std::int64_t most_tiles = largest_whole_file / map_layer_count;

constexpr int door_record_size = 3 * 2 * doors_per_map;
constexpr int door_links_size = 5 * 2 * door_links_per_map;

// 0 and negative words mean `RestoreOnly`, and anything from 2 up means `AlwaysReload`, so no
// value is left without a meaning.
MapMemory map_memory_of(int word) {
    return word >= 2 ? MapMemory::AlwaysReload : word == 1 ? MapMemory::Remember : MapMemory::RestoreOnly;
}

// Layers 0..2 give words 22..24, the last of the 25. The clamp keeps a wrong layer inside the
// array: layer 5 gives word 24.
Gmap tileset_word_of(int layer) {
    return static_cast<Gmap>(to_int(Gmap::FirstLayerTileset) + clamp_int(layer, 0, map_layer_count - 1));
}

// A file that was cut short still plays, but it must hold at least half of its first layer.
bool is_credible(MapSize size, std::int64_t stored_tiles) {
    // Widened before multiplying, since the file supplies both sides. A claim of 100x100 needs at
    // least 5000 stored tiles.
    const std::int64_t area = std::int64_t{size.width} * size.height;
    return size.width > 0 && size.height > 0 && area <= std::min(2 * stored_tiles, most_tiles);
}

void describe(RecordIo& io, MapGeneralData& data) {
    io.words(0, data);
}

// Doors and links are stored column by column.
void describe(RecordIo& io, Doors& doors) {
    // Door 5 has its column in word 5, its row in word 105 and its flags in word 205. A row of 4
    // is stored as 5.
    for (int i = 0; i < doors_per_map; ++i) {
        io.word(i, doors[i].column);
        io.biased_word(doors_per_map + i, doors[i].row, 1);
        io.bits(2 * doors_per_map + i, 0, 16, doors[i].flags.bits);
    }
}

void describe(RecordIo& io, DoorLinks& links) {
    // Link 5 is spread over words 5, 205, 405, 605 and 805.
    for (int i = 0; i < door_links_per_map; ++i) {
        io.word(i, links[i].source_door);
        io.word(door_links_per_map + i, links[i].destination_door);
        io.word(2 * door_links_per_map + i, links[i].destination_map);
        io.word(3 * door_links_per_map + i, links[i].conditions[0]);
        io.word(4 * door_links_per_map + i, links[i].conditions[1]);
    }
}

}  // namespace

MapMemory MapGeneralData::npc_memory() const {
    return map_memory_of((*this)[Gmap::NpcMemory]);
}

MapMemory MapGeneralData::tile_memory() const {
    return map_memory_of((*this)[Gmap::TileMemory]);
}

bool MapGeneralData::draws_layer(int layer) const {
    if (layer == 0) return true;
    // Bit 0 belongs to layer 1, so a word of 2 draws layer 2 but not layer 1. The range test comes
    // first and keeps the shift from being negative.
    return in_range(layer, 1, map_layer_count - 1) && ((*this)[Gmap::LayerBits] >> (layer - 1) & 1) != 0;
}

std::optional<int> MapGeneralData::own_tileset(int layer) const {
    return from_plus_one((*this)[tileset_word_of(layer)]);
}

// A layer word of 4 means tileset 3; a word of 0 means none, and the map's general tileset is
// used.
int MapGeneralData::layer_tileset(int layer) const {
    return own_tileset(layer).value_or((*this)[Gmap::Tileset]);
}

void MapGeneralData::set_layer_tileset(int layer, std::optional<int> tileset) {
    (*this)[tileset_word_of(layer)] = to_plus_one(tileset);
}

MapGeneralData load_map_general_record(int map) {
    return unpack_record<MapGeneralData>(
        read_record(sized_lump_path(BinsizeId::Map), map, record_size(BinsizeId::Map)), describe);
}

MapSize read_tile_map_size(const std::string& file) {
    const Bytes size = read_file_range(file, array_dump_header_size, map_size_bytes);
    return {word_at(size, 0), word_at(size, 2)};
}

TileMapArray load_tile_map(const std::string& file, int layers) {
    TileMapArray map;
    const MapSize size = read_tile_map_size(file);
    File lump(file, File::Mode::Read);
    // Negative for a file shorter than its headers, which `is_credible` then refuses.
    const std::int64_t stored_tiles = lump.size() - first_tile_offset;
    if (!is_credible(size, stored_tiles)) {
        if (lump) {
            debug("load_tile_map: {} cannot hold a map of {}x{}", file, size.width, size.height);
        } else {
            debug("couldn't load {}", file);
        }
        resize_tile_map(map, one_screen.width, one_screen.height, layers);
        return map;
    }

    // Old games have only the first layer.
    resize_tile_map(map, size.width, size.height, layers);
    // Three layers of 100x100 need 30000 tiles. With fewer, only the first 10000 are read, and the
    // other layers keep the zeros that `resize_tile_map` put there.
    const bool has_all_layers = stored_tiles >= size_of(map.tiles);
    lump.seek(first_tile_offset);
    lump.read(has_all_layers ? ByteSpan(map.tiles) : ByteSpan(map.tiles).first(size.width * size.height));
    return map;
}

bool save_tile_map(const std::string& file, const TileMapArray& map, int layers) {
    Words words = words_from_bytes(map.tiles);
    words.insert(words.begin(), {map.width, map.height});
    // The length is given in bytes because words cannot express an odd number of tiles: one layer
    // of 5x3 makes 4 + 15 = 19.
    return write_file(file, array_dump_bytes(words, map_size_bytes + layers * map.width * map.height));
}

void resize_tile_map(TileMapArray& map, int width, int height, int layers) {
    map.width = max_int(width, 0);
    map.height = max_int(height, 0);
    // The old tiles are not carried over: `assign` sets the whole array to 0, even when the size
    // stays the same.
    map.tiles.assign(std::int64_t{layers} * map.width * map.height, 0);
}

std::optional<FoeMap> load_foe_map(int map) {
    File file(map_lump_path(map, map_lump::foes), File::Mode::Read);
    if (!file) return std::nullopt;
    // The width and height in front of the tiles are skipped, as callers of `read_map_byte` pass
    // the width themselves.
    file.seek(first_tile_offset);
    return FoeMap{file.read_bytes(most_tiles)};
}

int read_map_byte(int x, int y, int width, const FoeMap& foes) {
    // Tiles run row by row: with a width of 20, x 3 and y 2 give byte 43.
    return byte_at(foes.tiles, std::int64_t{y} * width + x);
}

std::optional<Doors> load_doors(const std::string& file, int map) {
    if (!file_exists(file)) return std::nullopt;
    return unpack_record<Doors>(read_record(file, map, door_record_size), describe);
}

bool save_doors(const std::string& file, const Doors& doors, int map) {
    // The three columns fill the 600 bytes completely, so there are no other stored bytes to pass
    // on.
    return write_record(file, map, pack_record<Doors>(doors, describe, {}, door_record_size));
}

void clear_doors(Doors& doors) {
    doors.fill({});
}

std::optional<DoorLinks> load_door_links(const std::string& file) {
    std::optional<Bytes> body = read_dump_body(file, door_links_size);
    if (!body) {
        debug("couldn't load {}", file);
        return std::nullopt;
    }
    return unpack_record<DoorLinks>(std::move(*body), describe);
}

bool save_door_links(const std::string& file, const DoorLinks& links, bool with_header) {
    const Bytes body = pack_record<DoorLinks>(links, describe, {}, door_links_size);
    // Without the header the file is just the 2000 bytes of the links.
    return replace_file(file, with_header ? array_dump_bytes(words_from_bytes(body), door_links_size) : body);
}

void clear_door_links(DoorLinks& links) {
    // A blank link has `disabled_link` as its source, not 0, which would tie it to the first door.
    links.fill({});
}

}  // namespace mirabolt
