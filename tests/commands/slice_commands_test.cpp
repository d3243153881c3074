// Handles are handed out from 1, so these tests name their slices by the order of making.

#include "command_test.h"
#include "script/slice_handles.h"
#include "script/strings.h"
#include "slices/slice_tree.h"

namespace mirabolt {
namespace {

using SliceCommandsTest = CommandTest;

// Sprites.

TEST_F(SliceCommandsTest, LoadsAndReplacesSpritesOfEveryType) {
    // Set 1 has to exist for each type, or loading and replacing it would be refused.
    for (int type = 0; type < sprite_type_count; ++type) game.sprites(gb::SpriteType{type})[1] = {};
    start_game();
    // The names stand in the order of the sprite types, as the loop index serves for both.
    const std::string kinds[] = {"hero",   "small enemy", "medium enemy", "large enemy", "walkabout",
                                 "weapon", "attack",      "border",       "portrait"};
    // Slice 1 lives through the whole loop and changes its type each round. Slice 2 is freed in
    // each round, so its handle can be expected again in the next.
    expect_answers({{cmd("load hero sprite", 0, 0), 1}});
    for (int type = 0; type < sprite_type_count; ++type) {
        SCOPED_TRACE(kinds[type]);
        // The type number doubles as the palette, so that a palette left over from the round
        // before would be noticed.
        expect_answers({
            {cmd("load " + kinds[type] + " sprite", 1, type), 2},
            {cmd("get sprite type", 2), type},
            {cmd("get sprite set number", 2), 1},
            {cmd("get sprite palette", 2), type},
            {cmd("sprite frame count", 2), sprite_types[SpriteType{type}].frames},
            {cmd("free sprite", 2)},
            {cmd("replace " + kinds[type] + " sprite", 1, 1, -1), 0},
            {cmd("get sprite type", 1), type},
            {cmd("get sprite palette", 1), -1},
            {cmd("slice width", 1), sprite_types[SpriteType{type}].width},
        });
    }
    expect_log({});
}

TEST_F(SliceCommandsTest, ASpriteKeepsWhatACommandDoesNotChange) {
    start_game();
    // Palette -2 keeps the old one, so replacing the picture preserves palette 3, frame 2 and the
    // flip. A clone takes these over but not the position. For flipping, -2 has no such meaning:
    // like 5, it is simply not zero and turns the flip on.
    expect_answers({
        {cmd("load walkabout sprite", 0, -1), 1},
        {cmd("set sprite palette", 1, 3)},
        {cmd("set sprite frame", 1, 2)},
        {cmd("horiz flip sprite", 1, 5)},
        {cmd("place sprite", 1, 40, 50)},
        {cmd("replace hero sprite", 1, 0, -2)},
        {cmd("clone sprite", 1), 2},
        {cmd("slice is sprite", 2), 1},
        {cmd("get sprite palette", 2), 3},
        {cmd("get sprite frame", 2), 2},
        {cmd("sprite is horiz flipped", 2), 1},
        {cmd("sprite is vert flipped", 2), 0},
        {cmd("slice x", 2), 0},
        {cmd("vert flip sprite", 2, -2)},
        {cmd("horiz flip sprite", 2, 0)},
        {cmd("sprite is horiz flipped", 2), 0},
        {cmd("sprite is vert flipped", 2), 1},
        {cmd("get sprite palette", 2), 3},
        {cmd("set sprite palette", 1, 0)},
    });
    tick();
    // The sprite's corner is at 40,50, so this pixel lies five in and five down, inside the hero
    // picture that replaced the walkabout.
    EXPECT_EQ(backend.picture[55 * page_width + 45], gb::plain_sprite_colour(gb::SpriteType::Hero));
}

TEST_F(SliceCommandsTest, SpriteCommandsLogWhatTheyRefuse) {
    start_game();
    // A refused load uses up no handle, so the rectangle gets 1. Refusals leave the slice as it
    // was: the rectangle is not freed, and the weapon is still a weapon after the failed
    // replacement. Asking whether a slice is a sprite is no mistake and logs nothing.
    expect_answers({
        {cmd("load walkabout sprite", 1, 0), 0},
        {cmd("create rect", 5, 5, 0), 1},
        {cmd("load weapon sprite", 0, 0), 2},
        {cmd("free sprite", 1)},
        {cmd("slice is sprite", 1), 0},
        {cmd("clone sprite", 1), 0},
        {cmd("replace attack sprite", 2, 1, 0)},
        {cmd("set sprite frame", 2, 2)},
        {cmd("get sprite type", 2), to_int(SpriteType::Weapon)},
        {cmd("get sprite frame", 0), 0},
    });
    expect_log({
        "load_sprite_plotslice/Walkabout: invalid sprite number 1",
        "free sprite: slice 1 is a Rectangle",
        "clone sprite: slice handle 1 is not a sprite",
        "change_sprite_plotslice/Attack: invalid sprite number 1",
        "Sprite frame 2 is out of range for Weapon sprites, valid range 0 to 1",
        "get sprite frame: invalid slice handle 0",
    });
}

// Layout and the tree.

TEST_F(SliceCommandsTest, LaysASliceOutInItsParent) {
    start_game();
    // Screen positions add up parent, padding and offset: 10 + 4 + 1 = 15 and 20 + 3 + 2 = 25.
    // Inside the padding the parent measures 90 by 52, so right and middle alignment give 14 + 90
    // + 1 = 105 and 23 + 26 + 2 = 51. Edges count from the offset and anchor: 30 wide and centred
    // on 1 runs from -14 to 16. Asking for the screen position while filling lays the slice out,
    // and it keeps that size afterwards.
    expect_answers({
        {cmd("create container", 100, 60), 1},
        {cmd("create container", 0, 0), 2},
        {cmd("set parent", 2, 1)},
        {cmd("place sprite", 1, 10, 20)},
        {cmd("set slice width", 2, 30)},
        {cmd("set slice height", 2, 8)},
        {cmd("set slice x", 2, 1)},
        {cmd("set slice y", 2, 2)},
        {cmd("set top padding", 1, 3)},
        {cmd("set left padding", 1, 4)},
        {cmd("set bottom padding", 1, 5)},
        {cmd("set right padding", 1, 6)},
        {cmd("get top padding", 1), 3},
        {cmd("get left padding", 1), 4},
        {cmd("get bottom padding", 1), 5},
        {cmd("get right padding", 1), 6},
        {cmd("slice screen x", 2), 15},
        {cmd("slice screen y", 2), 25},

        {cmd("set horiz align", 2, 2)},
        {cmd("set vert align", 2, 1)},
        {cmd("set horiz anchor", 2, 1)},
        {cmd("set vert anchor", 2, 2)},
        {cmd("slice screen x", 2), 105},
        {cmd("slice screen y", 2), 51},
        {cmd("slice edge x", 2, 0), -14},
        {cmd("slice edge x", 2, 2), 16},
        {cmd("slice edge y", 2, 1), -2},
        {cmd("slice edge y", 2, 3), 0},

        {cmd("fill parent", 2, 9)},
        {cmd("is filling parent", 2), 1},
        {cmd("set slice width", 2, 1)},
        {cmd("slice screen x", 2)},
        {cmd("fill parent", 2, 0)},
        {cmd("slice width", 2), 90},
        {cmd("slice height", 2), 52},
        {cmd("slice y", 2), 2},

        {cmd(325, 2, 0)},
        {cmd("get slice visible", 2), 0},
        {cmd(417, 2, 256)},
        {cmd("get slice visible", 2), 1},
        {cmd("set slice extra", 2, 2, -8)},
        {cmd("set slice extra", 2, 3, 1)},
        {cmd("get slice extra", 2, 2), -8},
        {cmd("get slice extra", 2, 3), 0},
    });
    expect_log({
        "slice edge y: invalid edge 3",
        "set slice width: slice handle 2 cannot be resized while filling parent",
    });
}

TEST_F(SliceCommandsTest, OrdersAndWalksSiblings) {
    start_game();
    const Variable child = local(0), digits = local(1);
    // Builds a script that goes through the children of slice 4 from first to last and joins their
    // handles into one number, so 2, 1, 3 reads as 213. It is installed while the list is put
    // together but runs when its turn comes, and so sees the moves made before it.
    const auto order = [&] {
        return call_script(install({
            child = cmd("first child", 4),
            while_(child, {digits = digits * 10 + child, child = cmd("next sibling", child)}),
            return_(digits),
        }));
    };
    // The three containers take handles 1 to 3, so the sprite layer that holds them gets 4 when it
    // is first asked for.
    run({for_(child, 1, 3, {cmd("create container", 1, 1)})});
    // To front makes a slice the last child and to back the first. Both sorts keep equals in their
    // order: with y 9 for slice 3 and 0 for the others, 3, 2, 1 becomes 2, 1, 3. The final
    // argument of sort children renumbers the sort order from 0, which replaces the -1.
    expect_answers({
        {cmd("sprite layer"), 4},
        {cmd("sprite layer"), 4},
        {order(), 123},
        {cmd("slice to front", 1)},
        {cmd("slice to back", 3)},
        {cmd("slice to back", 3)},
        {order(), 321},
        {cmd("last child", 4), 1},
        {cmd("previous sibling", 1), 2},
        {cmd("previous sibling", 3), 0},
        {cmd("first child", 1), 0},
        {cmd("set slice y", 3, 9)},
        {cmd("y sort children", 4)},
        {order(), 213},
        {cmd("set sort order", 3, -1)},
        {cmd("sort children", 4, 0)},
        {order(), 321},
        {cmd("get sort order", 3), -1},
        {cmd("sort children", 4, 1)},
        {cmd("get sort order", 3), 0},
    });
    expect_log({});
}

TEST_F(SliceCommandsTest, RefusesToBreakTheTree) {
    start_game();
    // Making a parent the child of its own child would close a loop, so the tree stays as it was.
    // Freeing slice 1 takes its child 2 along, and handle 1 is then given out again.
    expect_answers({
        {cmd("create container", 1, 1), 1},
        {cmd("create container", 1, 1), 2},
        {cmd("set parent", 2, 1)},
        {cmd("check parentage", 2, 1), 1},
        {cmd("check parentage", 1, 2), 0},
        {cmd("set parent", 1, 2)},
        {cmd("first child", 1), 2},
        {cmd("free slice", cmd("sprite layer"))},
        {cmd("slice is container", 1), 1},
        {cmd("free slice", 1)},
        {cmd("set parent", 2, 65)},
        {cmd("create text"), 1},
    });
    // A handle that was freed is reported differently from one that never existed, and the last
    // set parent logs both of its bad handles.
    expect_log({
        "set parent: cannot make slice 1 a child of its own child 2",
        "free slice: cannot free Special slice 3",
        "set parent: slice handle 2 has already been deleted",
        "set parent: invalid slice handle 65",
    });
}

TEST_F(SliceCommandsTest, FreeingSparesALayerOfTheGame) {
    start_game();
    const Variable mine = local(0);
    for (const char* command : {"free slice", "free sprite"}) {
        // A new sprite starts inside the sprite layer, so it has to move out to a neighbour first;
        // otherwise the layer would become a child of its own child.
        run({
            mine = cmd("load hero sprite", 0, 0),
            cmd("set parent", mine, cmd("previous sibling", cmd("sprite layer"))),
            cmd("set parent", cmd("sprite layer"), mine),
            cmd(command, mine),
        });
        // The layer was below the freed slice, so freeing has to move it back under the root. The
        // assertion stops the test before a layer that is gone could be read.
        ASSERT_TRUE(ScriptLayerSlice) << command;
        EXPECT_EQ(ScriptLayerSlice->parent, RootSlice);
    }
    expect_log({});
}

TEST_F(SliceCommandsTest, CollidesAndClampsByScreenPosition) {
    start_game();
    // Slice 1 covers 20 to 69 both ways, so 69 is still inside and 70 is not. At 65,15 slice 2
    // overlaps it without being contained. Clamping moves it the least it needs: x to 70 - 10 = 60
    // and y to 20.
    expect_answers({
        {cmd("create container", 50, 50), 1},
        {cmd("create container", 10, 10), 2},
        {cmd("place sprite", 1, 20, 20)},
        {cmd("slice collide point", 1, 20, 69), 1},
        {cmd("slice collide point", 1, 70, 20), 0},
        {cmd("slice collide", 1, 2), 0},
        {cmd("place sprite", 2, 65, 15)},
        {cmd("slice collide", 1, 2), 1},
        {cmd("slice contains", 1, 2), 0},
        {cmd("clamp slice", 2, 1)},
        {cmd("slice x", 2), 60},
        {cmd("slice y", 2), 20},
        {cmd("slice contains", 1, 2), 1},
        {cmd("slice contains", 2, 1), 0},
    });
}

// Rectangles and texts.

TEST_F(SliceCommandsTest, ARectangleHasAStyleOrALookOfItsOwn) {
    start_game();
    // A style supplies border and colours together. Changing one colour makes the style -1 while
    // the other values stay, and setting a style replaces them all again. Transparency -2 leaves
    // the value alone, and 7 reads back as -1. An unknown style is logged, but the rectangle is
    // still made, without a style.
    expect_answers({
        {cmd("create rect", 30, 40, 2), 1},
        {cmd("slice is rect", 1), 1},
        {cmd("slice height", 1), 40},
        {cmd("get rect style", 1), 2},
        {cmd("get rect border", 1), 2},
        {cmd("get rect bgcol", 1), ui_colors[ui_box_fill(2)]},
        {cmd("set rect fgcol", 1, 255)},
        {cmd("get rect style", 1), -1},
        {cmd("set rect bgcol", 1, 7)},
        {cmd("set rect border", 1, -1)},
        {cmd("get rect fgcol", 1), 255},
        {cmd("get rect bgcol", 1), 7},
        {cmd("get rect border", 1), -1},
        {cmd("set rect trans", 1, -2)},
        {cmd("get rect trans", 1), 0},
        {cmd("set rect trans", 1, 7)},
        {cmd("get rect trans", 1), -1},
        {cmd("set rect style", 1, 14)},
        {cmd("get rect fgcol", 1), ui_colors[ui_box_edge(14)]},

        {cmd("create rect", 1, 1, 20), 2},
        {cmd("get rect style", 2), -1},
        {cmd("set rect border", 0, 15)},
        {cmd("set rect fgcol", 1, 256)},
        {cmd("set rect bgcol", 0, 1)},
        {cmd("set rect trans", cmd("create text"), 1)},
        {cmd("get rect style", 3), 0},
    });
    // With handle 0, a border out of range is reported before the handle is looked at, while a
    // valid colour gets as far as the handle.
    expect_log({
        "create rect: invalid style 20",
        "set rect border: invalid border 15",
        "set rect fgcol: invalid fgcol 256",
        "change_rect_plotslice: invalid slice handle 0",
        "change_rect_plotslice: Text is not a rect",
        "get rect style: slice handle 3 is not a rect",
    });
}

TEST_F(SliceCommandsTest, ATextSliceCopiesItsTextAndWrapsIt) {
    start_game();
    // The text is copied, so clearing the string leaves the width at 7 letters * 8 = 56. A width
    // can be set once wrap is on: 32 holds four letters, which breaks the text into two lines of
    // 10 pixels each. For wrap and outline -2 means no change. A refused colour keeps the old one,
    // 9.
    expect_answers({
        {cmd("create text"), 1},
        {cmd("slice is text", 1), 1},
        {set_string(0, "one two")},
        {cmd("set slice text", 1, 0)},
        {cmd("clear string", 0)},
        {cmd("set text color", 1, 9)},
        {cmd("slice width", 1), 56},
        {cmd("set slice width", 1, 32)},
        {cmd("set wrap", 1, -1)},
        {cmd("set wrap", 1, -2)},
        {cmd("get wrap", 1), 1},
        {cmd("set slice width", 1, 32)},
        {cmd("set text bg", 1, 4)},
        {cmd("slice height", 1), 20},
        {cmd("set outline", 1, -2)},
        {cmd("get outline", 1), 0},
        {cmd("set outline", 1, 3)},
        {cmd("get outline", 1), 1},
        {cmd("set text color", 1, -1)},
        {cmd("get text color", 1), 9},
        {cmd("get text bg", 1), 4},
        {cmd("set slice text", 1, 32)},
        {cmd("set text bg", cmd("create rect", 1, 1, 0), 256)},
    });
    // The last command has the wrong kind of slice as well as a colour out of range, and just the
    // slice is reported.
    expect_log({
        "set slice width: text slice handle 1 cannot be resized unless wrap is enabled",
        "set text color: invalid color -1",
        "set slice text: invalid string ID 32",
        "set text bg: slice handle 2 is not text",
    });
}

// Runaway scripts.

TEST_F(SliceCommandsTest, TheDeepestTreeIsDrawnAndFreedAndCannotGrow) {
    start_game();
    ASSERT_EQ(answer(cmd("create container", 1, 1)), 1);
    // Each new slice goes below the one before, which makes a single chain as long as the limit
    // allows, the hardest case for code that walks up or down the tree.
    Slice* leaf = plotslice_table[0];
    while (slices_in_use() < most_script_slices) leaf = NewSlice(leaf);

    expect_answers({
        {cmd("slice screen x", new_plotslice_handle(*leaf)), 0},
        {cmd("create container", 1, 1), 0},
        {cmd("create rect", 1, 1, 0), 0},
        {cmd("create text"), 0},
        {cmd("load hero sprite", 0, 0), 0},
    });
    // One error for each of the four slices that could not be made; laying out the deepest one
    // adds none.
    EXPECT_EQ(size_of(script_errors()), 4);
    tick();
    // Freeing the top of the chain has to release all of it, and then there is room again and
    // handle 1 is free.
    expect_answers({{cmd("free slice", 1)}, {cmd("create text"), 1}});
}

TEST_F(SliceCommandsTest, SlicesHoldOnlySoMuchText) {
    start_game();
    // As many texts of the greatest length as the shared limit holds. The loop runs from 0 to
    // room, one more than that, so that the last text does not fit.
    constexpr int room = most_slice_characters / longest_script_string;
    string_registers[0].text.assign(longest_script_string, 'a');
    // Setting the first text again swaps one string for another of the same length, so the total
    // does not grow and no second error is due.
    run({for_(local(0), 0, room, {cmd("set slice text", cmd("create text"), 0)}),
         cmd("set slice text", 1, 0)});
    EXPECT_EQ(size_of(script_errors()), 1);
    // The slice that went over the limit exists but has stayed empty, hence no width.
    EXPECT_EQ(answer(cmd("slice width", room + 1)), 0);
}

}  // namespace
}  // namespace mirabolt
