// What the script engine holds for the screen and puts on it: errors, strings and slice handles.

#include "engine/graphics/text_drawing.h"
#include "gamedata/palettes.h"
#include "script/errors.h"
#include "script/slice_handles.h"
#include "script/strings.h"
#include "slices/slice_tree.h"
#include "support/playthrough.h"
#include "support/script_test.h"

namespace mirabolt {
namespace {

class ScriptDisplayTest : public ScriptTest {
protected:
    // The slice tree has to exist before a test makes handles, because new slices hang from
    // ScriptLayerSlice by default. That default is read anew at each call, so it follows the tree
    // made here.
    ScriptDisplayTest() {
        open();
        CreateGameSliceTree();
    }
    ~ScriptDisplayTest() override { DestroyGameSliceTree(); }

    static int new_handle(SliceType type, Slice* parent = ScriptLayerSlice) {
        return new_plotslice_handle(*NewSliceByType(type, parent));
    }
};

TEST_F(ScriptDisplayTest, AnErrorIsReadableDuringAFadeAndWaitsForAKey) {
    backend.palette = {};
    // The 36 letters fill the first line, so "and more" wraps to a line of its own, without the
    // space before it.
    Playthrough play([] { Scripterr("{} and more", std::string(36, 'x')); });
    play.wait(5);
    EXPECT_FALSE(play.finished());
    EXPECT_EQ(backend.palette, master_palette);

    clear_page_rows(Page::Scratch);
    set_text_colours(ui_colors[Ui::Text], 0);
    print_text("and more", 8, 40, Page::Scratch);
    // Takes the rows above the wrapped line from the screen itself, so that the comparison tests
    // only what lies from row 40 down. It must follow the clearing, which would wipe it out.
    copy_page_rows(visible_page, Page::Scratch, 0, 0, 39);
    EXPECT_TRUE(backend.picture == page_pixels(Page::Scratch));

    play.press(Key::Space);
    EXPECT_TRUE(play.finished());
}

TEST_F(ScriptDisplayTest, ShownStringsAreDrawnInTheirStyle) {
    // The low bit decides whether a string is drawn, the next one whether it is plain on a
    // background or outlined. So 0b11 uses both colours, 0b01 uses 6 and ignores 7, and 0b10 draws
    // nothing.
    string_registers[0] = {"plain", 10, 20, 4, 5, {0b11}};
    string_registers[1] = {"outlined", 12, 22, 6, 7, {0b01}};
    string_registers[2] = {"hidden", 0, 0, 6, 7, {0b10}};
    draw_script_strings();

    set_text_colours(4, 5);
    print_text("plain", 10, 20, Page::Scratch);
    print_text_outlined("outlined", 12, 22, 6, Page::Scratch);
    EXPECT_TRUE(page_pixels(drawing_page) == page_pixels(Page::Scratch));
}

TEST_F(ScriptDisplayTest, AStringThatKeepsDoublingIsStopped) {
    ScriptString& string = string_registers[0];
    string.text = "ab";
    // The string is appended to itself. Unchecked, 20 doublings would give 2 * 2^20 = 2097152
    // characters; it must stop exactly at the limit and report that once, not at each further
    // append.
    for (int n = 0; n < 20; ++n) append_script_string(string, string.text);
    EXPECT_EQ(size_of(string.text), longest_script_string);
    EXPECT_EQ(script_errors().size(), 1U);
}

TEST_F(ScriptDisplayTest, HandlesAreReusedAndDieWithTheirAncestors) {
    for (int handle = 1; handle <= 64; ++handle) ASSERT_EQ(new_handle(SliceType::Container), handle);
    Slice* third = valid_plotslice(3, "test");
    // A child of slice 3, so that deleting the parent later ends two handles at once.
    EXPECT_EQ(new_handle(SliceType::Text, third), 65);
    EXPECT_EQ(plotslice_table.size(), 96U);
    EXPECT_EQ(find_plotslice_handle(third->first_child), 65);
    // Looking up a slice that has no handle gives it one, here the next free number; a null slice
    // gets 0.
    EXPECT_EQ(find_plotslice_handle(ScriptLayerSlice), 66);
    EXPECT_EQ(find_plotslice_handle(nullptr), 0);

    DeleteSlice(third);
    EXPECT_EQ(valid_plotslice(65, "test"), nullptr);
    EXPECT_TRUE(logged("test: slice handle 65 has already been deleted"));
    // Both 3 and 65 are free by now, and the lowest is handed out first.
    EXPECT_EQ(new_handle(SliceType::Container), 3);

    clear_plotslice_handles();
    EXPECT_EQ(find_plotslice_handle(ScriptLayerSlice), 1);
}

TEST_F(ScriptDisplayTest, AHandleOfTheWrongKindIsLogged) {
    const int sprite = load_sprite_plotslice(SpriteType::Walkabout, 0, -1);
    const int rect = new_handle(SliceType::Rectangle);
    const int text = new_handle(SliceType::Text);
    valid_rectslice(rect, "test")->fill = true;
    EXPECT_TRUE(valid_spriteslice(sprite, "test") && valid_textslice(text, "test"));
    // The last argument accepts a rect that fills its parent; without it the same handle is
    // refused below.
    EXPECT_TRUE(valid_resizeable_slice(rect, "test", true));
    EXPECT_EQ(debug_log_text(), "");

    // Each call must fail for the next to be evaluated, so one wrongly accepted handle would also
    // shorten the log compared below. Handles 1, 2 and 3 are the sprite, the rect and the text.
    EXPECT_FALSE(valid_plotslice(int_min, "a") || valid_spriteslice(rect, "b") ||
                 valid_rectslice(text, "c") || valid_textslice(sprite, "d") ||
                 valid_resizeable_slice(sprite, "e") || valid_resizeable_slice(rect, "f") ||
                 valid_resizeable_slice(text, "g"));
    EXPECT_EQ(load_sprite_plotslice(SpriteType::SmallEnemy, 9, -1), 0);
    change_sprite_plotslice(sprite, SpriteType::Hero, -1, {});
    change_rect_plotslice(text, {.style = 1});
    EXPECT_EQ(debug_log_text(),
              "a: invalid slice handle -2147483648\r\n"
              "b: slice handle 2 is not a sprite\r\n"
              "c: slice handle 3 is not a rect\r\n"
              "d: slice handle 1 is not text\r\n"
              "e: slice handle 1 is not resizeable\r\n"
              "f: slice handle 2 cannot be resized while filling parent\r\n"
              "g: text slice handle 3 cannot be resized unless wrap is enabled\r\n"
              "load_sprite_plotslice/Small Enemy: invalid sprite number 9\r\n"
              "change_sprite_plotslice/Hero: invalid sprite number -1\r\n"
              "change_rect_plotslice: Text is not a rect\r\n");
}

}  // namespace
}  // namespace mirabolt
