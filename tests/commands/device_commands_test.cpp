// Sound, the palette, and reading the keys, the joysticks and the mouse.

#include "command_test.h"
#include "engine/audio/audio.h"

namespace mirabolt {
namespace {

using DeviceCommandsTest = CommandTest;

TEST_F(DeviceCommandsTest, PlaysSongsAtAVolume) {
    game.songs[1] = {};
    start_game();
    expect_answers({
        {cmd("current song"), -1},
        {cmd("play song", 1)},
        {cmd("play song", 1)},
        {cmd("current song"), 1},
        {cmd("play song", 2)},
        {cmd("play song", -2)},
        {cmd("current song"), 1},
        {cmd("set music volume", 999)},
        {cmd("get music volume"), 255},
        {cmd("set music volume", 31)},
        {cmd("get music volume"), 17},
        {cmd("stop song")},
        {cmd("current song"), -1},
    });
    // Playing song 1 again while it plays does not start it over, so two accepted calls give one
    // start.
    EXPECT_EQ(backend.songs.size(), 1);
    // The volume is kept in coarser steps than scripts use: 31 is stored as 1, which reads back as
    // 17, so a script may not get back the number it set.
    EXPECT_EQ(music_get_volume(), 1);
    expect_log({"play song: invalid song 2", "play song: invalid song -2"});
}

TEST_F(DeviceCommandsTest, APlayingSoundStartsOverOnlyWhenAsked) {
    game.sounds[1] = {};
    start_game();
    expect_answers({
        {cmd("play sound", 2, 0, 0), 0},
        {cmd("play sound", 1, 1, 0), -1},
        {cmd("play sound", 1, 1, 0), -1},
        {cmd("play sound", 1, 1, 1), -1},
        {cmd("play sound", 0, 0, 0), -1},
    });
    // Four calls answered -1, but the second found sound 1 already playing and changed nothing.
    // The starts are sound 1, sound 1 again with 1 as its last argument, and sound 0.
    EXPECT_EQ(backend.sounds.size(), 3);
    tick();
    expect_answers({
        {cmd("sound is playing", 0), 0},
        {cmd("sound is playing", 1), -1},
        {cmd("stop sound", 2), 0},
        {cmd("stop sound", 1), -1},
        {cmd("sound is playing", 1), 0},
    });
}

TEST_F(DeviceCommandsTest, OnceASlotIsLoadedSoundsArePlayedBySlotButStoppedByNumber) {
    game.sounds[9] = {};
    start_game();
    // Slots run from 0 to 7 and appear with the first accepted load, so loading into 8 leaves
    // none. After that 1 is an empty slot, 2 plays sound 9, and a number past the slots counts on
    // from them: 8 - 8 = 0 plays sound 0.
    expect_answers({
        {cmd("load sound", 8, 9)},
        {cmd("sound slots"), 0},
        {cmd("load sound", 2, 9)},
        {cmd("sound slots"), 8},
        {cmd("play sound", 1, 1, 0), 0},
        {cmd("play sound", 2, 1, 0), -1},
        {cmd("play sound", 8, 1, 0), -1},
        {cmd("stop sound", 2), -1},
        {cmd("sound is playing", 2), -1},
        {cmd("pause sound", 9), -1},
        {cmd("free sound", 2)},
        {cmd("play sound", 2, 1, 0), 0},
    });
    ASSERT_EQ(backend.sounds.size(), 2);
    EXPECT_TRUE(backend.sounds[0].ends_with("9.wav") && backend.sounds[1].ends_with("0.wav"));
    EXPECT_TRUE(backend.channels[0].paused);
}

TEST_F(DeviceCommandsTest, EditsColoursOnBothScales) {
    game.master_palettes[0].colours[5] = 0x0A0E00;
    game.master_palettes[1].colours[5] = 0x123456;
    start_game();
    const auto entry = [](int colour) { return cmd("read palette entry", colour); };
    // A channel reads as a quarter of its byte, halves going to the even number: 10 gives 2 and 14
    // gives 4. Writing 10 stores 10 * 4 + 3 = 0x2B, and 99 is cut to 63, stored as 0xFF, which
    // reads back as 64. A tweak moves a byte by 4 per step and stops at 0. Grey is the mean: (47 +
    // 0 + 251) / 3 = 99 = 0x63.
    expect_answers({
        {cmd("read color", 5, 0), 2},
        {cmd("read color", 5, 1), 4},
        {cmd("read color", 5, 3), 0},
        {cmd("write color", 5, 0, 10)},
        {cmd("write color", 5, 1, 0)},
        {cmd("write color", 5, 2, 99)},
        {cmd("write color", 5, 3, 9)},
        {entry(5), 0x2B00FF},
        {cmd("read color", 5, 2), 64},
        {cmd("tweak palette", 1, int_min, -1, 5, 5)},
        {cmd("tweak palette", 9, 9, 9, 5, 4)},
        {entry(5), 0x2F00FB},
        {cmd("greyscale palette", -9, 5)},
        {entry(5), 0x636363},
        {entry(256), 0},

        {cmd("rgb", 999, 0, -1), -65536},
        {cmd("write palette entry", 5, 0x010203)},
        {entry(5), wrap32(0xFF010203)},
        {cmd("extract color", entry(5), 0), 1},
        {cmd("extract color", entry(5), 2), 3},
        {cmd("extract color", entry(5), -1), 0},

        {cmd("load palette", 1)},
        {cmd("load palette", 2)},
        {entry(5), 0x123456},
        {cmd("reset palette")},
        {entry(5), 0x0A0E00},
    });
}

TEST_F(DeviceCommandsTest, ColoursReachTheScreenByAnUpdateOrAFade) {
    start_game();
    const auto shown_after = [&](const Expr& command) {
        run({command});
        tick();
        return backend.palette[5].hex();
    };
    EXPECT_NE(shown_after(cmd("write palette entry", 5, 0x102030)), 0x102030);
    EXPECT_EQ(shown_after(cmd("update palette")), 0x102030);
    EXPECT_EQ(shown_after(cmd("fade screen out", 0, 10, int_max)), 0x002BFF);
    // The fade out changed what is shown, not the script's palette, so fading in finds 0x102030
    // again.
    EXPECT_EQ(shown_after(cmd("fade screen in")), 0x102030);
}

TEST_F(DeviceCommandsTest, ReadsKeys) {
    start_game();
    const int key = to_int(Key::J);
    backend.on_frame_end = nullptr;
    backend.press(Key::J);
    backend.poll();
    tick();
    expect_answers(
        {{cmd("keyval", key), 3}, {cmd("keyval", key + 1), 0}, {cmd("key is pressed", key + 1), 0}});
    // The key is still down but the press is no longer new: of 3, held (1) plus newly pressed (2),
    // 1 is left.
    tick();
    expect_answers({{cmd("keyval", key), 1}, {cmd("key is pressed", key), 1}, {cmd("keyval", 127), 0}});
    expect_log({"invalid scancode keyval(127)"});
}

TEST_F(DeviceCommandsTest, ReadsJoysticks) {
    start_game();
    backend.joysticks[0] = {.x = -55, .y = 49, .buttons = 0x8001};
    backend.joysticks[1] = {.x = 50, .y = -50};
    // Keys 128 to 143 are the buttons in bit order, then come left, right, up and down. A
    // direction counts from 50 on, so 49 is not enough. Button numbers are held to 1 to 16, which
    // takes int_min and 99 to the two pressed ones. An axis is scaled by its second argument: -55
    // * 10 / 100 = -5.5 gives -6.
    expect_answers({
        {cmd("key is pressed", 128, -1), 1},
        {cmd("key is pressed", 129, 0), 0},
        {cmd("key is pressed", 143, 0), 1},
        {cmd("key is pressed", 144, 0), 1},
        {cmd("key is pressed", 145, 1), 1},
        {cmd("key is pressed", 146, 1), 1},
        {cmd("key is pressed", 147, 0), 0},
        {cmd("key is pressed", 160, 0), 0},
        {cmd("joystick button", int_min, 0), 1},
        {cmd("joystick button", 2, 0), 0},
        {cmd("joystick button", 99, 0), 1},
        {cmd("joystick button", 1, 9), 0},
        {cmd("joystick axis", 0, 10, 0), -6},
        {cmd("joystick axis", 7, 100, 0), 49},
        {cmd("joystick axis", 0, 10, 2), 0},
    });
}

TEST_F(DeviceCommandsTest, MovesAndConfinesTheMouse) {
    start_game();
    backend.mouse.buttons = 0b110;
    // The region takes both x limits, then both y limits, and pulls the reading to (50, 20). Once
    // init mouse has lifted it, y is 7 again. Button -31 must not be used as a shift: modulo 32 it
    // would be bit 1, which is set.
    expect_answers({
        {cmd("put mouse", 999, 7)},
        {cmd("mouse pixel x"), 319},
        {cmd("mouse region", -5, 50, 20, 999)},
        {cmd("mouse pixel x"), 50},
        {cmd("mouse pixel y"), 20},
        {cmd("init mouse"), 1},
        {cmd("mouse pixel y"), 7},
        {cmd("mouse button", 0), 0},
        {cmd("mouse button", 1), 1},
        {cmd("mouse button", 2), 0},
        {cmd("mouse button", -31), 0},
    });
}

}  // namespace
}  // namespace mirabolt
