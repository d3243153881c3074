/*
 * Converts the lumps of an opened game step by step to the current format, and reports each change
 * through the upgrade console. rpgfix first makes sure that there is general data and a writable
 * folder, then runs the steps in a fixed order until one fails. Steps look at what is already in
 * place, such as a lump or a stored record size, so work that is done is passed over and a
 * broken-off upgrade can go on at the next opening. Several of them also change `gen` in memory,
 * which is why it is saved at the end.
 */
#include "gamedata/upgrade.h"

#include <algorithm>
#include <vector>

#include "engine/base/debug_log.h"
#include "engine/base/file_system.h"
#include "engine/base/lump_archive.h"
#include "engine/base/paths.h"
#include "engine/base/run_folders.h"
#include "engine/base/text.h"
#include "gamedata/fix_bits.h"
#include "gamedata/format_versions.h"
#include "gamedata/lump_rewriting.h"
#include "gamedata/menu_records.h"
#include "gamedata/names.h"
#include "gamedata/palettes.h"
#include "gamedata/record_io.h"
#include "gamedata/upgrade_console.h"

namespace mirabolt {
namespace {

constexpr int old_song_count = 100;

bool working_folder_is_writable() {
    const std::string probe = path_join(working_folder, "writetest.tmp");
    // Deleted before the test as well as after it, so that it starts without a leftover and leaves
    // none in the game.
    delete_if_exists(probe);
    const bool writable = file_writable(probe);
    delete_if_exists(probe);
    return writable;
}

// Like the other steps, this gives true both when there is nothing to do and when the work
// succeeded; false means a failed write and stops the upgrade.
bool add_archinym() {
    const std::string path = lump_path("archinym.lmp");
    if (file_exists(path)) return true;
    rpgfix_log("generate default archinym.lmp");
    const std::string lines =
        path_filename(game_base_path) + "\r\nMIRABOLT wip 20090625 backend/sdl(previous)\r\n";
    return replace_file(path, as_bytes(lines));
}

// They come from the editor's template for new games, if that is at hand.
bool add_vehicles() {
    constexpr std::string_view template_lump = "mirabolt.veh";
    constexpr int last_template_vehicle = 2;

    const std::string path = game_lump_path("veh");
    if (file_exists(path)) return true;
    rpgfix_log("add vehicle data");
    const std::string template_game = locate_beside_program("mirabolt.new");
    // A missing template is no failure: the later steps still run, and since the lump stays
    // absent, the next upgrade tries again.
    if (template_game.empty()) return true;

    unlump_matching(template_game, template_lump, temp_folder);
    const std::string unpacked = path_join(temp_folder, template_lump);
    const std::optional<Bytes> vehicles = read_file(unpacked);
    // Deleted before the result is looked at, so that the temporary file goes in either case.
    delete_if_exists(unpacked);
    if (!vehicles) return true;
    if (!replace_file(path, *vehicles)) return false;
    // Set only after the lump is written, so that `gen` does not count vehicles that could not be
    // stored.
    gen[Gen::LastVehicle] = last_template_vehicle;
    return true;
}

// An entry stored past the end would turn the missing ones before it into zeros.
bool complete_record_sizes() {
    // The file has two bytes for each id.
    if (file_length(lump_path("binsize.bin")) >= 2 * binsize_id_count) return true;
    for (int number = 0; number < binsize_id_count; ++number) {
        const auto id = static_cast<BinsizeId>(number);
        // Writes back what is in force for each id, lowest first, so no gap can arise. This has to
        // come before records are grown, because that stores single entries anywhere in the file.
        if (!store_record_size(id, stored_record_size(id))) return false;
    }
    return true;
}

bool add_attack_extensions() {
    constexpr Range recycled_enemy_words{17, 52};

    const std::string path = sized_lump_path(BinsizeId::AttackExtension);
    if (file_exists(path)) return true;
    rpgfix_log("Init extended attack data...");
    rpgfix_log("Re-init recycled enemy data...");
    // The new lump comes last, since it is what says that the enemies were seen to.
    const Bytes blank(current_record_size(BinsizeId::AttackExtension) * record_count(Gen::LastAttack));
    // If the clearing fails, the lump is not written and the next upgrade clears again. Once the
    // lump exists the words are left alone, so enemy data stored there later survives.
    return clear_in_records(enemy_records(), recycled_enemy_words) &&
           replace_sized_lump(path, BinsizeId::AttackExtension, blank);
}

// Items are parted by commas and line ends; one in quotes may hold commas. Always `old_song_count` of them.
std::vector<std::string> read_old_song_names() {
    std::vector<std::string> names;
    File file(game_lump_path("sng"), File::Mode::Read);
    // The count is tested first, so no further line is read once there are enough names.
    for (std::optional<std::string> line; size_of(names) < old_song_count && (line = file.read_line());) {
        std::string_view rest = *line;
        for (bool more = true; more;) {
            rest = trim_blanks(rest);
            const bool quoted = rest.starts_with('"');
            // For a quoted item this is the closing quote, and the comma is searched for after it.
            // The line "Boss, final",Town gives the two names Boss, final and Town. If the closing
            // quote is missing, the rest of the line is the name.
            const std::size_t end = quoted ? rest.find('"', 1) : rest.find(',');
            names.emplace_back(quoted ? rest.substr(1, end - 1) : trim_blanks(rest.substr(0, end)));
            const std::size_t comma = rest.find(',', end);
            more = comma != std::string_view::npos;
            if (more) rest.remove_prefix(comma + 1);
        }
    }
    // Fills up with empty names, or cuts off the surplus that the last line brought.
    names.resize(old_song_count);
    return names;
}

bool add_song_names() {
    const std::string path = sized_lump_path(BinsizeId::SongData);
    if (file_exists(path)) return true;
    rpgfix_log("Upgrading Song Name format...");
    std::vector<std::string> names = read_old_song_names();
    // Finds the highest song in use, by its name or by a music file in either naming. If none
    // turns up, the last song in `gen` stays as it was.
    for (int song = old_song_count - 1; song >= 1; --song) {
        if (!names[song].empty() || file_exists(game_lump_path(int_text_plain(song))) ||
            file_exists(lump_path(fmt::format("song{}.mid", song)))) {
            gen[Gen::LastSong] = song;
            break;
        }
    }

    // Must follow the search above, since the count of records depends on the last song found.
    names.resize(record_count(Gen::LastSong));
    const int size = current_record_size(BinsizeId::SongData);
    Bytes bytes(size * names.size());
    for (int song = 0; song < size_of(names); ++song) {
        RecordIo(bytes, RecordIo::Mode::Save)
            .from_byte(size * song)
            .word_string(0, names[song], longest_audio_name);
    }
    // `gen` is saved first: once the lump exists this step is never repeated, and a last song not
    // yet on disk would be lost if the upgrade broke off.
    return save_general_data() && replace_sized_lump(path, BinsizeId::SongData, bytes);
}

bool add_master_palettes() {
    if (has_master_palettes_lump()) return true;
    rpgfix_log("Upgrading Master Palette format...");
    // A game with no palette at all gets its error when it loads one; it is not given ours for good.
    const std::optional<Palette> palette = read_master_palette(0);
    return !palette || create_master_palettes_lump(*palette);
}

bool grow_records(std::initializer_list<BinsizeId> lumps) {
    // Stops at the first lump that fails. Those already grown have their new size on record and
    // are passed over next time.
    return std::ranges::all_of(lumps, [](BinsizeId id) { return grow_record_size(sized_lump_path(id), id); });
}

bool add_main_menu() {
    if (file_exists(menu_files().items)) return true;
    rpgfix_log("Creating default menu file...");
    MenuDefinition menu;
    fill_default_menu(menu);
    return save_menu_def(menu, main_menu_record);
}

bool add_ui_colours() {
    gen[Gen::LastMasterPalette] = max_int(gen[Gen::LastMasterPalette], 0);
    // Uses the record size now in force, so the lump must have been grown before; a shorter record
    // could not take all the colours.
    const LumpRecords sets{sized_lump_path(BinsizeId::UiColors), record_size(BinsizeId::UiColors),
                           record_count(Gen::LastMasterPalette)};
    // Whole records only; a torn one at the end counts as missing and gets the defaults.
    const std::int64_t present = file_length(sets.path) / sets.size;
    if (present >= sets.count) return true;

    rpgfix_log("Adding default UI colors...");
    const Bytes colours = bytes_from_words(old_default_ui_colors().values);
    return edit_records(sets, [&](ByteSpan set, int palette) {
        // With 2 sets present and 5 needed, sets 2, 3 and 4 are filled and the first two keep
        // their colours.
        if (palette >= present) std::ranges::copy(colours, set.begin());
    });
}

// Each step counts on those before it.
bool run_steps(FontData& font) {
    using enum BinsizeId;
    // The table of record sizes is completed before anything grows, the menu lumps are grown
    // before the default menu is saved, and the UI colours before missing sets are added.
    return upgrade_format_version(font) && add_archinym() && add_vehicles() && complete_record_sizes() &&
           add_attack_extensions() && add_song_names() && add_master_palettes() &&
           grow_records({AttackExtension, ShopStuff, SongData, SfxData, Map, Menus, MenuItems}) &&
           add_main_menu() && grow_records({UiColors, TextBoxes}) && add_ui_colours() &&
           apply_missing_fixes();
}

}  // namespace

void rpgfix(FontData& font) {
    // Also clears `announced`, so that the first message for this game opens the console afresh.
    upgrade_console = {};
    // Without its general data any game would pass for one of version 0, and be ruined.
    if (file_length(game_lump_path("gen")) <= array_dump_header_size) {
        debug("rpgfix: no general data in {}", game_base_path);
        return;
    }
    if (!working_folder_is_writable()) {
        rpgfix_log(working_folder + " not writable");
        rpgfix_log("Making no attempt to upgrade");
        return;
    }

    const bool finished = run_steps(font);
    // The save stands first in the condition so that it runs even after a failed step; the steps
    // before it may have changed `gen`.
    if (!save_general_data() || !finished) {
        debug("rpgfix: a lump in {} could not be written; the upgrade is unfinished", working_folder);
    }
}

bool grow_record_size(const std::string& file, BinsizeId id) {
    const int stored = stored_record_size(id);
    const int current = current_record_size(id);
    if (stored >= current) return true;
    rpgfix_log(fmt::format("{} record size = {}", path_filename(file), current));

    File old(file, File::Mode::Read);
    // With no old records to convert, only the new size has to be recorded.
    if (stored == 0 || !old) return store_record_size(id, current);

    // Rounded, so a few stray bytes add no record: 130 bytes in records of 40 are 3 records, while
    // 150 bytes are 4, the last one incomplete.
    const std::int64_t count = round_int(static_cast<double>(old.size()) / stored);
    if (count * current > largest_whole_file) return false;
    Bytes bytes(count * current);
    // Reading goes on through the file by the old size while the target moves by the new one.
    // Growing from 40 to 60 bytes, record 1 comes from byte 40 and lands at byte 60, and its last
    // 20 bytes stay zero.
    for (int i = 0; i < count; ++i) old.read(ByteSpan(bytes).subspan(i * current, stored));
    return replace_sized_lump(file, id, bytes);
}

std::string locate_beside_program(std::string_view name) {
    for (const std::string& path : {std::string(name), path_join(program_folder, name)}) {
        if (file_exists(path)) return path;
    }
    return {};
}

}  // namespace mirabolt
