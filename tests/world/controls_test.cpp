/*
 * Checks how keys and joysticks become control states, and how typing edits a string. The tests
 * set the scripted devices and play single frames through `frame`; the calibration screen blocks,
 * so it runs in a `Playthrough`. Keys set in the back end stay down from frame to frame until they
 * are replaced, which several tests rely on.
 */
#include "world/controls.h"

#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/base/run_folders.h"
#include "engine/graphics/ui_colors.h"
#include "engine/input/typing.h"
#include "gamedata/general.h"
#include "support/world_test.h"
#include "world/joystick.h"

namespace mirabolt {
namespace {

using States = std::vector<int>;

class Controls : public WorldTest {
protected:
    Controls() { begin(); }

    // The steps feed each other in this order: the poll sees the scripted keys, the latch takes
    // them for the frame, and the controls are worked out last.
    static void frame() {
        backend.poll();
        latch_keys();
        read_controls();
    }

    // Keys not listed are let go. One listed again stays down without a gap, as no poll comes
    // between.
    static void frame_with(std::initializer_list<Key> keys) {
        backend.keys.reset();
        for (Key key : keys) backend.press(key);
        frame();
    }

    static States states_over(int frames, Control control) {
        States states;
        for (int i = 0; i < frames; ++i) {
            frame();
            states.push_back(control_states[control].bits);
        }
        return states;
    }

    static void plug_in(int joystick = 0) {
        backend.joysticks[joystick].emplace();
        probe_joysticks();
        gen[Gen::JoystickInUse] = 1;
    }

    static std::string settings_file() { return path_join(program_folder, "joyset.ini"); }
};

using Joystick = Controls;
using Typing = Controls;

TEST_F(Controls, EachKeyWorksItsControlsAndNoOthers) {
    const std::pair<Key, std::vector<int>> cases[] = {
        {Key::Up, {0}},     {Key::Down, {1}},  {Key::Left, {2}},  {Key::Right, {3}},
        {Key::Space, {4}},  {Key::Enter, {4}}, {Key::Ctrl, {4}},  {Key::Alt, {5}},
        {Key::Esc, {5, 6}}, {Key::Tab, {6}},   {Key::Comma, {8}}, {Key::J, {}},
    };
    for (const auto& [key, expected] : cases) {
        frame_with({key});
        // Gathered in rising order, so the expected lists must be sorted: Esc gives {5, 6}.
        std::vector<int> pressed;
        for (int control = 0; control < control_count; ++control) {
            if (control_states.find(control)->pressed()) pressed.push_back(control);
        }
        EXPECT_EQ(pressed, expected) << to_int(key);
    }
}

TEST_F(Controls, PauseSilencesKeyboardAndJoystick) {
    plug_in();
    backend.joysticks[0]->x = 100;
    // The comma goes down a frame early, so that the pause has to silence a control already at
    // work.
    frame_with({Key::Comma});
    frame_with({Key::Pause, Key::Up, Key::Comma});
    EXPECT_EQ(control_states, decltype(control_states){});
}

TEST_F(Controls, AltEnterFlipsTheWindowOncePerPress) {
    frame_with({Key::Alt});
    // Enter stays down for all 20 frames, so only the first may flip the window. It is let go for
    // a frame before the second press flips it back.
    for (int i = 0; i < 20; ++i) {
        frame_with({Key::Alt, Key::Enter});
        ASSERT_FALSE(backend.windowed) << i;
    }
    frame_with({Key::Alt});
    frame_with({Key::Alt, Key::Enter});
    EXPECT_TRUE(backend.windowed);
}

TEST_F(Controls, F12WritesAPictureEveryFrameUnderTheFirstFreeNumber) {
    write_text(path("game0001.bmp"), "mine");
    // 0000 is free and 0001 is taken, so the two frames write 0000 and 0002, which makes three
    // files with the test's own.
    frame_with({Key::F12});
    frame_with({Key::F12});
    EXPECT_EQ(list_folder(path(""), "*.bmp", EntryKind::File).size(), 3U);
    EXPECT_EQ(text_of(path("game0001.bmp")), "mine");
    EXPECT_TRUE(text_of(path("game0000.bmp")).starts_with("BM"));
    EXPECT_TRUE(text_of(path("game0002.bmp")).starts_with("BM"));
}

TEST_F(Controls, ClosingTheWindowEndsTheProgram) {
    backend.close_requested = true;
    EXPECT_THROW(frame(), ProgramExit);
}

TEST_F(Joystick, GivesNothingAtRestOrWhileSwitchedOff) {
    plug_in();
    frame();
    frame();
    EXPECT_EQ(control_states, decltype(control_states){});

    gen[Gen::JoystickInUse] = 0;
    backend.joysticks[0] = {100, 100, 3};
    // Two frames are needed, since even a working button gives 0 in its first.
    frame();
    frame();
    EXPECT_EQ(control_states, decltype(control_states){});
}

TEST_F(Joystick, HeldDirectionsAndButtonsRepeatInTheirPatterns) {
    plug_in(1);
    JoystickReading& stick = *backend.joysticks[1];
    stick = {.y = -51};
    EXPECT_EQ(states_over(5, Control::Up), (States{3, 2, 1, 2, 1}));
    stick = {.x = 51};
    EXPECT_EQ(states_over(5, Control::Right), (States{3, 1, 2, 1, 2}));
    // A button gives nothing in its first frame and then repeats 2, 1, 0, while a direction starts
    // at once with 3.
    stick = {.buttons = 1};
    EXPECT_EQ(states_over(6, Control::Use), (States{0, 2, 1, 0, 2, 1}));
    stick = {.buttons = 2};
    EXPECT_EQ(states_over(3, Control::Run), (States{0, 2, 2}));
    // Menu comes only on letting go of the second button, which gave Run while held.
    stick = {};
    EXPECT_EQ(states_over(4, Control::Menu), (States{0, 2, 1, 0}));
}

TEST_F(Joystick, LetsGoWhenUnplugged) {
    plug_in();
    backend.joysticks[0]->x = -100;
    frame();
    backend.joysticks[0].reset();
    EXPECT_EQ(states_over(2, Control::Left), (States{0, 0}));
    EXPECT_FALSE(joystick_present[0]);
}

TEST_F(Joystick, TheOneThatStartsTheGamePlaysIt) {
    write_text(settings_file(), "");
    backend.joysticks = {JoystickReading{}, JoystickReading{}};
    EXPECT_FALSE(joystick_starts_game());
    backend.joysticks[1]->buttons = 2;
    EXPECT_TRUE(joystick_starts_game());
    // The joystick that did not start the game no longer counts as present, though it is still
    // plugged in.
    EXPECT_EQ(joystick_present, (std::array{false, true}));
    EXPECT_EQ(gen[Gen::JoystickInUse], 1);
}

TEST_F(Joystick, SettingsAreReadLeniently) {
    load_joystick_settings();
    EXPECT_EQ(gen[Gen::JoystickInUse], 0);

    write_text(settings_file(),
               "usebutton=7\r\nMENUBUTTON=-5\nMENUBUTTON =1\nUPTHRESH=-1\nUpThresh= -20 \nDOWNTHRESH=far\n" +
                   std::string(93, '\n') + "LEFTTHRESH=-30\nRIGHTTHRESH=30\n");
    load_joystick_settings();
    EXPECT_EQ(joystick_settings.thresholds, (JoystickThresholds{-20, 0, -30, 50}));
    EXPECT_EQ(joystick_settings.use_button, JoystickButton::Second);
    EXPECT_EQ(joystick_settings.menu_button, JoystickButton::First);
    EXPECT_EQ(gen[Gen::JoystickInUse], 1);
}

TEST_F(Joystick, CalibrationSavesWhatItLearned) {
    backend.joysticks[0].emplace();
    // The routine is a single frame in which Ctrl and J open the calibration, so the playthrough
    // finishes when that screen is left.
    Playthrough play([] { frame_with({Key::Ctrl, Key::J}); });
    const auto click = [&](int x, int y, unsigned button = 1) {
        backend.joysticks[0] = {x, y, button};
        play.wait();
        backend.joysticks[0]->buttons = 0;
        play.wait(2);
    };
    click(99, 99);  // too soon to count
    play.wait(10);
    click(10, 0);
    click(0, -100);
    click(0, 80);
    click(-90, 0);
    click(60, 0);
    click(0, 0, 2);
    ASSERT_TRUE(play.wait_until_finished(4));

    // Each threshold lies two thirds of the way from the first counted reading, (10, 0), to the
    // push, rounded outwards: for the right, 10 + 50 * 2 / 3 is 43.3, which gives 44. The last
    // click makes the second button, numbered 1, the use button.
    EXPECT_EQ(text_of(settings_file()),
              "#Joystick/gamepad configuration\r\nUPTHRESH=-67\r\nDOWNTHRESH=54\r\nLEFTTHRESH=-57\r\n"
              "RIGHTTHRESH=44\r\nUSEBUTTON=1\r\nMENUBUTTON=0\r\n");
    EXPECT_EQ(gen[Gen::JoystickInUse], 1);
    EXPECT_TRUE(joystick_present[0]);
}

TEST_F(Joystick, CalibrationOutlinesOnlyThePointerToPush) {
    backend.joysticks[0].emplace();
    Playthrough play([] { frame_with({Key::Ctrl, Key::J}); });
    play.wait(12);
    backend.joysticks[0]->buttons = 1;
    play.wait();
    backend.joysticks[0]->buttons = 0;
    play.wait(2);

    const auto outline_pixels = [](int left, int top, int width, int height) {
        int count = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                count += backend.picture[y * page_width + x] == ui_colors[Ui::Outline] ? 1 : 0;
            }
        }
        return count;
    };
    // With equal colours, the counts below would take in the text itself.
    ASSERT_NE(ui_colors[Ui::Outline], ui_colors[Ui::Text]);
    EXPECT_GT(outline_pixels(123, 39, 74, 10), 0) << "This way!";
    EXPECT_EQ(outline_pixels(87, 7, 146, 10), 0) << "the title";
    EXPECT_EQ(outline_pixels(0, 173, page_width, 20), 0) << "the message and the reading";
    play.press(Key::Esc);
}

TEST_F(Joystick, CalibrationIsLeftByEscAndOfferedOnlyWhileOff) {
    {
        // The block ends the playthrough, and with it the frame-end hook, before the test plays
        // frames of its own.
        Playthrough play([] { frame_with({Key::Ctrl, Key::J}); });
        ASSERT_FALSE(play.finished());
        play.press(Key::Esc);
        EXPECT_TRUE(play.finished());
    }
    EXPECT_FALSE(file_exists(settings_file()));
    EXPECT_EQ(gen[Gen::JoystickInUse], 0);

    gen[Gen::JoystickInUse] = 1;
    // Lets go of Ctrl and J, so that the next frame presses them anew and a held key cannot be why
    // no screen opens.
    frame_with({});
    EXPECT_TRUE(Playthrough([] { frame_with({Key::Ctrl, Key::J}); }).finished());
}

TEST_F(Typing, AddsAndDeletesOneCharacterAFrame) {
    std::string text;
    const auto type = [&](std::initializer_list<Key> keys) {
        // An empty frame lets all keys go, so each call makes a new press.
        frame_with({});
        frame_with(keys);
        return type_into_string(text, 5);
    };
    EXPECT_FALSE(type({Key::Backspace}));
    EXPECT_FALSE(type({Key::Tab}));
    EXPECT_TRUE(type({Key::LeftShift, Key::M}));
    type({Key::A, Key::I});
    type({Key::Space, Key::Digit1});
    type({Key::RightShift, Key::Apostrophe});
    type({Key::Slash});
    EXPECT_FALSE(type({Key::X}));
    EXPECT_EQ(text, "Mi \"/");
    // The slash is deleted before the backslash is added, so there is room although the text was
    // at its limit of five.
    EXPECT_TRUE(type({Key::Backspace, Key::Backslash}));
    EXPECT_EQ(text, "Mi \"\\");
}

}  // namespace
}  // namespace mirabolt
