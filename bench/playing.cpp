// The whole player on the scripted back end, whose sleeps and fades take no time.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/run_folders.h"
#include "engine/input/input_thread.h"
#include "gameloop/player.h"
#include "page_copies.h"
#include "scenes.h"
#include "slices/slice_tree.h"
#include "support/scripted_backend.h"
#include "wiring.h"
#include "world/current_map.h"
#include "world/npcs.h"
#include "world/text_box.h"

namespace mirabolt {
namespace {

namespace fs = std::filesystem;

// A packed game in a folder of its own, which is the current one meanwhile and takes the log.
class PackedGame {
public:
    explicit PackedGame(const gamebuilder::Game& game) {
        fs::current_path(folder_);
        game.write_archive(path());
    }
    ~PackedGame() {
        fs::current_path(previous_folder_);
        fs::remove_all(folder_);
    }
    PackedGame(const PackedGame&) = delete;
    PackedGame& operator=(const PackedGame&) = delete;

    fs::path path() const { return folder_ / "bench.rpg"; }

    // Closes the window as soon as `after_frame` answers false.
    void play(const std::function<bool()>& after_frame) const {
        wire_hooks();
        backend.reset();
        backend.frame_limit = int_max;
        backend.on_frame_end = [&, playing = true]() mutable {
            playing = playing && after_frame();
            backend.close_requested = !playing;
        };
        run_player({folder_ / "mirabolt", path()});
        backend.reset();
        reset_keyboard();  // or the request to quit would end the next benchmark
    }

private:
    fs::path previous_folder_ = fs::current_path();
    fs::path folder_ = choose_temp_folder({});
};

// One iteration is one frame, once the scene has settled. `keep_going` runs after each, and says whether
// the scene is still the one meant.
void measure_frames(benchmark::State& state, const gamebuilder::Game& game,
                    const std::function<bool()>& keep_going) {
    constexpr int settling_frames = 200;
    double start = 0;
    PackedGame(game).play([&] {
        const bool as_meant = keep_going();
        if (backend.frames < settling_frames) return true;
        if (backend.frames == settling_frames) start = processor_seconds();
        if (!as_meant) state.SkipWithError("the scene is not the one meant");
        if (state.KeepRunning()) return true;
        report_page_copies(state, processor_seconds() - start);
        return false;
    });
}

void busy_tick(benchmark::State& state) {
    measure_frames(state, busy_game(static_cast<int>(state.range())), [] {
        return textbox_state.fully_shown && npcl[busy_npc_count - 1].is_visible() &&
               ScriptLayerSlice->child_count == busy_slice_count;
    });
}
// Few enough ticks that the crowd stays together on a large map.
BENCHMARK(busy_tick)->Arg(32)->Arg(1000)->Iterations(1000);

// Enter, struck over and over, has each hero attack the first enemy.
void battle_tick(benchmark::State& state) {
    constexpr int longest_lull = 150;  // frames
    int last_attack = -longest_lull;
    measure_frames(state, endless_battle_game(), [&] {
        backend.keys.flip(to_int(Key::Enter));
        if (!std::exchange(backend.sounds, {}).empty()) last_attack = backend.frames;
        return backend.frames - last_attack < longest_lull;
    });
}
BENCHMARK(battle_tick)->Iterations(5000);

double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// From the start of the program to its first frame, beside one copy of the file into the same temporary
// folder. Time on the wall, since unpacking uses several threads; the fastest of each counts.
void opening_a_large_game(benchmark::State& state) {
    const PackedGame game(large_game(static_cast<int>(state.range())));
    double opening = 1e9;
    double copying = 1e9;
    for ([[maybe_unused]] auto iteration : state) {
        double start = wall_seconds();
        fs::copy_file(game.path(), "copy");
        copying = std::min(copying, wall_seconds() - start);
        fs::remove("copy");

        start = wall_seconds();
        game.play([&] {
            opening = std::min(opening, wall_seconds() - start);
            if (!current_map.lastmap) state.SkipWithError("the game did not start");
            return false;
        });
        state.SetIterationTime(opening);
    }
    state.counters["megabytes"] = static_cast<double>(fs::file_size(game.path())) / 1e6;
    state.counters["file_copies"] = opening / copying;
}
BENCHMARK(opening_a_large_game)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirabolt
