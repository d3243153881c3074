/*
 * Exercises the slice tree: deletion, reordering, positioning, drawing, and saving and loading as
 * text. The fixture builds the game's tree, a root and five layers, before each test. Tests hang
 * slices on it, mostly on the script layer through box or loaded, then check the links, the pixels
 * on the scratch page or the debug log. Screen positions can go stale when a slice changes, so
 * tests refresh or draw before reading them. Expected colours rely on UI colour n being palette
 * index n.
 */
#include <algorithm>
#include <climits>

#include "engine/base/ending.h"
#include "engine/graphics/primitives.h"
#include "gamedata/lumps.h"
#include "slices/slice_file.h"
#include "slices/slice_layout.h"
#include "slices/slice_tree.h"
#include "slices/slice_types.h"
#include "support/engine_test.h"

namespace mirabolt {
namespace {

using Slices = std::vector<Slice*>;
constexpr Page page = Page::Scratch;

class SliceTest : public EngineTest {
protected:
    SliceTest() { CreateGameSliceTree(); }
    // The tree and the box borders outlive the fixture, so they are dealt with here. Two of the
    // tests have already destroyed the tree by then, so this has to work with or without one.
    ~SliceTest() override {
        SliceModuleInit();
        free_box_borders();
    }

    static Slice* box(int x, int y, int width, int height, Slice* parent = ScriptLayerSlice) {
        Slice* slice = NewSliceByType(SliceType::Rectangle, parent);
        std::tie(slice->x, slice->y, slice->width, slice->height) = std::tuple(x, y, width, height);
        return slice;
    }

    // Also checks that every link agrees with the list.
    static Slices children_of(const Slice* parent) {
        Slices children;
        Slice* previous = nullptr;
        for (Slice* child = parent->first_child; child != nullptr; child = child->next_sibling) {
            EXPECT_EQ(child->parent, parent);
            EXPECT_EQ(child->previous_sibling, previous);
            children.push_back(previous = child);
        }
        EXPECT_EQ(LastChild(parent), previous);
        EXPECT_EQ(parent->child_count, size_of(children));
        return children;
    }

    static void draw() {
        clear_page_rows(page, 0);
        DrawSlice(RootSlice, page);
    }

    // Counts whole rows: top 10 with rows 20 covers rows 10 to 29. The two must not add up to more
    // than page_height, or the range runs past the page.
    static int count_pixels(int colour, int top = 0, int rows = page_height) {
        const auto start = page_pixels(page).begin() + top * page_width;
        return static_cast<int>(std::count(start, start + rows * page_width, colour));
    }

    static std::string saved(const Slice& slice) {
        SliceFileWrite writer;
        EXPECT_TRUE(OpenSliceFileWrite(writer, "tree.txt"));
        SliceSaveToFile(writer, slice);
        EXPECT_TRUE(CloseSliceFileWrite(writer));
        return text_of("tree.txt");
    }

    // Loads into a new child of the script layer, so draw includes the result. The slice comes
    // back even when the text is malformed; the complaints are in the debug log.
    static Slice* loaded(std::string_view text) {
        write_text("in.txt", text);
        SliceFileRead reader;
        EXPECT_TRUE(OpenSliceFileRead(reader, "in.txt"));
        Slice* slice = NewSlice(ScriptLayerSlice);
        LoadSlice(reader, *slice);
        CloseSliceFileRead(reader);
        return slice;
    }
};

TEST_F(SliceTest, DeletingLeavesNothingDangling) {
    Slice* first = box(0, 0, 1, 1);
    const SliceRef doomed = box(50, 50, 1, 1);
    Slice* last = box(3, 4, 1, 1);
    // Makes two levels at once: a child of doomed, and grandchild inside that. With the second
    // child below, deleting doomed frees 4 slices.
    const SliceRef grandchild = NewSlice(NewSlice(doomed));
    NewSlice(doomed);
    last->attach_slice = grandchild;
    slice_handle_table[7] = grandchild;
    const int before = slices_in_use();

    DeleteSlice(doomed);
    EXPECT_EQ(slices_in_use(), before - 4);
    EXPECT_EQ(children_of(ScriptLayerSlice), (Slices{first, last}));
    EXPECT_FALSE(doomed.get() || grandchild.get() || slice_handle_table[7].get());
    RefreshSliceScreenPos(last);
    EXPECT_EQ(last->screen_x, 3);

    // A script's failed move leaves an orphan, which must not outlive the game.
    SetSliceParent(ScriptLayerSlice, last);
    DestroyGameSliceTree();
    EXPECT_FALSE(RootSlice.get() || ScriptLayerSlice.get() || LayerSlice5.get());
    EXPECT_EQ(slices_in_use(), 0);
}

TEST_F(SliceTest, ScriptsCannotDeleteTheLayers) {
    const SliceRef trap = NewSlice(LayerSlice3);
    const SliceRef sprite = NewSpriteSlice(ScriptLayerSlice);
    SetSliceParent(ScriptLayerSlice, NewSlice(trap));
    delete_slice_sparing_layers(trap);
    delete_slice_sparing_layers(BackLayerSlice);
    EXPECT_EQ(trap.get(), nullptr);
    EXPECT_EQ(children_of(RootSlice).size(), 5U);
    EXPECT_EQ(children_of(ScriptLayerSlice), Slices{sprite});

    // The layers keep their order, and one that a script put in another stays there.
    const Slices layers{BackLayerSlice, ScriptLayerSlice, LayerSlice3, LayerSlice4, LayerSlice5};
    Slice* doomed = NewSlice(LayerSlice5);
    SetSliceParent(LayerSlice4, doomed);
    SetSliceParent(BackLayerSlice, doomed);
    SetSliceParent(LayerSlice3, BackLayerSlice);
    delete_slice_sparing_layers(doomed);
    EXPECT_EQ(children_of(RootSlice), (Slices{BackLayerSlice, ScriptLayerSlice, LayerSlice4, LayerSlice5}));
    EXPECT_EQ(LayerSlice3->parent, BackLayerSlice);
    // Puts LayerSlice3 back in front of LayerSlice4. The next round moves three layers in a
    // jumbled order and expects the usual order back, not the order of the moves.
    InsertSiblingSlice(LayerSlice4, LayerSlice3);
    doomed = NewSlice(LayerSlice3);
    for (Slice* layer : {LayerSlice5, ScriptLayerSlice, BackLayerSlice}) SetSliceParent(layer, doomed);
    delete_slice_sparing_layers(doomed);
    EXPECT_EQ(children_of(RootSlice), layers);

    Slice* above_root = NewSlice();
    SetSliceParent(RootSlice, above_root);
    delete_slice_sparing_layers(above_root);
    ASSERT_NE(sprite.get(), nullptr);
    EXPECT_EQ(children_of(RootSlice).size(), 5U);

    DestroyGameSliceTree();
    // The inner NewSlice makes the parent and the outer one its child, so only the child is
    // deleted and 1 slice stays.
    delete_slice_sparing_layers(NewSlice(NewSlice()));
    EXPECT_EQ(slices_in_use(), 1);
}

TEST_F(SliceTest, ReordersChildren) {
    Slice* parent = NewSlice();
    Slice *a = box(0, 5, 0, 0, parent), *b = box(0, 1, 0, 0, parent), *c = box(0, 5, 0, 0, parent);

    InsertSiblingSlice(a, c);
    EXPECT_EQ(children_of(parent), (Slices{c, a, b}));
    // c and a both have y 5 and must keep the order they had, while b with y 1 goes first.
    YSortChildSlices(parent);
    EXPECT_EQ(children_of(parent), (Slices{b, c, a}));
    SwapSiblingSlices(a, b);
    EXPECT_EQ(children_of(parent), (Slices{a, c, b}));
    SetSliceParent(a, parent);
    EXPECT_EQ(children_of(parent), (Slices{c, b, a}));
    c->sort_order = 1;
    // b and a tie at 0 and keep their order, while c with 1 goes last. c reads 0 afterwards, so
    // its number does not carry over to a later sort.
    CustomSortChildSlices(parent, true);
    EXPECT_EQ(children_of(parent), (Slices{b, a, c}));
    EXPECT_EQ(c->sort_order, 0);
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(SliceTest, RefusesMisuse) {
    Slice* parent = box(0, 0, 0, 0);
    Slice* child = NewSlice(parent);

    // Each refused call logs one line, so the log below lists them in call order. The last one,
    // moving a parent into its own child, still detaches the parent from where it was.
    InsertSiblingSlice(child, parent);
    InsertSiblingSlice(RootSlice, child);
    SwapSiblingSlices(child, parent);
    ReplaceSliceType(parent, child);
    ChangeTextSlice(parent, {.text = "x"});
    EXPECT_EQ(children_of(parent), Slices{child});
    EXPECT_EQ(parent->type, SliceType::Rectangle);
    SetSliceParent(parent, child);
    EXPECT_EQ(parent->parent, nullptr);

    EXPECT_EQ(debug_log_text(),
              "slice inbreeding detected\r\n"
              "InsertSiblingSlice: Root shouldn't have siblings\r\n"
              "SwapSiblingSlices: slices are not siblings\r\n"
              "ReplaceSliceType: Only works with orphaned slices\r\n"
              "Attempt to use Rectangle slice " +
                  std::to_string(parent->id) +
                  " as text\r\n"
                  "Detected inbreeding in slice system!\r\n");
}

TEST_F(SliceTest, SurvivesAnyDepthAndCircularAttachment) {
    constexpr int depth = 100000;
    std::string text;
    // Nests 100000 slices with x 1 around a bottom one with x 0, which therefore lands at 100000
    // on the screen. Code that called itself once for each level could run out of stack here.
    for (int i = 0; i < depth; ++i) text += "{\nx:1\nchild:[\n";
    text += "{\n}\n";
    for (int i = 0; i < depth; ++i) text += "]\n}\n";

    Slice* top = loaded(text);
    Slice* bottom = top;
    while (bottom->first_child != nullptr) bottom = bottom->first_child;
    RefreshSliceScreenPos(bottom);
    EXPECT_EQ(bottom->screen_x, depth);
    top->x = 2;
    draw();
    EXPECT_EQ(bottom->screen_x, depth + 1);

    // Attaching the top to its own descendant makes a circle for the position lookup. The refresh
    // only has to end; no position is checked. The 6 slices left are the root and its layers.
    top->attach_slice = bottom;
    RefreshSliceScreenPos(bottom);
    DeleteSlice(top);
    EXPECT_EQ(slices_in_use(), 6);
}

TEST_F(SliceTest, TheWindowClosesWhileAVastTreeIsDrawn) {
    for (int count = 0; count < 5000; ++count) box(0, 0, 1, 1);
    backend.close_requested = true;
    EXPECT_THROW(draw(), ProgramExit);
}

TEST_F(SliceTest, AlignsAnchorsPadsAndFills) {
    Slice* parent = box(10, 20, 101, 60);
    parent->left_padding = 2;
    parent->right_padding = 4;
    parent->top_padding = 6;
    parent->bottom_padding = 8;
    Slice* child = box(1, 1, 11, 10, parent);

    // Padding leaves an area of 95 by 46 at 12, 26. For the centred case, x is the middle, 12 + 47
    // = 59, less half the child's width, 5, plus its own x of 1, giving 55. Case 2, 0 puts the
    // child's left edge at the area's right end: 107 + 1 = 108. With 7 for both, just the child's
    // own 1, 1 is left.
    const struct {
        int align, anchor, x, y;
    } cases[] = {{0, 0, 13, 27}, {1, 1, 55, 45}, {2, 2, 97, 63}, {2, 0, 108, 73}, {7, 7, 1, 1}};
    for (const auto& c : cases) {
        child->horizontal_align = child->vertical_align = static_cast<SliceEdge>(c.align);
        child->horizontal_anchor = child->vertical_anchor = static_cast<SliceEdge>(c.anchor);
        RefreshSliceScreenPos(child);
        EXPECT_EQ(std::pair(child->screen_x, child->screen_y), std::pair(c.x, c.y)) << c.align << c.anchor;
    }

    child->fill = true;
    RefreshSliceScreenPos(child);
    EXPECT_EQ(std::tuple(child->screen_x, child->screen_y, child->width, child->height),
              std::tuple(12, 26, 95, 46));
}

TEST_F(SliceTest, CollidesContainsAndClamps) {
    Slice* square = box(0, 0, 10, 10);
    // The square covers columns 0 to 9, so a box at 9 shares a column and one at 10 only touches.
    // Nothing here refreshes the positions first, so SliceCollide has to work them out itself.
    EXPECT_TRUE(SliceCollide(square, box(9, 0, 10, 10)));
    EXPECT_FALSE(SliceCollide(square, box(10, 0, 10, 10)));
    EXPECT_TRUE(SliceCollide(square, box(-5, -5, 30, 30)));
    EXPECT_TRUE(SliceCollide(square, box(5, -5, 10, 10)));
    EXPECT_FALSE(SliceCollide(square, box(4, -5, 2, 30))) << "a cross";
    EXPECT_TRUE(SliceContains(square, square));
    EXPECT_FALSE(SliceContains(square, box(1, 0, 10, 10)));

    // The left edge takes priority: a box 20 wide at -3 moves to 0 and still sticks out on the
    // right. One that starts at 0 is pulled back by its right edge instead: 10 - 20 = -10. Down
    // the page, height 2 at y 9 goes to 10 - 2 = 8.
    for (const auto& [x, width, clamped] :
         {std::array{-3, 4, 0}, {8, 4, 6}, {3, 4, 3}, {-3, 20, 0}, {0, 20, -10}}) {
        Slice* moved = box(x, 9, width, 2);
        SliceClamp(square, moved);
        EXPECT_EQ(std::pair(moved->x, moved->y), std::pair(clamped, 8));
    }
}

TEST_F(SliceTest, ExtremeNumbersAreSafe) {
    // Signed overflow is undefined in C++, so the code under test cannot simply add up these
    // positions and sizes. No result is checked: the calls only have to come back for all nine
    // pairs.
    for (const int a : {INT_MIN, -1, INT_MAX}) {
        for (const int b : {INT_MIN, 0, INT_MAX}) {
            Slice* parent = box(a, b, b, a);
            parent->left_padding = parent->top_padding = a;
            parent->right_padding = parent->bottom_padding = b;
            Slice* text = NewTextSlice(parent, {.text = "a b\nc", .outline = true, .wrap = true});
            text->x = text->y = a;
            text->width = b;
            text->horizontal_align = text->vertical_anchor = SliceEdge::End;
            box(0, 0, 0, 0, parent)->fill = true;
            draw();
            SliceCollide(parent, text);
            SliceContains(text, parent);
            SliceClamp(parent, text);
            DeleteSlice(parent);
        }
    }
}

TEST_F(SliceTest, DrawsParentsFirstAndSkipsHiddenSubtrees) {
    Slice* parent = box(10, 10, 20, 20);
    ChangeRectangleSlice(parent, {.bg = 5, .fg = 6});
    ChangeRectangleSlice(box(2, 2, 4, 4, parent), {.bg = 7, .fg = 7});
    draw();
    EXPECT_EQ(std::tuple(readpixel(10, 10, page), readpixel(11, 11, page), readpixel(12, 12, page)),
              std::tuple(6, 5, 7));
    parent->visible = false;
    draw();
    EXPECT_EQ(count_pixels(0), page_size);
}

TEST_F(SliceTest, ARectanglesStyleOverridesItsColoursUntilOneIsSet) {
    Slice* slice = NewRectangleSlice(ScriptLayerSlice, {.style = 2});
    const RectangleSliceData& data = *RectangleSliceDataOf(slice);
    const auto look = [&] { return std::tuple(data.style, data.bg, data.fg, data.border); };
    EXPECT_EQ(data.style, -1);
    // The style wins over the bg given in the same call: style 3 yields 24, 25 and border 3. The
    // negative values in the next call change nothing, while a plain fg drops the style to -1 and
    // keeps the other colours.
    ChangeRectangleSlice(slice, {.style = 3, .bg = 5});
    EXPECT_EQ(look(), std::tuple(3, 24, 25, 3));
    ChangeRectangleSlice(slice, {.style = -2, .bg = -1, .border = -2, .translucent = true});
    EXPECT_EQ(look(), std::tuple(3, 24, 25, 3));
    ChangeRectangleSlice(slice, {.fg = 9});
    EXPECT_EQ(look(), std::tuple(-1, 24, 9, 3));
    EXPECT_TRUE(data.translucent);
}

TEST_F(SliceTest, TextWrapsScrollsAndShowsItsCursor) {
    Slice* slice = NewTextSlice(ScriptLayerSlice);
    ChangeTextSlice(slice, {.text = "one two three"});
    EXPECT_EQ(std::pair(slice->width, slice->height), std::pair(104, 10));
    slice->width = 7;
    slice->x = 260;
    ChangeTextSlice(slice, {.text = "\x01\xFF", .wrap = true});
    EXPECT_EQ(WrapTextSliceLines(*slice), (std::vector<std::string>{"one two", "three"}));

    slice->x = 0;
    slice->width = 40;
    TextSliceData& text = *TextSliceDataOf(slice);
    text.first_line = 1;
    text.line_limit = 1;
    text.show_cursor = true;
    text.cursor = 7;
    UpdateTextSlice(*slice);
    EXPECT_EQ(std::pair(text.line_count, slice->height), std::pair(3, 10));
    for (const int cursor_colour : {8, 7}) {
        draw();
        EXPECT_EQ(readpixel(24, 0, page), cursor_colour) << "after \"two\"";
        EXPECT_EQ(count_pixels(cursor_colour), 64);
        EXPECT_GT(count_pixels(13, 0, 10), 0);
        EXPECT_EQ(count_pixels(13, 10, 20), 0);
    }
}

TEST_F(SliceTest, SpritesLoadFlipAndCheckTheirFrames) {
    working_folder = path("");
    game_base_path = path("game");
    // Eight frames of 200 bytes, two pixels to a byte, make pictures of 20 by 20. One pixel is not
    // 0 and the palette is filled with 99, so a single 99 shows, at 0 or 19 according to the
    // flips.
    Bytes walkabout(8 * 200);
    walkabout[200] = 0x30;  // the top left pixel of frame 1
    write_file("game.pt4", walkabout);
    Bytes palettes(32, 99);
    put_dword(palettes, 0, 4444);
    write_file("game.pal", palettes);

    Slice* slice = NewSpriteSlice(ScriptLayerSlice);
    draw();
    EXPECT_TRUE(logged("null sprite ptr for slice"));
    ChangeSpriteSlice(slice, {.type = SpriteType::Walkabout, .palette = 0, .frame = 1});
    ChangeSpriteSlice(slice, {.frame = 8});
    EXPECT_TRUE(logged("Sprite frame 8 is out of range for Walkabout sprites, valid range 0 to 7"));
    for (const auto& [across, down] : {std::pair(false, false), {true, false}, {false, true}, {true, true}}) {
        ChangeSpriteSlice(slice, {.flip_horizontal = across, .flip_vertical = down});
        draw();
        EXPECT_EQ(readpixel(across ? 19 : 0, down ? 19 : 0, page), 99);
        EXPECT_EQ(count_pixels(99), 1);
    }

    // Writing the field directly gets past the range check in ChangeSpriteSlice, so drawing has to
    // catch the bad frame and put it back to 0.
    SpriteSliceDataOf(slice)->frame = 8;
    draw();
    EXPECT_EQ(SpriteSliceDataOf(slice)->frame, 0);
    EXPECT_EQ(sprite_sets_in_use(), 1);
    DeleteSlice(slice);
    EXPECT_EQ(sprite_sets_in_use(), 0);
}

TEST_F(SliceTest, TheSelectedMenuItemBlinks) {
    // Items count from 0, so 1 selects "on". Its colour changes from 4 to 3 between draws, the
    // disabled item stays 2, and an item outside a menu gets 13.
    Slice* menu = NewMenuSlice(ScriptLayerSlice, {.selected = 1});
    NewMenuItemSlice(menu, {.caption = "off", .disabled = true});
    NewMenuItemSlice(menu, {.caption = "on"})->y = 20;
    NewMenuItemSlice(ScriptLayerSlice, {.caption = "stray"})->y = 40;
    for (const int selected : {4, 3}) {
        draw();
        EXPECT_GT(count_pixels(2, 0, 10), 0);
        EXPECT_GT(count_pixels(selected, 20, 10), 0);
        EXPECT_GT(count_pixels(13, 40, 10), 0);
    }
}

TEST_F(SliceTest, FilesHoldOnlyWhatIsUnusualAndReadBack) {
    Slice* parent = box(-5, 0, 30, 0);
    parent->visible = false;
    parent->vertical_anchor = SliceEdge::End;
    ChangeRectangleSlice(parent, {.style = 0, .translucent = true});
    NewTextSlice(parent, {.text = "a:\"b\" #", .wrap = true});
    ChangeSpriteSlice(NewSpriteSlice(parent),
                      {.type = SpriteType::Weapon, .palette = 0, .flip_vertical = true});

    const std::string text = saved(*parent);
    EXPECT_EQ(text,
              "#MBT SliceTree - This format has not yet been finalized\r\n"
              "{\r\n x:-5\r\n w:30\r\n vis:false\r\n anv:2\r\n type:\"Rectangle\"\r\n"
              " style:0\r\n fg:19\r\n bg:18\r\n trans:true\r\n border:0\r\n child:[\r\n"
              "  {\r\n   w:56\r\n   type:\"Text\"\r\n   s:\"a:\\\"b\\\" #\"\r\n   wrap:true\r\n  }\r\n"
              "  {\r\n   w:24\r\n   h:24\r\n   type:\"Sprite\"\r\n   sprtype:5\r\n   pal:0\r\n   "
              "flipv:true\r\n  }\r\n"
              " ]\r\n}\r\n");
    // Loading and saving again has to give the same text. The empty log also shows that the reader
    // accepts the opening # line without complaint.
    EXPECT_EQ(saved(*loaded(text)), text);
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(SliceTest, TheReaderReportsAndCarriesOn) {
    // x still becomes 5 despite the mismatch report, and "nonsense" is reported twice, the second
    // time under the key left from the line before. After "child:[" the reader expects a child at
    // once, so it takes "]" and "}" as bad lines of that child. That is why child_count is 1 and
    // the file ends too soon.
    const Slice* slice =
        loaded("junk\n{\nx:5  # five\nsize:3\nnonsense\ntype:\"rectangle\"\ny:7\nchild:[\n]\n}\n");
    EXPECT_EQ(std::tuple(slice->x, slice->y, slice->type, slice->child_count),
              std::tuple(5, 7, SliceType::Root, 1));
    EXPECT_EQ(debug_log_text(),
              "LoadSlice expected { in line 1 but found:\r\njunk\r\n"
              "LoadSlice integer conversion mismatch 5<>5   in line 3\r\nx:5  # five\r\n"
              "LoadSlice ignored key \"size\" at line 4\r\nsize:3\r\n"
              "LoadSliceSplitPair failed on line 5\r\nnonsense\r\n"
              "LoadSlice ignored key \"size\" at line 5\r\nnonsense\r\n"
              "LoadSlice expected { in line 9 but found:\r\n]\r\n"
              "LoadSlice expected { in line 10 but found:\r\n}\r\n"
              "LoadSlice: File ended mid-slice on line 10\r\n}\r\n"
              "LoadSlice: File ended mid-slice on line 10\r\nchild:[\r\n");
}

TEST_F(SliceTest, HostileFilesAreSafeToDraw) {
    // The width has more digits than a 32-bit int can hold. Every slice hangs on the script layer,
    // so the single draw below covers them all.
    loaded("{\ntype:\"Rectangle\"\nstyle:999\nborder:99\nw:99999999999\n}");
    loaded("{\ntype:\"Sprite\"\nsprtype:-9\nrec:-4\nframe:-1\n}");
    loaded("{\ntype:\"MenuItem\"\n}");
    loaded("{\ntype:\"Text\"\ns:\"\ns:\n}");
    draw();
    EXPECT_TRUE(logged("invalid style 999"));
    EXPECT_TRUE(logged("invalid sprite type -9"));
    EXPECT_TRUE(logged("StripQuotes: unmatched quotes"));
}

}  // namespace
}  // namespace mirabolt
