// Plays a blocking routine (a screen, a battle, the whole program) one frame at a time:
//
//     Playthrough play([] { item_menu(); });
//     play.press({Key::Down, Key::Enter});
//     EXPECT_EQ(inventory[0].count, 2);
//     play.press(Key::Esc);
//     EXPECT_TRUE(play.finished());
//
// The routine runs on a thread of its own, but never while the test does, so between frames the test may
// read and change any state. If the routine has not ended by the destructor, it is unwound.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/backend/keys.h"
#include "engine/base/ending.h"

namespace mirabolt {

class Playthrough {
public:
    // Runs to the end of the first frame.
    explicit Playthrough(std::function<void()> routine);
    ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    void wait(int frames = 1);

    // Whether the condition came true before the routine ended or the frames ran out.
    [[nodiscard]] bool wait_until(const std::function<bool()>& condition, int most_frames = 2000);
    [[nodiscard]] bool wait_until_finished(int most_frames = 2000);

    // Each press takes one frame.
    void press(Key key, int times = 1);
    void press(std::initializer_list<Key> keys);
    void hold(Key key, int frames);
    void press_with(Key modifier, Key key);

    bool finished() const { return finished_; }

    // Set when the routine ended through `exit_program`.
    const std::optional<ProgramExit>& exit() const { return exit_; }

private:
    enum class Turn { Test, Routine };

    void run(const std::function<void()>& routine);
    void give_turn(Turn turn);
    void await_turn(Turn turn);

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Turn turn_ = Turn::Test;
    bool finished_ = false;
    bool abandoned_ = false;
    std::optional<ProgramExit> exit_;
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace mirabolt
