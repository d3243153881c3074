/*
 * Drives the keyboard, mouse and frame timing code through a test backend whose keys, pointer and
 * clock are set by hand. A poll samples the devices, latch_keys turns the samples into one frame's
 * state, and key_state reads it. Calls that block run inside a Playthrough, so the test can feed
 * them input and see whether they have ended.
 */
#include <vector>

#include "engine/backend/clock.h"
#include "engine/graphics/display.h"
#include "engine/input/frame_timer.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointing.h"
#include "support/engine_test.h"

namespace mirabolt {
namespace {

using Input = EngineTest;
using Bits = std::vector<int>;

Bits next_frames(Key key, int count) {
    Bits bits;
    for (int i = 0; i < count; ++i) {
        backend.poll();
        latch_keys();
        // Bit 1 means held, 2 a stroke or repeat, and 4 a new press, so a fresh key reads 7 and a
        // repeat 3.
        bits.push_back(key_state(key).bits);
    }
    return bits;
}

TEST_F(Input, AHeldKeyRepeatsFromItsEighthFrame) {
    backend.press(Key::A);
    EXPECT_EQ(next_frames(Key::A, 10), (Bits{7, 1, 1, 1, 1, 1, 1, 3, 3, 3}));
    clear_key(Key::A);
    EXPECT_EQ(key_state(Key::A).bits, 0);
    set_key_repeat(3, 2);
    // Clearing restarts the count without making a new press, so no 7 appears. The repeat comes on
    // the third frame, then on each second one.
    EXPECT_EQ(next_frames(Key::A, 6), (Bits{1, 1, 3, 1, 3, 1}));
}

// The input thread rests while nothing changes, so it may never look at the key between the two.
TEST_F(Input, AKeyClearedAfterItWasLetGoIsPressedAgainByItsNextStroke) {
    backend.press(Key::F10);
    next_frames(Key::F10, 1);
    backend.release(Key::F10);
    backend.poll();
    clear_key(Key::F10);
    backend.press(Key::F10);
    EXPECT_EQ(next_frames(Key::F10, 1), Bits{7});
}

TEST_F(Input, ATapBetweenTwoFramesIsSeenOnce) {
    backend.press(Key::A);
    backend.poll();
    backend.release(Key::A);
    EXPECT_EQ(next_frames(Key::A, 2), (Bits{6, 0}));
}

TEST_F(Input, TheArrowAskedFirstDecidesTheRepeatOfAll) {
    backend.press(Key::Right);
    next_frames(Key::Right, 8);
    backend.press(Key::Down);
    next_frames(Key::Right, 2);
    // Right was asked first and is repeating, so Down reads 3 in its second frame instead of
    // waiting for its eighth. Asked first itself, Down has no repeat due, and Right follows it.
    EXPECT_EQ(key_state(Key::Down).bits, 3);
    EXPECT_EQ(key_state(Key::Up).bits, 0);
    EXPECT_EQ(next_frames(Key::Down, 1), Bits{1});
    EXPECT_EQ(key_state(Key::Right).bits, 1);
}

TEST_F(Input, EscWithBothPageKeysIsTheQuitRequest) {
    backend.press(Key::Esc);
    backend.press(Key::PageUp);
    EXPECT_EQ(next_frames(Key::Quit, 1), Bits{0});
    backend.release(Key::Esc);
    backend.poll();
    backend.press(Key::Esc);
    backend.press(Key::PageDown);
    EXPECT_EQ(next_frames(Key::Quit, 2), (Bits{1, 1}));
    EXPECT_THROW(dowait(), ProgramExit);
}

TEST_F(Input, ClosingTheWindowEndsEveryWait) {
    const std::function<void()> waits[] = {[] { wait_for_scancode(); }, [] { wait_for_any_input(); }};
    for (const auto& wait : waits) {
        clear_key(Key::Quit);
        Playthrough play(wait);
        backend.close_requested = true;
        play.wait();
        ASSERT_TRUE(play.exit());
        EXPECT_EQ(play.exit()->exit_code, 0);
    }
}

TEST_F(Input, WaitsEndOnTheRightInput) {
    Key key = Key::None;
    int input = 0;
    Playthrough play([&] {
        key = wait_for_scancode();
        input = wait_for_any_input();
    });
    play.press({Key::LeftShift, Key::Q});
    EXPECT_EQ(key, Key::Q);
    backend.joysticks[0] = JoystickReading{.buttons = 2};
    play.wait(2);
    EXPECT_FALSE(play.finished());
    play.wait();
    EXPECT_EQ(input, 129);
}

TEST_F(Input, ThePageViewerPaintsAHiddenPage) {
    Playthrough play([] { wait_for_scancode(); });
    play.press_with(Key::ScrollLock, Key::Digit3);
    // Keys used by the viewer do not count as the awaited key, so the wait goes on.
    play.press(Key::W);
    EXPECT_EQ(page_pixels(Page::Backdrop).back(), 15);
    EXPECT_FALSE(play.finished());
}

TEST_F(Input, AClickBetweenFramesIsKeptAndThePointerClamped) {
    mouse_set_rect(10, 100, 20, 50);
    backend.mouse = {.x = 300, .y = 5, .buttons = 2};
    backend.poll();
    backend.mouse.buttons = 0;
    MouseState mouse;
    EXPECT_EQ(mouse_read(mouse), 2);
    EXPECT_EQ((Bits{mouse.x, mouse.y, mouse.buttons}), (Bits{100, 20, 2}));
    EXPECT_EQ(mouse_read(mouse), 0);
}

TEST_F(Input, FramesKeepTheirScheduleButGiveUpAfterAStall) {
    const auto frame = [](int work_ms) {
        setwait(55);
        backend.now_ms += work_ms;
        dowait();
    };
    // Every tenth frame overruns by 15 ms and the next waits less, so the average stays 55.
    for (int i = 0; i < 1000; ++i) frame(i % 10 == 0 ? 70 : 5);
    EXPECT_EQ(backend.now_ms, 55000);
    frame(1000);
    frame(0);
    // The old schedule, due at 55,110, would need no wait after the stall; the extra 17 ms show
    // that it was given up.
    EXPECT_EQ(backend.now_ms, 56017);

    dowait();
    EXPECT_TRUE(logged("dowait called without setwait"));
}

}  // namespace
}  // namespace mirabolt
