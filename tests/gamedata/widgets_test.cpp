// Boxes, lists, number editors and message screens.

#include "gamedata/widgets.h"

#include <algorithm>
#include <functional>

#include "engine/graphics/display.h"
#include "engine/graphics/primitives.h"
#include "engine/input/frame_timer.h"
#include "engine/input/keyboard.h"
#include "gamedata/boxes.h"
#include "gamedata/menu_records.h"
#include "gamedata/message_screens.h"
#include "gamedata/palettes.h"
#include "support/game_test.h"

namespace mirabolt {
namespace {

using Numbers = std::vector<int>;
using WidgetsTest = GameTest;
// The fixture's tests that read pixels back from a page draw on this one, apart from the tests of
// waiting screens, which look at the picture shown by the backend.
constexpr Page page = Page::Scratch;

// The colours under points that lie 16 pixels apart.
Numbers colours_along(int x, int y, int count) {
    Numbers colours;
    for (int i = 0; i < count; ++i) colours.push_back(readpixel(x + 16 * i, y, page));
    return colours;
}

// The strip searched is the full page width and 8 pixel rows high. `top` is a pixel row, not a
// line number, and all 8 rows must lie within the page, because subspan does no bounds check.
bool row_has_colour(const PagePixels& pixels, int top, int colour) {
    return std::ranges::count(std::span(pixels).subspan(top * page_width, 8 * page_width), colour) > 0;
}

// The loop has no exit of its own, so it suits a Playthrough that the test leaves unfinished. Keys
// are latched before the step, which therefore sees the current frame's keys. Steps that capture
// by reference need their variables declared before the Playthrough.
std::function<void()> every_frame(std::function<void()> step) {
    return [step] {
        for (;;) {
            setwait(tick_ms);
            latch_keys();
            step();
            dowait();
        }
    };
}

TEST_F(WidgetsTest, BoxesAreCentredWithHalvesToEven) {
    centerbox(160, 100, 311, 181, 3, page);  // from 4.5, 9.5
    // Left 4.5 rounds down to 4 and top 9.5 up to 10, so the box covers columns 4 to 314 and rows
    // 10 to 190. The three points here lie just outside it.
    EXPECT_EQ(readpixel(3, 10, page) + readpixel(4, 9, page) + readpixel(315, 190, page), 0);
    EXPECT_EQ(std::tuple(readpixel(4, 10, page), readpixel(5, 11, page), readpixel(314, 190, page)),
              std::tuple(23, 22, 23));

    // Adding two neighbouring pixels leaves open which of them gets 18 and which gets 22.
    centerbox_fuzzy(160, 100, 20, 20, 1, page);
    EXPECT_EQ(readpixel(160, 100, page) + readpixel(161, 100, page), 18 + 22);

    const PagePixels before = page_pixels(page);
    // The box styles here start at 1 and those of edgeboxstyle at 0, so the same bad style is
    // logged first as 16 and then as 15. Nothing may be drawn.
    centerbox(160, 100, 50, 50, 16, page);
    EXPECT_TRUE(page_pixels(page) == before);
    EXPECT_TRUE(logged("Warning: invalid box style 16 in centerbox\r\nedgeboxstyle: invalid boxstyle 15"));

    EXPECT_EQ(centered_text_x("ten letter", 160), 120);
    // Three letters of 8 pixels centred on 316 would start at 304 and run past the right edge, so
    // the text is moved left to 295.
    EXPECT_EQ(centered_text_x("abc", 316), 295);
}

TEST_F(WidgetsTest, BordersAreBuiltFromSixteenPieces) {
    // Piece n is filled with colour 100 + n, but piece 0 with 115: its own would be transparent.
    gb::SpriteSet& border = game.sprites(gb::SpriteType::BoxBorder)[1];
    for (int piece = 0; piece < 16; ++piece) {
        border.frames.push_back(gb::Grid::solid(piece == 0 ? 15 : piece));
        game.sprite_palettes[0].colours[piece] = 100 + piece;
    }
    // The entry for style 4 holds 2 while the pieces are in sprite set 1: the stored number is one
    // more than the set's index.
    game.master_palettes[0].ui_colours[48 + 4] = 2;
    open();

    // A box drawn before the game's colours are in use must not cost the game its borders.
    use_builtin_palette();
    edgeboxstyle(0, 0, 9, 9, 4, page);
    use_default_master_palette();

    const int fill = ui_colors[ui_box_fill(4)];
    edgeboxstyle(16, 16, 64, 64, 4, page);
    // The points are the corners and quarter points of the box. Pieces count from the top left,
    // row by row: five along the top, two on each of the three middle rows and five along the
    // bottom.
    EXPECT_EQ(colours_along(16, 16, 5), (Numbers{115, 101, 102, 103, 104}));
    EXPECT_EQ(colours_along(16, 32, 5), (Numbers{105, fill, fill, fill, 106}));
    EXPECT_EQ(colours_along(16, 48, 5), (Numbers{107, fill, fill, fill, 108}));
    EXPECT_EQ(colours_along(16, 64, 5), (Numbers{109, fill, fill, fill, 110}));
    EXPECT_EQ(colours_along(16, 80, 5), (Numbers{111, 112, 113, 114, 115}));

    clear_page_rows(page, 0);
    // This box is only 16 pixels wide, so the bottom corners, pieces 11 and 15, stand side by side
    // with no edge piece between them.
    edgeboxstyle(16, 16, 16, 16, 4, page);
    EXPECT_EQ(colours_along(0, 32, 4), (Numbers{0, 111, 115, 0}));
    edgeboxstyle(16, 116, 16, 16, 4, page, BoxFill::Opaque, BoxBorder::None);
    EXPECT_EQ(readpixel(15, 116, page), 0);

    // The bottom edge, 150 + int_max, does not fit an int, and the left edge is a billion pixels
    // off the page. The visible stretch of the top edge must still be made of piece 2.
    edgeboxstyle(-1000000001, 150, int_max, int_max, 4, page);
    EXPECT_EQ(colours_along(0, 150, 20), Numbers(20, 102));
}

TEST_F(WidgetsTest, ListCursorsWrapPageAndStayInView) {
    MenuCursor state{.last = 9, .page_size = 3};
    Playthrough play(every_frame([&] { move_menu_state_cursor(state); }));
    // A page size of 3 keeps four entries in view, so with 9 as the last entry the lowest top is 9
    // - 3 = 6. Page Down to 3 leaves the top at 0, and Down to 4 moves it to 1. Up from the first
    // entry and Down from the last wrap round.
    const std::tuple<Key, int, int> steps[] = {{Key::Up, 9, 6},       {Key::PageUp, 6, 6}, {Key::Home, 0, 0},
                                               {Key::PageDown, 3, 0}, {Key::Down, 4, 1},   {Key::End, 9, 6},
                                               {Key::Down, 0, 0}};
    for (const auto& [key, cursor, top] : steps) {
        play.press(key);
        EXPECT_EQ(std::pair(state.cursor, state.top), std::pair(cursor, top)) << to_int(key);
    }

    const std::vector<std::string> texts{"a", "b", "c", "d"};
    // Only entries 1 and 2 are in view: "b" at y 0 in colour 1, and the chosen "c" at y 8 in
    // either of two colours. "d" would be at y 16.
    state = {.cursor = 2, .top = 1, .last = 3, .page_size = 1};
    draw_string_list(texts, state, 0, 0, page);
    EXPECT_TRUE(row_has_colour(page_pixels(page), 0, 1));
    EXPECT_TRUE(row_has_colour(page_pixels(page), 8, 3) || row_has_colour(page_pixels(page), 8, 4));
    EXPECT_FALSE(row_has_colour(page_pixels(page), 16, 1));
}

TEST_F(WidgetsTest, ASkippingCursorStopsOnlyOnSelectableEntries) {
    std::array selectable{false, true, false, false, true, true, false};
    MenuCursor state{.cursor = 1, .last = 6, .page_size = 2};
    Playthrough play(every_frame([&] { move_list_cursor_skipping(state, selectable); }));
    // Only 1, 4 and 5 can be chosen. Page Up from 4 aims at 2 and ends on 1, while Page Down from
    // 1 aims at 3 and ends on 4. Where nothing lies further on, as with Page Down from 5, the
    // cursor stays.
    const std::pair<Key, int> steps[] = {{Key::Down, 4},     {Key::PageUp, 1},   {Key::PageUp, 1},
                                         {Key::Up, 5},       {Key::PageDown, 5}, {Key::Home, 1},
                                         {Key::PageDown, 4}, {Key::End, 5}};
    for (const auto& [key, cursor] : steps) {
        play.press(key);
        EXPECT_EQ(state.cursor, cursor) << to_int(key);
    }
    // The running loop refers to this array, so it sees the change at once. With nothing to
    // choose, the search must end and leave the cursor alone.
    selectable = {};
    play.press({Key::Down, Key::Home});
    EXPECT_EQ(state.cursor, 5);
}

TEST_F(WidgetsTest, NumbersAreSteppedTypedAndPasted) {
    using Editor = bool (*)(int&);
    const Editor plain = [](int& n) { return edit_int_by_keys(n, -99, 99, Key::Right, Key::Left); };
    const Editor widest = [](int& n) { return edit_int_by_keys(n, int_min, int_max, Key::None, Key::None); };
    // The value is stored one higher than the number typed, and 0 means no number: typing 7 stores
    // 8, and erasing the number 0, stored as 1, gives 0.
    const Editor plus_one = [](int& n) { return edit_plus_one_by_keys(n, -1, 50, Key::Right, Key::Left); };
    // Positive values are also stored one higher here: 3 stands for 2, so typing 1 makes 21,
    // stored as 22. Erasing the only digit of 7, stored as 8, gives 0 and not 1.
    const Editor two = [](int& n) {
        return edit_two_range_by_keys(n, {0, 50, -2, -9}, Key::Right, Key::Left);
    };
    // Typing past a limit stops there, as 125 becomes 99, but stepping past it wraps from 99 to
    // -99. For the widest range, ten times int_max must not overflow.
    const std::tuple<Editor, int, Key, int> cases[] = {
        {plain, 12, Key::Digit5, 99},
        {plain, 12, Key::Minus, -12},
        {plain, -3, Key::Digit0, -30},
        {plain, -34, Key::Backspace, -3},
        {plain, 99, Key::Right, -99},
        {plain, 0, Key::Left, -1},
        {widest, int_max, Key::Digit9, int_max},
        {plus_one, 0, Key::Digit7, 8},
        {plus_one, 1, Key::Backspace, 0},
        {plus_one, 0, Key::Backspace, 0},
        {plus_one, 0, Key::Right, 1},
        {two, 0, Key::Left, -1},
        {two, -1, Key::Right, 0},
        {two, 3, Key::Digit1, 22},
        {two, 8, Key::Backspace, 0},
    };

    int value = 0;
    Editor editor = plain;
    Playthrough play(every_frame([&] { editor(value); }));
    for (const auto& [edit, before, key, after] : cases) {
        std::tie(editor, value) = std::pair(edit, before);
        play.press(key);
        EXPECT_EQ(value, after) << before << " and key " << to_int(key);
    }

    std::tie(editor, value) = std::pair(plain, 42);
    play.press_with(Key::Ctrl, Key::C);
    // Clearing the value first means that 42 can only come back from the clipboard.
    value = 0;
    play.press_with(Key::RightShift, Key::Insert);
    EXPECT_EQ(value, 42);
}

TEST_F(WidgetsTest, AFatalErrorShowsAfterAFadeAndCanBeIgnored) {
    open();
    // With the screen faded out, the message must bring the palette back itself or it could not be
    // seen.
    fade_out_screen();
    Playthrough play([] { show_fatal_error(std::string(80, 'x')); });
    play.wait();
    EXPECT_TRUE(backend.palette == loadpalette(0));
    for (const int y : {20, 30, 40}) EXPECT_TRUE(row_has_colour(backend.picture, y, ui_colors[Ui::Text]));
    for (const int y : {55, 65, 75}) EXPECT_TRUE(row_has_colour(backend.picture, y, ui_colors[Ui::Entry]));
    play.press(Key::Space);
    EXPECT_TRUE(play.finished() && !play.exit());
}

TEST_F(WidgetsTest, AMissingPaletteIsReportedOnceInTheBuiltInOne) {
    game.remove_lump("palettes.bin");
    game.remove_lump(".mas");
    Playthrough play([&] { open(); });
    play.wait();
    EXPECT_TRUE(backend.palette == builtin_master_palette());
    // Capture starts once the error is on the screen, so the text checked is what is printed from
    // the key press on.
    testing::internal::CaptureStdout();
    play.press(Key::Esc);
    EXPECT_TRUE(testing::internal::GetCapturedStdout().ends_with("e\n")) << "the message's last line";
    ASSERT_TRUE(play.exit());
    EXPECT_EQ(play.exit()->exit_code, 1);
    // The whole log is compared, so a second report of the same error would fail here.
    EXPECT_EQ(debug_log_text(), "fatal error:master palette missing from " + game_folder() + "/game\r\n");
}

TEST_F(WidgetsTest, AFatalErrorIsLegibleInAGameOfOneColour) {
    game.master_palettes[0].colours = {};
    open();
    // However long the message, the prompt must keep its place on the screen.
    Playthrough play([] { show_fatal_error(std::string(5000, 'x')); });
    play.wait();
    EXPECT_TRUE(backend.palette == builtin_master_palette());
    EXPECT_TRUE(row_has_colour(backend.picture, 175, ui_colors[Ui::Entry])) << "the prompt";
    play.press(Key::Enter);
    // The built-in palette is only lent to the message: once it is dismissed, the game's own
    // colours are back, legible or not.
    EXPECT_TRUE(master_palette == Palette{} && display_palette == Palette{});
}

TEST_F(WidgetsTest, MessageBoxesWaitForAKey) {
    for (const auto& [show, text_y] : {std::pair(&debug_message_box, 90), {&show_message_box, 8}}) {
        Playthrough play([&] { show("Hello"); });
        // Still being open after three waits shows that the box does not close by itself.
        play.wait(3);
        EXPECT_TRUE(row_has_colour(backend.picture, text_y, 13) && !play.finished());
        play.press(Key::A);
        EXPECT_TRUE(play.finished());
    }
}

}  // namespace
}  // namespace mirabolt
