
/*
 * Plays the sample game through its real window, with keys sent by xdotool and progress read from
 * the pixels. The test builds the same game in memory and uses its pictures, maps and palettes to
 * work out what the window must show. Each helper waits for one such sight before the next key
 * goes out. The test saves beside Maud, closes the program, starts it again and expects the hero
 * on the same tile.
 */
#include <filesystem>

#include "engine/backend/clock.h"
#include "engine/base/debug_log.h"
#include "engine/base/file_system.h"
#include "engine/base/run_folders.h"
#include "engine/graphics/ui_colors.h"
#include "sample/names.h"
#include "sample/sample_game.h"
#include "sdl/device_test.h"

namespace mirabolt {
namespace {

using gamebuilder::Grid;
using gamebuilder::Point;
using namespace sample;

// The program on the sample game, as the build wrote it. Each key waits for what the window shows, however
// long that takes.
class SampleInAWindow : public DeviceTest {
protected:
    SampleInAWindow() {
        std::filesystem::copy_file(MIRABOLT_SAMPLE, "sample.rpg");
        record_sound();
    }

    // Whether all that is not clear in the picture is there, at the window's zoom of 2.
    bool shows(const Grid& picture, Point at) const {
        const WindowPicture window = screen.picture();
        // Also turns away the empty picture of a missing window, whose pixels could not be read.
        if (window.width != 640) return false;
        const int width = picture.width();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const int colour = picture.get(x, y);
                const auto rgb = static_cast<std::uint32_t>(game.master_palettes[0].colours[colour]);
                // Colour 0 is clear and matches anything. Of the 2 by 2 window pixels that make
                // one page pixel, the upper left one is compared.
                if (colour != 0 && window.at(2 * (at.x + x), 2 * (at.y + y)) != rgb) return false;
            }
        }
        return true;
    }

    // Turns the portrait's own colour numbers into numbers of the master palette by way of its
    // sprite palette, because shows() looks colours up in the master palette.
    Grid face(int number) const {
        const gamebuilder::SpriteSet& set = game.sprites(gamebuilder::SpriteType::Portrait)[number];
        Grid picture = set.frames.front();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.at(x, y) = game.sprite_palettes[set.palette].colours[picture.get(x, y)];
            }
        }
        return picture;
    }

    // Told by where the lighthouse is.
    bool hero_stands_on(Point tile) const {
        const gamebuilder::Map& village = game.maps[map::village];
        const Point stripe = {place::lamp.x, place::lamp.y + 2};
        const Grid& picture =
            game.tilesets[village.layer_tilesets[2]].tiles.at(village.layers[2].get(stripe.x, stripe.y));
        // The hero's tile has its corner at 150, 90 and a tile is 20 pixels wide, so the view
        // moves with him. When the stripe is three tiles to his right, it is looked for at x 150 +
        // 60 = 210.
        return shows(picture, {150 + 20 * (stripe.x - tile.x), 90 + 20 * (stripe.y - tile.y)});
    }

    std::uint32_t rgb_of(Ui colour) const {
        const gamebuilder::MasterPalette& palette = game.master_palettes[0];
        // Two steps: the interface colour gives a number in the palette, and that number gives the
        // RGB value.
        return palette.colours[palette.ui_colours[to_int(colour)]];
    }

    bool shows_text_box() const {
        // One pixel inside the box is enough. This needs an open window, as reading from an empty
        // picture throws.
        return screen.picture().at(2 * 309, 2 * 190) == rgb_of(ui_box_fill(speech_style));
    }

    bool shows_idle_save_slot(int slot) const {
        constexpr int idle_style = 14;
        // The slots are 44 page pixels apart, so slot 1 is probed at y 74. A selected slot has
        // another fill and gives false.
        return screen.picture().at(2 * 305, 2 * (30 + 44 * slot)) == rgb_of(ui_box_fill(idle_style));
    }

    // Looks along one line of the row for a pixel in either cursor colour, so that blinking does
    // not hide it. Row 6 is read at y 80.
    bool menu_cursor_is_on(int row) const {
        const WindowPicture window = screen.picture();
        for (int x = 244; x < 300; ++x) {
            const std::uint32_t rgb = window.at(2 * x, 2 * (20 + 10 * row));
            if (rgb == rgb_of(Ui::Selected) || rgb == rgb_of(Ui::SelectedBlink)) return true;
        }
        return false;
    }

    // Without a pause between down and up, which on a busy machine could grow into a repeat.
    void strike(const std::string& key) const { screen.input("key --delay 0 " + key); }

    [[nodiscard]] bool strike_and_see(const std::string& key, const std::function<bool()>& condition) const {
        strike(key);
        return eventually(condition);
    }

    // For where the game is deaf at times: during a fade, or while a text box fills.
    [[nodiscard]] bool strike_until(const std::string& key, const std::function<bool()>& condition) const {
        double next_stroke = 0;
        return eventually([&] {
            // The condition is checked before each stroke, so no key is sent once it holds.
            // Strokes are half a second apart, though the condition is polled far more often.
            if (condition()) return true;
            if (clock_seconds() >= next_stroke) {
                strike(key);
                next_stroke = clock_seconds() + 0.5;
            }
            return false;
        });
    }

    void start() {
        // On the second start this replaces the process that has already ended.
        program.emplace(std::vector<std::string>{MIRABOLT_PROGRAM, "sample.rpg"}, "output.txt", "errors.txt");
        const Grid& title = game.backdrops[backdrop::title].picture;
        ASSERT_TRUE(eventually([&] { return shows(title, {0, 0}); }));
        ASSERT_TRUE(eventually([] { return loudest_sample() > 1000; })) << "the title song is not heard";
        ASSERT_TRUE(strike_until("Return", [&] { return !shows(title, {0, 0}); }));
    }

    void close_window() {
        screen.press_close_button();
        EXPECT_EQ(program->exit_code(), 0) << text_of("errors.txt");
        EXPECT_TRUE(std::filesystem::is_empty(temp_folder));
        EXPECT_FALSE(file_exists(debug_log_name)) << text_of(debug_log_name);
        ASSERT_TRUE(eventually([&] { return screen.picture().pixels.empty(); }));
    }

    // Closes the opening speech, walks right with the key held down until the hero is beside Maud,
    // and lets go only then. Her face in the text box shows that the talk has begun.
    void walk_to_maud_and_talk() {
        const Grid maud = face(portrait::maud);
        ASSERT_TRUE(eventually([&] { return shows(maud, {12, 100}) && hero_stands_on(place::start); }));
        ASSERT_TRUE(strike_until("Return", [&] { return !shows_text_box(); }));
        screen.input("keydown Right");
        ASSERT_TRUE(eventually([&] { return hero_stands_on(beside_maud); }));
        screen.input("keyup Right");
        ASSERT_TRUE(strike_until("Return", [&] { return shows(maud, {12, 100}); }));
    }

    void save() {
        // One stroke too many starts the talk again.
        while (!menu_cursor_is_on(0)) {
            ASSERT_TRUE(strike_until("Return", [&] { return !shows_text_box(); }));
            // Escape may meet a talk that was started again by a late Return. The text box then
            // counts as an answer too, and the loop closes it and tries once more.
            ASSERT_TRUE(strike_and_see("Escape", [&] { return menu_cursor_is_on(0) || shows_text_box(); }));
        }
        constexpr int save_row = 6;
        for (int row = 1; row <= save_row; ++row) {
            // Waiting for each row keeps a stroke from being lost and the count of rows right.
            ASSERT_TRUE(strike_and_see("Down", [&] { return menu_cursor_is_on(row); }));
        }
        // Slot 0 is idle when the list opens, so one Down is needed to select it before Return
        // writes the file.
        ASSERT_TRUE(strike_and_see("Return", [&] { return shows_idle_save_slot(0); }));
        ASSERT_TRUE(strike_and_see("Down", [&] { return !shows_idle_save_slot(0); }));
        ASSERT_TRUE(strike_and_see("Return", [] { return file_exists("sample.sav"); }));
    }

    static constexpr Point beside_maud = {place::maud.x - 1, place::maud.y};
    const gamebuilder::Game game = make_game();
    const VirtualScreen screen;
    // Declared after the screen and so destroyed before it: a program still running is killed
    // while its X server is there.
    std::optional<ChildProcess> program;
};

TEST_F(SampleInAWindow, IsHeardAndIsTakenUpWhereItWasSaved) {
    // A failed ASSERT leaves only the helper it stands in; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(walk_to_maud_and_talk());
    ASSERT_NO_FATAL_FAILURE(save());
    ASSERT_NO_FATAL_FAILURE(close_window());

    ASSERT_NO_FATAL_FAILURE(start());
    // Now slot 0 is already selected, so Return alone loads it.
    ASSERT_TRUE(eventually([&] { return shows_idle_save_slot(1) && !shows_idle_save_slot(0); }));
    EXPECT_TRUE(strike_until("Return", [&] { return hero_stands_on(beside_maud); }));
    close_window();
}

}  // namespace
}  // namespace mirabolt
