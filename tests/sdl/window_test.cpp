/*
 * Opens the real SDL window on a virtual screen within the test's own process and compares what
 * the X server sees with what the engine was given. Most tests show a fixed random page and check
 * its pixels, or send keys and mouse events and read them back through the gfx functions. Two
 * tests use video_init instead, where an input thread runs beside the frames. As events and
 * pictures arrive late, the checks poll until the expected state comes.
 */
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/backend/clock.h"
#include "engine/backend/gfx.h"
#include "engine/backend/joystick.h"
#include "engine/backend/scaling.h"
#include "engine/backend/window_options.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/graphics/display.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointing.h"
#include "engine/video.h"
#include "sdl/device_test.h"

namespace mirabolt {
namespace {

// Colours 1 and 4 look the same, which tells smoothing by index from smoothing by colour.
Palette test_palette() {
    return {Rgb{200, 10, 20}, {30, 210, 40}, {50, 60, 220}, {255, 255, 255}, {30, 210, 40}};
}

PagePixels test_page() {
    PagePixels page{};
    // The fixed seed makes each call return the same page, so shows_test_page can build it again
    // for comparison. The values 0 to 4 cover the five colours of the palette.
    seed_random(1);
    for (std::uint8_t& pixel : page) pixel = random_below(5);
    return page;
}

class Window : public DeviceTest {
protected:
    // Ends the input thread before closing the window, and puts back the global options for the
    // next test. The screen, a member, is destroyed only after this body, so the server is still
    // there for the closing.
    ~Window() override {
        if (input_thread_running_) video_shutdown();
        gfx_close();
        gfx_set_windowed(true);
        window_options = {};
    }

    void open_with_test_page() {
        ASSERT_TRUE(gfx_open());
        gfx_set_palette(test_palette());
        gfx_showpage(test_page());
    }

    void open_with_input_thread() {
        ASSERT_TRUE(video_init());
        // Set only after success, so the destructor does not shut down what was not started.
        input_thread_running_ = true;
    }

    // The plainly enlarged test page, at this place in a black window of this size.
    bool shows_test_page(SDL_Point size, SDL_Rect place) const {
        const WindowPicture picture = screen.picture();
        if (picture.width != size.x || picture.height != size.y) return false;
        const PagePixels page = test_page();
        const Palette palette = test_palette();
        for (int y = 0; y < page_height; ++y) {
            for (int x = 0; x < page_width; ++x) {
                // Reads the middle of each enlarged pixel, which also works when the enlargement
                // is not a whole number. In a place 1152 wide, page column 0 is read at 639 / 639
                // = 1 and column 319 at 639 * 1152 / 640 = 1150.
                const std::uint32_t seen = picture.at(place.x + (2 * x + 1) * place.w / (2 * page_width),
                                                      place.y + (2 * y + 1) * place.h / (2 * page_height));
                if (seen != palette[page[y * page_width + x]].hex()) return false;
            }
        }
        // The palette has no black, so black pixels must fill exactly the area around the page.
        // For a page of 1152 by 720 on 1280 by 720 that makes 92160.
        return std::ranges::count(picture.pixels, 0) == size.x * size.y - place.w * place.h;
    }

    bool mouse_comes_to(int x, int y) const {
        return eventually([&] { return gfx_mouse_state().x == x && gfx_mouse_state().y == y; });
    }

    // Events come in order, so once the mouse has moved all that went before has arrived.
    void send(const std::string& commands) {
        screen.input(commands);
        // A new row for each call makes the awaited position differ from the last one. Halving the
        // window position relies on a zoom of 2.
        ++mouse_row_;
        screen.move_mouse(100, 2 * mouse_row_);
        ASSERT_TRUE(mouse_comes_to(50, mouse_row_));
    }

    VirtualScreen screen;

private:
    bool input_thread_running_ = false;
    int mouse_row_ = 0;
};

KeysDown keys(std::initializer_list<int> scancodes) {
    KeysDown down;
    for (const int scancode : scancodes) down.set(scancode);
    return down;
}

TEST_F(Window, ShowsThePageAtEachZoomDepthAndBorder) {
    const struct {
        // The height and the top are in window pixels. At zoom 2 with a border, 440 rows hold the
        // 400 of the page and 20 black ones above and below it; the windows of 240 rows have 10
        // above and 30 below.
        int zoom, depth, border, height, top;
    } cases[] = {
        {1, 8, 0, 200, 0}, {1, 8, 1, 220, 10}, {1, 24, 0, 240, 10}, {1, 32, 0, 240, 10},
        {2, 8, 0, 400, 0}, {2, 8, 1, 440, 20}, {2, 24, 0, 400, 0},  {2, 32, 1, 440, 20},
        {3, 8, 1, 600, 0}, {3, 24, 0, 600, 0}, {3, 32, 0, 600, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("zoom {} depth {} border {}", c.zoom, c.depth, c.border));
        // Clears what the case before has set, as the options are global.
        window_options = {};
        gfx_set_option("zoom", c.zoom);
        gfx_set_option("depth", c.depth);
        gfx_set_option("border", c.border);
        open_with_test_page();
        const int width = 320 * c.zoom;
        ASSERT_TRUE(eventually([&] {
            return shows_test_page({width, c.height}, {0, c.top, width, 200 * c.zoom});
        }));

        // The black rows above the page must be taken off and the rest divided by the zoom, which
        // gives 17, 5 in each case.
        screen.move_mouse(17 * c.zoom, c.top + 5 * c.zoom);
        ASSERT_TRUE(mouse_comes_to(17, 5));
        gfx_close();
    }
}

TEST_F(Window, SmoothsByIndexAtEightBitsAndByColourAbove) {
    const ColourTable colours = colour_table_of(test_palette());
    for (const int zoom : {2, 3}) {
        std::vector<std::uint8_t> indices(page_size * zoom * zoom);
        // The first expected picture smooths colour numbers and looks the colours up afterwards;
        // the second looks them up first and smooths by colour.
        blit_scale8(test_page(), indices, zoom, true);
        std::vector<std::uint32_t> by_index(indices.size());
        std::ranges::transform(indices, by_index.begin(),
                               [&](int index) { return colours[index] & 0xFFFFFF; });
        std::vector<std::uint32_t> by_colour(indices.size());
        blit_scale32(test_page(), by_colour, zoom, true, colours);
        for (std::uint32_t& pixel : by_colour) pixel &= 0xFFFFFF;
        // If both ways gave the same picture, the comparisons below could not tell them apart.
        ASSERT_TRUE(by_index != by_colour);

        for (const int depth : {8, 24, 32}) {
            window_options = {.zoom = zoom, .depth = depth, .smooth = true};
            open_with_test_page();
            ASSERT_TRUE(eventually([&] {
                return screen.picture().pixels == (depth == 8 ? by_index : by_colour);
            })) << "zoom "
                << zoom << " depth " << depth;
            gfx_close();
        }
    }
}

TEST_F(Window, IsRedrawnWhenUncoveredAndTakesATitle) {
    open_with_test_page();
    const auto whole = [&] { return shows_test_page({640, 400}, {0, 0, 640, 400}); };
    ASSERT_TRUE(eventually(whole));
    // Nothing shows the page again here, so the window has to repaint from what it kept.
    screen.cover_and_uncover();
    EXPECT_TRUE(eventually(whole));

    gfx_set_title("A Game");
    EXPECT_TRUE(eventually([&] { return screen.title() == "A Game"; }));
}

TEST_F(Window, FullScreenKeepsTheShapeAndTheMouseOnThePage) {
    // The height limits the size: 720 rows at the page's shape of 320 to 200 give a width of 1152,
    // and the remaining 128 columns leave 64 on each side.
    const auto full = [&] { return shows_test_page({1280, 720}, {64, 0, 1152, 720}); };
    gfx_set_windowed(false);
    open_with_test_page();
    ASSERT_TRUE(eventually(full));
    // The last pixel of the page on the screen must still give the last column and row: 1151 / 3.6
    // is 319 and 719 / 3.6 is 199, rounded down.
    screen.move_mouse(64 + 1151, 719);
    EXPECT_TRUE(mouse_comes_to(319, 199));
    gfx_mouse_move(101, 33);
    // The page is 3.6 times enlarged, 64 pixels from the left edge.
    ASSERT_TRUE(eventually([&] {
        const auto [x, y] = screen.pointer();
        // Multiplying by 5 / 18 divides by 3.6. Any screen pixel within the page pixel will do,
        // here x from 428 to 431 and y from 119 to 122.
        return (x - 64) * 5 / 18 == 101 && y * 5 / 18 == 33;
    }));
    EXPECT_TRUE(mouse_comes_to(101, 33));

    // The page is not shown again after either change, so the window must carry it over.
    gfx_toggle_windowed();
    ASSERT_TRUE(eventually([&] { return shows_test_page({640, 400}, {0, 0, 640, 400}); }));
    gfx_toggle_windowed();
    ASSERT_TRUE(eventually(full));
}

TEST_F(Window, AFadeIsSeenThoughNoPageIsShown) {
    open_with_input_thread();
    set_display_palette({Rgb{255, 255, 255}});
    show_page(Page::First);

    // Written by the watcher and read by the test's thread, hence atomic; the set itself stays
    // within the watcher.
    std::atomic<int> shades_seen = 0;
    std::jthread watcher([&](const std::stop_token& stop) {
        std::set<std::uint32_t> shades;
        while (!stop.stop_requested()) {
            const WindowPicture picture = screen.picture();
            if (!picture.pixels.empty()) shades.insert(picture.at(320, 200));
            shades_seen = size_of(shades);
        }
    });
    // A busy machine may let the watcher miss a whole fade.
    EXPECT_TRUE(eventually([&] {
        fade_to_colour({255, 255, 255});
        fade_to_colour({255, 0, 0});
        // The two end colours alone would not reach six, so steps between them must have been
        // seen.
        return shades_seen >= 6;
    }));
    // Assigning an empty thread asks the old one to stop and joins it.
    watcher = {};
    // The last fade ended in red, and it must stay on the window.
    EXPECT_TRUE(eventually([&] { return screen.picture().at(320, 200) == 0xFF0000; }));
}

TEST_F(Window, KeysArriveAsPcScancodes) {
    open_with_test_page();
    // X's key codes name positions, where its key names would bring modifiers along.
    const std::pair<const char*, int> cases[] = {
        {"Escape", 1}, {"a", 30},  {"Up", 72},  {"F12", 88}, {"Return", 28}, {"grave", 41}, {"105", 29},
        {"108", 56},   {"62", 54}, {"104", 28}, {"80", 72},  {"83", 75},     {"127", 69},   {"77", 69},
    };
    for (const auto& [name, scancode] : cases) {
        send(std::string("key ") + name);
        // Press and release have both arrived before the first poll. That poll must still report
        // the key as down, and the next one as up.
        EXPECT_EQ(gfx_poll_keys(), keys({scancode})) << name << ": a tap between two polls is seen";
        EXPECT_EQ(gfx_poll_keys(), keys({})) << name;
    }
}

TEST_F(Window, NoStrokeIsLostAndNoKeySticks) {
    open_with_test_page();
    // Key codes 37 and 105 are the two Ctrl keys, which share scancode 29. Releasing one must not
    // clear it while the other is held.
    send("keydown 37 keydown 105");
    EXPECT_EQ(gfx_poll_keys(), keys({29}));
    send("keyup 105");
    EXPECT_EQ(gfx_poll_keys(), keys({29})) << "the other Ctrl is still down";

    send("keyup 37 sleep 0.05 keydown 37");
    // The release and the new press fall between two polls. The first reports the key as up and
    // the second as down, or the new stroke would look like one long press.
    EXPECT_EQ(gfx_poll_keys(), keys({})) << "struck again between two polls";
    EXPECT_EQ(gfx_poll_keys(), keys({29}));

    // Ctrl is still held here and its release will not arrive, so losing the focus has to clear
    // it.
    screen.take_focus_away();
    EXPECT_TRUE(eventually([] { return gfx_poll_keys().none(); }));
}

TEST_F(Window, MouseButtonsAndWheelArrive) {
    open_with_test_page();
    screen.move_mouse(10, 10);
    // Looking at the mouse would use up the click, so a key tells when all has arrived.
    screen.input("mousedown 1 click 3 click 4 key a");
    ASSERT_TRUE(eventually([] { return gfx_poll_keys().any(); }));
    const MouseReading reading = gfx_mouse_state();
    // Bit 0 is the left button, still held, and bit 1 the right one, already released: together 3.
    // The next reading keeps only the held one, 1.
    EXPECT_EQ(reading.buttons, 3) << "a click between two readings is seen";
    EXPECT_EQ(reading.wheel, 1);
    EXPECT_EQ(gfx_mouse_state().buttons, 1);
    // Here send may look at the mouse itself, because a button that stays down is not used up by a
    // reading. The middle button is bit 2, hence 4.
    send("mouseup 1 mousedown 2");
    EXPECT_EQ(gfx_mouse_state().buttons, 4);
}

TEST_F(Window, ReadsAJoystickThatComesAndGoes) {
    // Without this hint SDL ignores joysticks while its window lacks the focus. It is set before
    // the window is opened.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    open_with_test_page();
    EXPECT_FALSE(gfx_joystick_raw(-1));
    const int number = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    ASSERT_TRUE(gfx_joystick_raw(number));

    // SDL finds only an opened joystick by its instance id, and the reading just above has opened
    // this one.
    SDL_Joystick* const stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(number));
    SDL_JoystickSetVirtualAxis(stick, 0, -32768);
    SDL_JoystickSetVirtualAxis(stick, 1, 16500);
    SDL_JoystickSetVirtualButton(stick, 1, 1);
    SDL_JoystickSetVirtualButton(stick, 3, 1);
    JoystickState state;
    ASSERT_TRUE(gfx_joystick_read(state, number));
    // Axes are scaled to the range of -100 to 100: -32768 becomes -100, and 16500 is 50.4 percent
    // and becomes 50. SDL counts buttons from 0, so its button 1 is button2 here, and buttons 1
    // and 3 give the raw bits 0b1010.
    EXPECT_EQ(std::tuple(state.x, state.y, state.button1, state.button2), std::tuple(-100, 50, false, true));
    EXPECT_EQ(gfx_joystick_raw(number)->buttons, 0b1010U);

    SDL_JoystickDetachVirtual(number);
    EXPECT_FALSE(gfx_joystick_read(state, number));
}

// The "thread" preset runs this under ThreadSanitizer.
TEST_F(Window, InputThreadGathersKeysAndClicksWhileFramesRun) {
    open_with_input_thread();
    screen.move_mouse(60, 40);
    int frame = 0;
    for (int round = 0; round < 5; ++round) {
        // xdotool runs beside the loop, so its events fall at arbitrary points within the frames.
        ChildProcess hand({"xdotool", "key", "x", "click", "1"});
        bool struck = false;
        bool clicked = false;
        ASSERT_TRUE(eventually([&] {
            latch_keys();
            // The key and the click may be noticed in different frames, so both results are
            // gathered over the whole round.
            struck |= key_state(Key::X).first_press();
            clear_key(Key::Y);
            MouseState mouse;
            clicked |= mouse_read(mouse) == 1 && mouse.x == 30 && mouse.y == 20;
            clear_page_rows(Page::First, ++frame % 256);
            set_display_palette(test_palette());
            show_page(Page::First);
            // Also waits for both releases, so the next round begins with nothing held and can see
            // a first press again.
            return struck && clicked && !key_down(Key::X) && mouse.buttons == 0;
        }));
        EXPECT_EQ(hand.exit_code(), 0);
    }
}

}  // namespace
}  // namespace mirabolt
