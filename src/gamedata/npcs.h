// A map's NPCs: what each kind is (the "n" lump) and where each one stands (the "l" lump).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "gamedata/game_types.h"

namespace mirabolt {

constexpr int npc_definition_count = 100;
constexpr int npc_instance_count = 300;

enum class NpcMoveType {
    StandStill = 0,
    Wander = 1,
    Pace = 2,
    RightTurns = 3,
    LeftTurns = 4,
    RandomTurns = 5,
    Chase = 6,
    Avoid = 7,
    WalkInPlace = 8,
};

enum class NpcFacing { TurnsToHero = 0, TurnsToHeroAndBack = 1, DoesNotTurn = 2 };

enum class Pushability {
    None = 0,
    AnyWay = 1,
    Vertical = 2,
    Horizontal = 3,
    UpOnly = 4,
    RightOnly = 5,
    DownOnly = 6,
    LeftOnly = 7,
};

enum class NpcActivation { UseKey = 0, Touch = 1, StepOn = 2 };

// One-time use n is remembered in this tag + n.
constexpr int first_one_time_tag = 1000;

// Scripts can put any int into any field, and read it back.
struct NPCDefinition {
    int picture = 0;
    int palette = default_palette;
    NpcMoveType move_type = NpcMoveType::StandStill;
    int speed = 0;     // pixels a tick
    int text_box = 0;  // 0 for none
    NpcFacing facing = NpcFacing::TurnsToHero;
    int stored_item = 0;  // plus one
    Pushability pushability = Pushability::None;
    NpcActivation activation = NpcActivation::UseKey;
    std::array<TagCondition, 2> appear_conditions{};
    int one_time_use = 0;  // 0 for none
    int script = 0;        // 0 for none
    int script_argument = 0;
    int stored_vehicle = 0;  // plus one

    std::optional<int> item() const { return from_plus_one(stored_item); }
    std::optional<int> vehicle() const { return from_plus_one(stored_vehicle); }
    int one_time_tag() const { return saturating_add(first_one_time_tag, one_time_use); }
    bool can_be_pushed(Direction towards) const;

    bool operator==(const NPCDefinition&) const = default;
};

using NPCDefinitions = std::array<NPCDefinition, npc_definition_count>;

// Nothing when the file cannot be read. Saving is all or nothing.
std::optional<NPCDefinitions> load_npc_defs(const std::string& file);
bool save_npc_defs(const std::string& file, const NPCDefinitions& definitions);
void clear_npc_defs(NPCDefinitions& definitions);

// The fields by number, in the order above. Another number is logged, reads 0 and writes nothing.
constexpr int npc_field_count = 15;
constexpr int npc_picture_field = 0;
constexpr int npc_palette_field = 1;
int get_npc_def_field(const NPCDefinition& definition, int field);
void set_npc_def_field(NPCDefinition& definition, int field, int value);
int read_npc_int(const NPCDefinition& definition, int offset);
void write_npc_int(NPCDefinition& definition, int offset, int value);

// Editors store the fastest walking speed, 10, as 3.
constexpr int speed_from_stored(int stored) {
    return stored == 3 ? 10 : stored;
}

constexpr int stored_speed(int speed) {
    return speed == 10 ? 3 : speed;
}

constexpr int walk_frame_count = 4;

// As loaded, `id`, `direction` and `frame` are in range.
struct NPCInstance {
    int x = 0;  // in pixels
    int y = 0;
    int walk_x = 0;  // pixels still to walk; positive is up or left
    int walk_y = 0;
    int id = 0;  // the definition + 1, negated while hidden; 0 for no NPC
    Direction direction = Direction::Up;
    int frame = 0;
    std::array<int, 3> extra{};  // for scripts

    bool exists() const { return id != 0; }
    bool is_visible() const { return id > 0; }
    bool is_walking() const { return walk_x != 0 || walk_y != 0; }

    // Of one that exists.
    int definition() const { return (id < 0 ? -id : id) - 1; }
    void set_visible(bool visible) { id = (definition() + 1) * (visible ? 1 : -1); }

    // For one that came from a file: brings `id`, `direction` and `frame` into range.
    void mend();

    bool operator==(const NPCInstance&) const = default;
};

using NPCInstances = std::array<NPCInstance, npc_instance_count>;

// Nothing when the file cannot be read. Saving is all or nothing.
std::optional<NPCInstances> load_npc_instances(const std::string& file);
bool save_npc_instances(const std::string& file, const NPCInstances& instances);

// The first `count`, or all for -1.
void clear_npc_instances(std::span<NPCInstance> instances, int count = -1);

}  // namespace mirabolt
