/*
 * Stores the live parts of the current map in temporary files and reads them back. Each part has a
 * store and a restore function, and the table part_files ties them to a file suffix, so that a set
 * of parts can be served in one loop. General data and NPCs go through the describe templates,
 * which run with either a writer or a reader, so both directions share one field order. Tiles and
 * passability are saved as tile maps instead.
 */
#include "world/map_state_files.h"

#include <optional>
#include <utility>

#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/base/file_system.h"
#include "engine/base/run_folders.h"
#include "engine/base/text.h"
#include "gamedata/lumps.h"
#include "world/npcs.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

constexpr std::string_view map_prefix = "map";
constexpr std::string_view slot_prefix = "state";

struct PartFile {
    MapPart part;
    std::string_view suffix;
    void (*store)(MapStateKey);
    void (*restore)(MapStateKey);
};

// In the order of `MapPart`, which is the order they are served in.
constexpr PartFile part_files[] = {
    {MapPart::General, "_map.tmp", store_map_general, restore_map_general},
    {MapPart::NpcLocations, "_l.tmp", store_npc_locations, restore_npc_locations},
    {MapPart::NpcDefinitions, "_n.tmp", store_npc_definitions, restore_npc_definitions},
    {MapPart::Tiles, "_t.tmp", store_map_tiles, restore_map_tiles},
    {MapPart::Passability, "_p.tmp", store_map_passability, restore_map_passability},
};

// The part's number is the index into part_files, so a row out of order would give one part the
// file of another. The tiles of map 12 go to map12_t.tmp in the temporary folder.
std::string part_path(MapStateKey key, MapPart part) {
    return map_state_base(key).append(part_files[to_int(part)].suffix);
}

bool is_map_state(MapStateKey key) {
    return key.owner == MapStateKey::Owner::Map;
}

// The first three parts are plain runs of 32-bit numbers. One description of each both writes and reads it.

constexpr int number_size = 4;

class NumberWriter {
public:
    void number(int& value) {
        // The buffer grows first and the number fills the new end: with 8 bytes held it becomes
        // 12, and the value goes in at offset 8.
        bytes_.resize(bytes_.size() + number_size);
        put_dword(bytes_, size_of(bytes_) - number_size, value);
    }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// What a short file lacks keeps its value.
class NumberReader {
public:
    explicit NumberReader(ByteView bytes) : rest_(bytes) {}

    void number(int& value) {
        // A tail of fewer than four bytes is not consumed, so every later number keeps its value
        // too. Of 10 bytes, two numbers are read and the last two bytes are ignored.
        if (size_of(rest_) < number_size) return;
        value = dword_at(rest_, 0);
        rest_ = rest_.subspan(number_size);
    }

private:
    ByteView rest_;
};

template <class Io>
void describe(Io& io, MapGeneralData& general) {
    for (int& word : general) io.number(word);
}

template <class Io>
void describe(Io& io, NPCInstance& npc) {
    // The direction is an enum, so it passes through an int and is put back below; when writing,
    // it comes back unchanged.
    int direction = to_int(npc.direction);
    // The order of this list is the layout of the file; changing it would make files already
    // stored read back into the wrong fields.
    for (int* field : {&npc.x, &npc.y, &npc.walk_x, &npc.walk_y, &npc.id, &direction, &npc.frame}) {
        io.number(*field);
    }
    for (int& extra : npc.extra) io.number(extra);

    npc.direction = static_cast<Direction>(direction);
    if (!in_range(npc.id, -npc_definition_count, npc_definition_count)) npc.id = 0;
}

template <class Io>
void describe(Io& io, NPCInstances& instances) {
    for (NPCInstance& npc : instances) describe(io, npc);
    NPCInstance spare;  // the file has one record more than a map has NPCs
    // Writing adds a record of default values; reading fills a local that is then dropped.
    describe(io, spare);
}

template <class Io>
void describe(Io& io, NPCDefinitions& definitions) {
    for (NPCDefinition& definition : definitions) {
        for (int field = 0; field < npc_field_count; ++field) {
            // Fields are reached by number, so one loop works for both directions; the writer
            // leaves the value alone and the setter puts back what was there.
            int value = get_npc_def_field(definition, field);
            io.number(value);
            set_npc_def_field(definition, field, value);
        }
    }
}

// Half a state would be taken for a whole one; with none the map comes from the game.
void discard_failed_state(const std::string& path) {
    debug("store_map_state: couldn't write {}", path);
    delete_if_exists(path);
}

template <class Part>
void store_numbers(const std::string& path, Part& part) {
    NumberWriter writer;
    describe(writer, part);
    if (!write_file(path, writer.bytes())) discard_failed_state(path);
}

// False means the file could not be read and the part is untouched. A short file still counts as
// restored, with its missing numbers left as they were.
template <class Part>
bool restore_numbers(const std::string& path, Part& part) {
    const std::optional<Bytes> bytes = read_file(path);
    if (!bytes) return false;
    NumberReader reader(*bytes);
    describe(reader, part);
    return true;
}

// The other two have the form of the game's own lumps.

void store_tile_map(const std::string& path, const TileMapArray& map, int layers) {
    if (!save_tile_map(path, map, layers)) discard_failed_state(path);
}

std::optional<TileMapArray> restore_tile_map(MapStateKey key, MapPart part, std::string_view lump,
                                             int layers) {
    const std::string path = part_path(key, part);
    // A slot's key names no map, so its file is measured against the current one. Tiles stored on
    // a map of 30 by 20 are refused on one of 40 by 20.
    const int map = is_map_state(key) ? key.number : current_map.map;
    if (!file_exists(path) || read_tile_map_size(path) != read_tile_map_size(map_lump_path(map, lump))) {
        return std::nullopt;
    }
    return load_tile_map(path, layers);
}

}  // namespace

std::string map_state_base(MapStateKey key) {
    return fmt::format("{}{}{}", temp_folder, is_map_state(key) ? map_prefix : slot_prefix, key.number);
}

void store_map_general(MapStateKey key) {
    store_numbers(part_path(key, MapPart::General), gmap);
}

void store_npc_locations(MapStateKey key) {
    store_numbers(part_path(key, MapPart::NpcLocations), npcl);
}

void store_npc_definitions(MapStateKey key) {
    store_numbers(part_path(key, MapPart::NpcDefinitions), npc_defs);
}

void store_map_tiles(MapStateKey key) {
    store_tile_map(part_path(key, MapPart::Tiles), tilemap, map_layer_count);
}

void store_map_passability(MapStateKey key) {
    store_tile_map(part_path(key, MapPart::Passability), passmap, pass_map_layer_count);
}

void store_map_state(MapStateKey key, MapStateParts parts) {
    for (const PartFile& file : part_files) {
        if (parts.has(file.part)) file.store(key);
    }
}

void restore_map_general(MapStateKey key) {
    if (restore_numbers(part_path(key, MapPart::General), gmap)) {
        apply_map_general();
    } else if (is_map_state(key)) {
        load_map_general(key.number);
    }
}

void restore_npc_locations(MapStateKey key) {
    if (restore_numbers(part_path(key, MapPart::NpcLocations), npcl)) {
        update_npc_visibility();
    } else if (is_map_state(key)) {
        load_npc_locations(key.number);
    }
}

void restore_npc_definitions(MapStateKey key) {
    if (restore_numbers(part_path(key, MapPart::NpcDefinitions), npc_defs)) {
        // The read overwrites npc_defs directly, so visibility and sprites have to be brought in
        // line with the new definitions.
        update_npc_visibility();
        load_npc_sprites();
    } else if (is_map_state(key)) {
        load_npc_definitions(key.number);
    }
}

void restore_map_tiles(MapStateKey key) {
    if (auto tiles = restore_tile_map(key, MapPart::Tiles, map_lump::tiles, map_layer_count)) {
        set_map_tiles(std::move(*tiles));
    } else if (is_map_state(key)) {
        load_map_tiles(key.number);
    }
}

void restore_map_passability(MapStateKey key) {
    if (auto pass = restore_tile_map(key, MapPart::Passability, map_lump::pass, pass_map_layer_count)) {
        set_map_passability(std::move(*pass));
    } else if (is_map_state(key)) {
        load_map_passability(key.number);
    }
}

void restore_map_state(MapStateKey key, MapStateParts parts) {
    for (const PartFile& file : part_files) {
        if (parts.has(file.part)) file.restore(key);
    }
}

// A map whose files are gone gets those parts from the game the next time they are restored.
void delete_map_state(int map, MapStateParts parts) {
    for (const PartFile& file : part_files) {
        if (parts.has(file.part)) delete_if_exists(part_path(MapStateKey::of_map(map), file.part));
    }
}

void delete_all_map_states() {
    for (const std::string& name : list_folder(temp_folder, "*.tmp", EntryKind::File)) {
        // Names are compared in lower case but deleted as listed, and .tmp files with another
        // prefix stay.
        const std::string lower = to_lower(name);
        if (lower.starts_with(map_prefix) || lower.starts_with(slot_prefix))
            delete_if_exists(temp_folder + name);
    }
}

}  // namespace mirabolt
