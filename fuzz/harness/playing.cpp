/*
 * Runs the player from start to end on the scripted back end, striking random keys after each
 * frame until the given number of frames has passed and the window is asked to close. What must
 * hold during play is checked in the frame hook. Leaks and stray files are looked for only after
 * the player has returned, when nothing may be in use any more.
 */
#include "harness/playing.h"

#include "engine/base/debug_log.h"
#include "engine/base/file.h"
#include "engine/graphics/pages.h"
#include "gameloop/choose_game.h"
#include "gameloop/player.h"
#include "slices/slice_tree.h"
#include "support/random_keys.h"
#include "support/scripted_backend.h"

namespace mirabolt::fuzz {
namespace {

constexpr int frames_to_close = 3;

// More looks at the window than any one frame takes, unless a script never waits.
constexpr int looks_at_window = 8;

constexpr std::int64_t largest_temp_folder = 4 * largest_whole_file;

}  // namespace

void play(const Scratch& scratch, const std::string& game, const Step& step, int frames) {
    require(find_game_among(std::array{game}).has_value(), "the keys would be let loose in the file browser");

    // Byte 4 is part of the seed and also picks the style, so the same step replays the same keys.
    RandomKeys keys(dword_at(step, 4), static_cast<RandomKeys::Style>(step[4] % RandomKeys::style_count));
    backend.patience = looks_at_window;
    backend.on_frame_end = [&] {
        // With 100 frames, the window is asked to close in frame 100; frames 101 to 103 may still
        // come, and frame 104 is a finding.
        require(backend.frames <= frames + frames_to_close, "closing the window did not end the program");
        keys.play_frame();
        if (backend.frames != frames) return;
        require(scratch.size_of_folder("temp") <= largest_temp_folder, "the temporary folder is huge");
        backend.close_requested = true;
    };
    run_player({scratch.path("run/mirabolt"), game});
    backend.reset();

    // A missing log counts as an empty one.
    const Bytes log = read_file(debug_log_name).value_or(Bytes());
    require(as_text(log).find("warning: leaked") == std::string_view::npos, "a sprite was not given back");
    require(temp_pages_in_use() == 0, "a page was not given back");
    require(slices_in_use() == 0, "a slice outlived the game");
    scratch.require_no_files_but(
        {"games/quest/*", "games/quest", "games/quest.sav", "games/quest????.bmp", "run/joyset.ini"});
}

}  // namespace mirabolt::fuzz
