// Random keys through the sample game, the debug keys among them. The sanitizers watch on the way.
// MIRABOLT_RANDOM_FRAMES in the environment makes the run longer.
#include "support/random_keys.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <malloc.h>

#include "engine/base/file_system.h"
#include "gameloop/player.h"
#include "sample/names.h"
#include "sample/sample_game.h"
#include "support/sandbox.h"
#include "support/scripted_backend.h"
#include "wiring.h"
#include "world/party.h"
#include "world/play_state.h"

// There when a sanitizer has taken the C library's place as the allocator.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace mirabolt {
namespace {

std::size_t heap_in_use() {
    if (__sanitizer_get_current_allocated_bytes != nullptr) return __sanitizer_get_current_allocated_bytes();
    return ::mallinfo2().uordblks;
}

class SampleUnderRandomKeys : public SandboxTest {
protected:
    static constexpr int stretch_count = 10;
    static constexpr int frames_in_one_style = 250;

    // Until the frames are used up or the keys have ended the program.
    void run_program() {
        backend.reset();
        backend.frame_limit = int_max;
        backend.on_frame_end = [this] { end_frame(); };
        run_player({path("program/mirabolt"), "sample.rpg"});
        ++runs_;
    }

    const char* const frames_asked_for_ = std::getenv("MIRABOLT_RANDOM_FRAMES");
    const int frames_ = frames_asked_for_ != nullptr ? std::stoi(frames_asked_for_) : 20000;
    int frame_ = 0;
    int runs_ = 0;

    // What leaks raises the floor; screens and battles only raise the peaks.
    std::vector<std::size_t> least_heap_ = std::vector<std::size_t>(stretch_count, SIZE_MAX);
    std::set<std::string> songs_heard_;

private:
    void end_frame() {
        if (frame_ == frames_) {
            backend.close_requested = true;
            return;
        }
        if (frame_ % frames_in_one_style == 0) {
            const int turn = frame_ / frames_in_one_style;
            keys_.emplace(turn, turn % 2 == 0 ? RandomKeys::Style::Eager : RandomKeys::Style::Reckless);
            // Chance alone would hardly ever row across to the grotto.
            if (turn % 8 == 7) pending_door = 0;
        }
        keys_->play_frame();

        if (std::ranges::any_of(heroes, &PartySlot::occupied)) {
            take_notes();
        } else {
            // On the title screen and the load menu, which would let go of everything by ending the program.
            for (const Key key : {Key::Esc, Key::Alt, Key::Left, Key::Right}) backend.release(key);
        }
        ++frame_;
    }

    void take_notes() {
        songs_heard_.insert(backend.songs.begin(), backend.songs.end());
        backend.songs.clear();
        backend.sounds.clear();
        std::size_t& least = least_heap_[std::int64_t{frame_} * stretch_count / frames_];
        least = std::min(least, heap_in_use());
    }

    std::optional<RandomKeys> keys_;
};

TEST_F(SampleUnderRandomKeys, MemoryStaysFlatAndNothingIsLeftBehind) {
    constexpr std::size_t slack = 256 << 10;  // one map may hold more than another

    wire_hooks();
    sample::make_game().write_archive("sample.rpg");
    while (frame_ < frames_) run_program();

    RecordProperty("runs", runs_);
    RecordProperty("least_heap", testing::PrintToString(least_heap_));
    RecordProperty("songs", testing::PrintToString(songs_heard_));
    EXPECT_LT(least_heap_.back(), least_heap_[1] + slack) << testing::PrintToString(least_heap_);
    const std::string battle_song = "song" + std::to_string(sample::song::battle) + ".mid";
    EXPECT_TRUE(songs_heard_.contains(battle_song)) << "the keys did not get far";
    EXPECT_FALSE(logged("leaked"));
    EXPECT_TRUE(list_folder("temp", "*", EntryKind::Folder).empty());
}

}  // namespace
}  // namespace mirabolt
