/*
 * Runs the routine and the test in strict alternation on two threads. `turn_` names the side that
 * may run; a side hands the turn over, then blocks until it comes back. The routine does so in the
 * back end's frame-end hook, so one round trip plays one frame.
 */
#include "support/playthrough.h"

#include <utility>

#include "support/scripted_backend.h"

namespace mirabolt {
namespace {

struct Abandoned {};

}  // namespace

Playthrough::Playthrough(std::function<void()> routine) {
    backend.on_frame_end = [this] {
        if (!abandoned_) {
            give_turn(Turn::Test);
            await_turn(Turn::Routine);
        }
        // Looked at again after the wait, because the destructor may have set the flag while the
        // routine was waiting for its turn.
        if (abandoned_) throw Abandoned();
    };
    // Set before the thread starts: with the initial Test turn, the constructor would not wait for
    // the first frame.
    turn_ = Turn::Routine;
    thread_ = std::thread([this, routine = std::move(routine)] { run(routine); });
    await_turn(Turn::Test);
}

Playthrough::~Playthrough() {
    abandoned_ = true;
    give_turn(Turn::Routine);
    thread_.join();
    backend.on_frame_end = nullptr;
}

void Playthrough::run(const std::function<void()>& routine) {
    try {
        routine();
    } catch (const ProgramExit& exit) {
        exit_ = exit;
    } catch (...) {
        failure_ = std::current_exception();
    }
    // Being abandoned lands in `failure_` too, but by then nobody waits to have it rethrown.
    finished_ = !failure_;
    give_turn(Turn::Test);
}

void Playthrough::give_turn(Turn turn) {
    const std::scoped_lock lock(mutex_);
    turn_ = turn;
    turn_changed_.notify_all();
}

void Playthrough::await_turn(Turn turn) {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

void Playthrough::wait(int frames) {
    for (int frame = 0; frame < frames && !finished_ && !failure_; ++frame) {
        give_turn(Turn::Routine);
        await_turn(Turn::Test);
    }
    if (failure_) std::rethrow_exception(failure_);
}

bool Playthrough::wait_until(const std::function<bool()>& condition, int most_frames) {
    for (int frame = 0; frame < most_frames && !finished_ && !condition(); ++frame) wait();
    return condition();
}

bool Playthrough::wait_until_finished(int most_frames) {
    return wait_until([this] { return finished_; }, most_frames);
}

void Playthrough::hold(Key key, int frames) {
    backend.press(key);
    wait(frames);
    backend.release(key);
    backend.poll();
}

void Playthrough::press(Key key, int times) {
    for (int i = 0; i < times; ++i) hold(key, 1);
}

void Playthrough::press(std::initializer_list<Key> keys) {
    for (const Key key : keys) press(key);
}

void Playthrough::press_with(Key modifier, Key key) {
    backend.press(modifier);
    press(key);
    backend.release(modifier);
    backend.poll();
}

}  // namespace mirabolt
