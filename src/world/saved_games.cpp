/*
 * Moves the game in play to and from fixed-size slots of one file, by way of a SavedGame record.
 * Saving captures the global state into the record, turns it into words and writes them over the
 * slot. Loading checks the slot's version word, then copies the record back over the same globals.
 * Walkers and NPCs are stored relative to the save offset of their map, so both directions need
 * the map number before they can place anyone. Writes go through a replacement of the whole file,
 * which is committed only after every earlier step has succeeded.
 */
#include "world/saved_games.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/ending.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "gamedata/lumps.h"
#include "gamedata/maps.h"
#include "world/camera.h"
#include "world/current_map.h"
#include "world/game_reset.h"
#include "world/hero_movement.h"
#include "world/npcs.h"
#include "world/save_layout.h"
#include "world/vehicles.h"

namespace mirabolt {
namespace {

// A word takes two bytes, so a slot takes 60000 and slot 2 starts at byte 120000.
constexpr int save_slot_bytes = 2 * save_slot_words;

// The general data of a game that was saved in the previous version counts as this old.
constexpr int format_of_previous_saves = 3;

// The file.

std::int64_t start_of_slot(int slot) {
    return std::int64_t{slot} * save_slot_bytes;
}

// What the file lacks is 0.
Words read_slot(int slot, int word_count = save_slot_words) {
    return words_from_bytes(read_file_range(save_file_path(), start_of_slot(slot), 2 * word_count));
}

// Reads just the first word. A slot past the end of the file gives 0, which counts as neither used
// nor loadable.
int slot_version(int slot) {
    return read_slot(slot, 1)[0];
}

// A file that is there but cannot be read must not be replaced by one without its slots.
bool copy_save_file_to(File& draft) {
    // Without an old file the draft stays empty, and the first save can go ahead.
    if (!file_exists(save_file_path())) return true;
    File old(save_file_path(), File::Mode::Read);
    return old && draft.write_from(old, old.size());
}

// The old contents must go in before the seek, or the other slots would be lost. The chain stops
// at the first step that fails, and so never reaches the commit.
bool patch_save_file(std::int64_t offset, ByteView bytes) {
    FileReplacement replacement(save_file_path());
    File& draft = replacement.file();
    return copy_save_file_to(draft) && draft.seek(offset) && draft.write(bytes) && replacement.commit();
}

// Replaces the first words of the slot, and tells the player when it could not `what`.
bool write_slot(int slot, WordView words, std::string_view what) {
    if (patch_save_file(start_of_slot(slot), bytes_from_words(words))) return true;
    show_fatal_error(fmt::format("Could not {}: {} cannot be written", what, save_file_path()));
    return false;
}

// Between the game in play and the record.

// From the game's own record of the map: `gmap` may be another map's, or changed by a script.
MapPoint save_offset_of(int map) {
    const MapGeneralData general = load_map_general_record(map);
    return {general[Gmap::SaveOffsetX], general[Gmap::SaveOffsetY]};
}

// The NPCs stand at pixels too, yet the format shifts them by the bare number of tiles.
NPCInstances npc_instances_to_save(NPCInstances npcs, MapPoint offset) {
    for (NPCInstance& npc : npcs) {
        // Saturates, because the position and the offset can be too far apart for a plain
        // difference.
        npc.x = saturating_sub(npc.x, offset.x);
        npc.y = saturating_sub(npc.y, offset.y);
    }
    return npcs;
}

// Undoes npc_instances_to_save. The mending comes after the shift, so that it sees the positions
// as they will be on the map.
NPCInstances npc_instances_from_save(NPCInstances npcs, MapPoint offset) {
    for (NPCInstance& npc : npcs) {
        npc.x += offset.x;
        npc.y += offset.y;
        npc.mend();
    }
    return npcs;
}

// The record keeps its default version, so whatever is stored here is marked as current. The map
// is taken first because the save offset is looked up by it.
SavedGame capture_game() {
    SavedGame game;
    game.map = current_map.map;
    game.battle_countdown = current_map.battle_countdown;
    game.camera_x = camera_x;
    game.camera_y = camera_y;

    const MapPoint offset = save_offset_of(game.map);
    // Walkers are shifted by the corner of the offset tile, while the NPCs below take the offset
    // itself.
    const MapPoint origin = corner_of(offset);
    for (int hero = 0; hero < walking_hero_count; ++hero) {
        const int entry = trail_entry_of(hero);
        game.walkers[hero] = {saturating_sub(trail_x[entry], origin.x),
                              saturating_sub(trail_y[entry], origin.y), trail_dir[entry]};
    }
    game.npcs = npc_instances_to_save(npcl, offset);
    game.veh = veh;

    // The record's size sets the count: no more of the general data is taken than a slot keeps.
    std::copy_n(gen.begin(), game.gen.size(), game.gen.begin());
    game.gold = gold;
    game.tags = tags;
    game.heroes = heroes;
    game.inventory = inventory;
    game.shop_stock = shop_stock;
    game.globals = globals;
    return game;
}

// The offset is looked up afresh instead of being read from the slot. If the map's save offset has
// changed since the save, the positions move with it.
void restore_places(const SavedGame& game) {
    current_map.map = game.map;
    current_map.battle_countdown = game.battle_countdown;
    camera_x = game.camera_x;
    camera_y = game.camera_y;

    const MapPoint offset = save_offset_of(game.map);
    const MapPoint origin = corner_of(offset);
    for (int hero = 0; hero < walking_hero_count; ++hero) {
        const SavedPlace& place = game.walkers[hero];
        set_trail_position(trail_entry_of(hero), {place.x + origin.x, place.y + origin.y});
        trail_dir[trail_entry_of(hero)] = turned(place.direction, 0);
    }
    npcl = npc_instances_from_save(game.npcs, offset);
    resume_ride(game.veh);
}

// Only what play changes comes from the save: the rest follows the game, which may have been revised since.
void restore_general_data(const SavedGame& game) {
    // Both ends are included, hence the + 1. Whatever lies between the two in the enum is copied
    // along.
    const auto restore = [&](Gen first, Gen last) {
        std::copy(&game.gen[first], &game.gen[last] + 1, &gen[first]);
    };
    restore(Gen::SuspendBits, Gen::PlaySeconds);
    restore(Gen::JoystickInUse, Gen::LastStatCap);
    gen[Gen::TextBoxBackdrop] = game.gen[Gen::TextBoxBackdrop];
    // With the option on, both scripts stay as reload_general_data left them.
    if (!has_option(GameOption::ReloadKeepsScripts)) {
        gen[Gen::GameOverScript] = game.gen[Gen::GameOverScript];
        gen[Gen::LoadGameScript] = game.gen[Gen::LoadGameScript];
    }
    if (game.version == previous_save_version) gen[Gen::FormatVersion] = format_of_previous_saves;
}

// What an older save lacks of its heroes comes from their definitions.
SavedGame read_saved_game(int slot) {
    SavedGame game = saved_game_from_words(read_slot(slot));
    if (game.has_hero_looks && game.has_hero_bits) return game;

    for (PartySlot& hero : game.heroes) {
        // An empty slot names no hero whose definition could be loaded.
        if (!hero.occupied()) continue;
        const HeroDef definition = load_hero_def(*hero.id);
        if (!game.has_hero_looks) hero.take_looks_from(definition);
        if (!game.has_hero_bits) hero.take_bits_from(definition);
    }
    return game;
}

// The name is cut before the \xFF characters are dropped, so one that contains them can end up
// shorter than the limit.
SavePreview::Hero preview_of(const PartySlot& hero) {
    std::string name = hero.name.substr(0, longest_hero_name);
    std::erase(name, '\xFF');
    return {name, hero.stats.level, hero.stats.battle_picture, hero.stats.battle_palette};
}

}  // namespace

std::string save_file_path() {
    return strip_extension(game_source_path) + ".sav";
}

bool store_saved_game(int slot) {
    return write_slot(slot, saved_game_words(capture_game()), "save the game");
}

bool load_saved_game(int slot) {
    // This must precede restore_general_data, which overwrites only parts of the general data: a
    // later reload would undo them.
    reload_general_data();
    if (!save_slot_loadable(slot)) return false;

    const SavedGame game = read_saved_game(slot);
    restore_places(game);
    restore_general_data(game);
    gold = game.gold;
    tags = game.tags;
    heroes = game.heroes;
    inventory = game.inventory;
    shop_stock = game.shop_stock;
    globals = game.globals;
    // Has to wait until the loaded inventory is in place.
    refresh_inventory_captions();
    return true;
}

bool save_slot_used(int slot) {
    return slot_version(slot) == current_save_version;
}

// Versions 2 and 3 pass. The 0 of an erased slot fails, and so does a version above the current
// one.
bool save_slot_loadable(int slot) {
    return in_range(slot_version(slot), previous_save_version, current_save_version);
}

int count_used_save_slots() {
    int count = 0;
    for (int slot = 0; slot < menu_save_slot_count; ++slot) count += save_slot_used(slot) ? 1 : 0;
    return count;
}

bool erase_save_slot(int slot) {
    // A file that ends at or before the slot's start has nothing to erase and is left as it is.
    if (file_length(save_file_path()) <= start_of_slot(slot)) return true;
    // Only the version word is overwritten; the rest of the slot keeps its contents.
    return write_slot(slot, std::array{0}, "erase the saved game");
}

// The slot is read whole and written back whole, so its other parts survive. Its version word
// stays too: exporting to an unused slot does not make it loadable.
bool export_saved_globals(int slot, int first, int last) {
    Words words = read_slot(slot);
    for (int global = first; global <= last; ++global) put_saved_global(words, global, globals[global]);
    return write_slot(slot, words, "export the globals");
}

// The version is not checked, so this also works on a slot that holds nothing but exported
// globals.
void import_saved_globals(int slot, int first, int last) {
    const Words words = read_slot(slot);
    for (int global = first; global <= last; ++global) globals[global] = saved_global(words, global);
}

std::optional<SavePreview> read_save_preview(int slot) {
    if (!save_slot_used(slot)) return std::nullopt;

    const SavedGame game = read_saved_game(slot);
    SavePreview preview;
    preview.map = game.map;
    preview.days = game.gen[Gen::PlayDays];
    preview.hours = game.gen[Gen::PlayHours];
    preview.minutes = game.gen[Gen::PlayMinutes];
    // Only the active places are shown. An empty one stays without a value, so the heroes keep
    // their positions in the preview.
    for (int place = 0; place < active_slot_count; ++place) {
        if (game.heroes[place].occupied()) preview.heroes[place] = preview_of(game.heroes[place]);
    }
    return preview;
}

}  // namespace mirabolt
