#include "gameloop/player.h"

#include <cstdlib>
#include <filesystem>

#include "browser/browser.h"
#include "engine/audio/audio.h"
#include "engine/backend/clock.h"
#include "engine/base/debug_log.h"
#include "engine/base/ending.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/base/run_folders.h"
#include "engine/graphics/display.h"
#include "engine/graphics/sprites.h"
#include "engine/graphics/text_drawing.h"
#include "engine/video.h"
#include "gamedata/boxes.h"
#include "gamedata/palettes.h"
#include "gamedata/widgets.h"
#include "gameloop/choose_game.h"
#include "gameloop/command_line.h"
#include "gameloop/open_game.h"
#include "gameloop/play.h"
#include "gameloop/version.h"
#include "gameloop/working_folders.h"
#include "script/instances.h"
#include "slices/slice_tree.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

class RunLog {
public:
    RunLog() {
        archive_debug_log();
        debug_note(version_line());
    }
    ~RunLog() { close_debug_log(); }
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
};

bool engine_running = false;

// Xlib ends the program with exit() when the window is destroyed under it. Even then nothing is left behind.
void clean_up_at_exit() {
    if (!engine_running) return;
    remove_working_folders();
    close_debug_log();
}

// The window, the sound device and the temporary folder, all given back however the run ends.
class RunningEngine {
public:
    RunningEngine() {
        // First, because from here on a signal is a request to end and leaves no folder behind.
        if (!video_init()) exit_program(false, EXIT_FAILURE);
        temp_folder = choose_temp_folder(local_time());
        engine_running = true;
        [[maybe_unused]] static const bool cleaned_at_exit = std::atexit(clean_up_at_exit) == 0;
        music_setup();
        music_volume = music_get_volume();
        engine_caches_create();
        SliceModuleInit();
        browse_folder.clear();
    }

    ~RunningEngine() {
        release_game();
        intstack_destroy(eval_stack);
        engine_caches_destroy();
        music_shutdown();
        remove_working_folders();
        video_shutdown();
        engine_running = false;
    }

    RunningEngine(const RunningEngine&) = delete;
    RunningEngine& operator=(const RunningEngine&) = delete;
};

// A program that was found through PATH is not told where.
std::string folder_of_program(const std::string& program) {
    if (program.starts_with('/')) return path_directory(program);
    if (program.find('/') != std::string::npos) return path_directory(path_join(current_folder(), program));
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
}

void play(const std::string& game) {
    constexpr std::string_view notice = "Loading...";
    print_text_outlined(notice, centered_text_x(notice, 160), 6, ui_colors[Ui::Text], visible_page);
    show_page(visible_page);
    open_game(game);
    play_game();
}

void play_named_game(const std::string& game) {
    reset_for_next_game();
    set_display_palette(master_palette);
    play(game);
}

// Esc in the browser is the way out.
[[noreturn]] void play_browsed_games() {
    while (true) {
        reset_for_next_game();
        std::string start_folder;  // empty: wherever the browser was last
        const std::string game = browse_files(BrowseKind::Games, start_folder, "*.rpg", temp_folder, 1);
        if (game.empty()) exit_program(false);
        edgeboxstyle(4, 3, 312, 14, 0, visible_page);
        play(game);
        close_game();
    }
}

[[noreturn]] void play_games(const CommandLine& command_line, const std::string& program_path) {
    std::optional<std::string> game = find_game_among(command_line.positional_args);
    if (!game) game = find_game_beside_program(program_path);
    if (!game) play_browsed_games();
    play_named_game(*game);
    exit_program(true);
}

int run(const std::string& program, std::span<const std::string> words) {
    seed_random(clock_seed());
    program_folder = folder_of_program(program);
    const CommandLine command_line = parse_command_line(words);
    if (!command_line.console_text.empty()) show_console_text(command_line.console_text);

    const RunningEngine engine;
    try {
        play_games(command_line, strip_extension(path_filename(program)));
    } catch (const ProgramExit& exit) {
        if (exit.fade) fade_out_screen();
        return exit.exit_code;
    }
}

}  // namespace

int run_player(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return EXIT_FAILURE;
    const RunLog log;
    try {
        return run(arguments.front(), std::span(arguments).subspan(1));
    } catch (const ProgramExit& exit) {
        return exit.exit_code;  // before there was a window to fade
    }
}

}  // namespace mirabolt
