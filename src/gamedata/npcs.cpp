/*
 * Loads, saves and clears a map's two NPC tables, and edits single fields of a definition by
 * number. One field list per table drives both directions: loading reads the body of a dump and
 * unpacks it through `describe`, and saving packs through the same function and writes the body
 * back. Access by number goes straight to `describe_fields`, so it sees the speed in pixels a tick
 * and not the form that files hold.
 */
#include "gamedata/npcs.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "engine/graphics/tile_map.h"
#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

// A field takes one two-byte word, so 15 fields make 30 bytes and 100 definitions make 3000.
constexpr int definition_size = 2 * npc_field_count;
constexpr int definitions_size = npc_definition_count * definition_size;
constexpr int instances_size = 5 * 2 * npc_instance_count;

// A template, so that file access and access by number can both walk it. The indexes are word
// positions in the file and field numbers at once; moving one changes both.
template <class Io>
void describe_fields(Io& io, NPCDefinition& npc) {
    io.word(npc_picture_field, npc.picture);
    io.word(npc_palette_field, npc.palette);
    io.word(2, npc.move_type);
    io.word(3, npc.speed);
    io.word(4, npc.text_box);
    io.word(5, npc.facing);
    io.word(6, npc.stored_item);
    io.word(7, npc.pushability);
    io.word(8, npc.activation);
    io.word(9, npc.appear_conditions[0]);
    io.word(10, npc.appear_conditions[1]);
    io.word(11, npc.one_time_use);
    io.word(12, npc.script);
    io.word(13, npc.script_argument);
    io.word(14, npc.stored_vehicle);
}

void describe(RecordIo& io, NPCDefinitions& definitions) {
    for (int i = 0; i < npc_definition_count; ++i) {
        NPCDefinition& npc = definitions[i];
        RecordIo fields = io.from_byte(i * definition_size);
        // Has to come before the fields are compared and written: on saving, 10 becomes 3 here and
        // 10 again below. On loading it touches only a value that is about to be replaced.
        npc.speed = stored_speed(npc.speed);
        describe_fields(fields, npc);
        npc.speed = speed_from_stored(npc.speed);
    }
}

// The lump counts in tiles.
void describe_position(RecordIo& io, int index, int& pixels, int bias) {
    // Rounds to the nearest tile, so an NPC saved between two tiles is stored on one of them. With
    // a bias of 1, tile 4 is stored as 5.
    int tiles = round_int(static_cast<double>(pixels) / tile_size);
    io.biased_word(index, tiles, bias);
    pixels = saturating_mul(tiles, tile_size);
}

// Stored column by column.
void describe(RecordIo& io, NPCInstances& instances) {
    for (int i = 0; i < npc_instance_count; ++i) {
        NPCInstance& npc = instances[i];
        describe_position(io, i, npc.x, 0);
        describe_position(io, npc_instance_count + i, npc.y, 1);
        io.word(2 * npc_instance_count + i, npc.id);
        io.word(3 * npc_instance_count + i, npc.direction);
        io.word(4 * npc_instance_count + i, npc.frame);
        // After the words, so that loaded values are the ones brought into range. The walk in
        // progress and `extra` are not stored.
        npc.mend();
    }
}

}  // namespace

bool NPCDefinition::can_be_pushed(Direction towards) const {
    switch (pushability) {
    case Pushability::None: return false;
    case Pushability::AnyWay: return true;
    case Pushability::Vertical: return towards == Direction::Up || towards == Direction::Down;
    case Pushability::Horizontal: return towards == Direction::Left || towards == Direction::Right;
    case Pushability::UpOnly: return towards == Direction::Up;
    case Pushability::RightOnly: return towards == Direction::Right;
    case Pushability::DownOnly: return towards == Direction::Down;
    case Pushability::LeftOnly: return towards == Direction::Left;
    }
    // Reached when a script has put a number outside the enum into the field.
    return false;
}

std::optional<NPCDefinitions> load_npc_defs(const std::string& file) {
    std::optional<Bytes> body = read_dump_body(file, definitions_size);
    if (!body) return std::nullopt;
    return unpack_record<NPCDefinitions>(std::move(*body), describe);
}

bool save_npc_defs(const std::string& file, const NPCDefinitions& definitions) {
    return write_dump_body(file, pack_record<NPCDefinitions>(definitions, describe, {}, definitions_size));
}

void clear_npc_defs(NPCDefinitions& definitions) {
    // Gives the fields their defaults, which for the palette is `default_palette`.
    definitions.fill({});
}

int get_npc_def_field(const NPCDefinition& definition, int field) {
    const std::optional<int> value = read_by_number(definition, describe_fields, field);
    if (!value) debug("Attempt to read NPC data out-of-range. offset={}", field);
    return value.value_or(0);
}

void set_npc_def_field(NPCDefinition& definition, int field, int value) {
    if (!write_by_number(definition, describe_fields, field, value)) {
        debug("Attempt to write NPC data out-of-range. offset={} value={}", field, value);
    }
}

int read_npc_int(const NPCDefinition& definition, int offset) {
    const std::optional<int> value = read_by_number(definition, describe_fields, offset);
    if (!value) report_invalid_offset("read_npc_int", offset);
    return value.value_or(0);
}

void write_npc_int(NPCDefinition& definition, int offset, int value) {
    if (!write_by_number(definition, describe_fields, offset, value)) {
        report_invalid_offset("write_npc_int", offset);
    }
}

void NPCInstance::mend() {
    // Keeps `definition()` a valid index: -100 is a hidden NPC of definition 99, while 101 becomes
    // no NPC at all.
    if (!in_range(id, -npc_definition_count, npc_definition_count)) id = 0;
    direction = static_cast<Direction>(clamp_int(to_int(direction), 0, direction_count - 1));
    frame = clamp_int(frame, 0, walk_frame_count - 1);
}

std::optional<NPCInstances> load_npc_instances(const std::string& file) {
    std::optional<Bytes> body = read_dump_body(file, instances_size);
    if (!body) return std::nullopt;
    return unpack_record<NPCInstances>(std::move(*body), describe);
}

bool save_npc_instances(const std::string& file, const NPCInstances& instances) {
    return write_dump_body(file, pack_record<NPCInstances>(instances, describe, {}, instances_size));
}

void clear_npc_instances(std::span<NPCInstance> instances, int count) {
    // A count past the end clears everything, and a negative one other than -1 clears nothing.
    if (count != -1) instances = instances.first(clamp_int(count, 0, size_of(instances)));
    std::ranges::fill(instances, NPCInstance{});
}

}  // namespace mirabolt
