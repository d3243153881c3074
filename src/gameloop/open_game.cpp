#include "gameloop/open_game.h"

#include "engine/audio/audio.h"
#include "engine/backend/clock.h"
#include "engine/base/date_time.h"
#include "engine/base/debug_log.h"
#include "engine/base/ending.h"
#include "engine/base/file_system.h"
#include "engine/base/lump_archive.h"
#include "engine/base/paths.h"
#include "engine/base/records.h"
#include "engine/base/run_folders.h"
#include "engine/base/stacks.h"
#include "engine/base/text.h"
#include "engine/graphics/sprites.h"
#include "engine/graphics/text_drawing.h"
#include "engine/input/frame_timer.h"
#include "engine/video.h"
#include "gamedata/backdrops.h"
#include "gamedata/boxes.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/lumps.h"
#include "gamedata/names.h"
#include "gamedata/palettes.h"
#include "gamedata/upgrade.h"
#include "gamedata/widgets.h"
#include "gameloop/version.h"
#include "gameloop/version_warning.h"
#include "gameloop/working_folders.h"
#include "script/instances.h"
#include "slices/slice_tree.h"
#include "world/controls.h"
#include "world/current_map.h"
#include "world/encounters.h"
#include "world/game_reset.h"
#include "world/joystick.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/tags.h"

namespace mirabolt {
namespace {

FontData built_in_font() {
    FontData font{};
    copy_default_font(font);
    return font;
}

// The prefix goes into paths, and must not lead out of the folder.
bool is_lump_prefix(std::string_view text) {
    using namespace std::string_view_literals;
    constexpr std::size_t longest = 8;
    return !text.empty() && text.size() <= longest && text.find_first_of("/\\:\0"sv) == text.npos &&
           text.find("..") == text.npos;
}

std::string lump_prefix() {
    const std::string stated = File(lump_path(prefix_lump), File::Mode::Read).read_line().value_or("");
    return to_lower(is_lump_prefix(stated) ? stated : strip_extension(path_filename(game_source_path)));
}

// False when a packed game is damaged: the lumps before the damage are there, and the game may still play.
bool take_lumps_from(const std::string& path) {
    game_source_path = path;
    game_is_folder = dir_exists(path);
    bool whole = true;
    if (game_is_folder) {
        working_folder = path;
    } else {
        whole = unlump_all(path, working_folder);
    }
    forget_lump_names();
    forget_global_texts();
    forget_script_names();
    return whole;
}

// Each game gets a log of its own.
void restart_debug_log() {
    close_debug_log();
    archive_debug_log();
    debug_note(version_line());
    const DateTime now = local_time();
    debug_note(fmt::format("Playing game {} ({}) {} {}", path_filename(game_source_path), game_title(" "),
                           date_text(now), time_text(now)));
}

void unpack_scripts() {
    const std::string package = game_lump_path("vxp");
    if (file_exists(package)) unlump_all(package, temp_folder);
}

}  // namespace

void reset_for_next_game() {
    prepare_working_folder();
    probe_joysticks();
    visible_page = Page::First;
    drawing_page = Page::Second;
    tick_ms = default_tick_ms;
    current_song.reset();
    // An old game's general data are short, and its upgrade would save the last game's words as the rest.
    gen = {};
    use_builtin_palette();
    set_window_title("M.I.R.ABO.L.T");
    set_fonts(built_in_font());
    default_controls();
}

void open_game(const std::string& path) {
    const bool whole = take_lumps_from(path);
    restart_debug_log();
    if (!whole) show_fatal_error(path_filename(path) + " is damaged: some of it is lost");
    set_game_base_path();

    FontData font = built_in_font();
    load_array_dump(game_lump_path("fnt"), font, "font missing from " + game_base_path);
    // Without its general data a game would be taken for the oldest format, and ruined by the upgrade.
    if (load_general_data()) rpgfix(font);
    unpack_scripts();

    fade_out_screen();
    fade_in_pending = 1;
    check_format_version(gen[Gen::FormatVersion]);
    set_fonts(font);
    formation_set_steps = load_formation_set_steps();

    clear_interpreter();
    word_stack_free();
    word_stack_init();
    CreateGameSliceTree();
}

void set_game_base_path() {
    game_base_path = path_join(working_folder, lump_prefix());
    set_window_title(game_title(game_source_path));
    free_box_borders();
}

void release_game() {
    clear_game_state();
    clear_tag_caches();
    unload_current_map();
    clear_interpreter();
    // Last, since they report whatever is still held as a leak.
    sprcache_clear();
    palcache_clear();
    sfx_reset_all();
}

void close_game() {
    release_game();
    fade_out_screen();
    stop_song();
    clean_working_folders();
    clear_lasting_pages();
}

}  // namespace mirabolt
