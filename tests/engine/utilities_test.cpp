/*
 * Pins down the exact results of the small helpers for numbers, random values, text, paths and
 * stacks, odd ones included. Most tests are tables of input and expected output, so a new case is
 * a new row. The stack tests run in a sandbox, where one of them reads the log. The word stack is
 * reached through free functions and must be set up before use and freed after it.
 */
#include <gtest/gtest.h>

#include "engine/base/numbers.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/base/stacks.h"
#include "engine/base/text.h"
#include "support/sandbox.h"

namespace mirabolt {
namespace {

TEST(Numbers, KeepTheOdditiesThatGamesRelyOn) {
    // With its limits reversed, the upper limit wins.
    EXPECT_EQ(clamp_int(5, 10, 0), 0);
    EXPECT_EQ(wrap_int(3, 0, 3, 1), 0);
    EXPECT_EQ(wrap_int(0, 0, 3, -1), 3);
    // The range is taken off only once: 3 + 6 = 9, less the 4 values from 0 to 3, is 5, which is
    // still outside.
    EXPECT_EQ(wrap_int(3, 0, 3, 6), 5);
}

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},        {2.5, 2},        {-2.5, -2},
                                            {-2.6, -3}, {1e30, int_max}, {-1e30, int_min}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(round_int(value), rounded) << value;
    // Plain C++ division would give 0 and a remainder of -5.
    EXPECT_EQ(floor_div(-5, 20), -1);
    EXPECT_EQ(floor_mod(-5, 20), 15);
}

TEST(Random, SpreadCoversItsRangeAndNoMore) {
    seed_random(7);
    int low = int_max;
    int high = int_min;
    for (int i = 0; i < 1000; ++i) {
        // The upper end is excluded: 100 with a spread of 10 gives 90 to 109. The fixed seed makes
        // the 1000 draws repeatable.
        const int value = spread_random(100, 10);
        low = min_int(low, value);
        high = max_int(high, value);
    }
    EXPECT_EQ(low, 90);
    EXPECT_EQ(high, 109);
}

TEST(Text, WrapsAtSeparatorsThenBlanksThenAnywhere) {
    const struct {
        const char* text;
        int width;
        const char* wrapped;
    } cases[] = {
        {"abcdef", 5, "abcde|f"},
        {"ab cd ef", 5, "ab cd|ef"},
        {"a|b c d e", 5, "a|b c d|e"},
        {"abcde|fg", 5, "abcde|fg"},
        {"short", 5, "short"},
        {"abc", 0, "a|b|c"},
        {"ab cdefghi", 4, "ab|cdef|ghi"},
        {"", -3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(word_wrap(c.text, c.width, '|'), c.wrapped);
    // The widest line counts: 4 characters of 8 pixels.
    EXPECT_EQ(text_width_px("ab\nabcd\n"), 32);
}

TEST(Text, AStarInsideAMaskNeedsOneCharacter) {
    const struct {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"axb", "a*b", true}, {"ab", "a*b", false},   {"a", "a*", true},          {"abc", "a?c", true},
        {"any", "", true},    {"abcd", "abc", false}, {"a.b.rpg", "*.rpg", true}, {"a.rpgx", "*.rpg", false},
        {"xab", "ab", false}, {"ab", "abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wildcard_match(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(Text, SpacedNumbersKeepRoomForTheSign) {
    EXPECT_EQ(int_text_spaced(5), " 5");
    EXPECT_EQ(int_text_spaced(-5), "-5");
    EXPECT_EQ(double_text_spaced(18), " 18");
    // Printed as a double, the same value would show further digits.
    EXPECT_EQ(single_text_spaced(0.1F), " 0.1");
}

TEST(Paths, OnlyTheLastComponentHasAnExtension) {
    EXPECT_EQ(strip_extension("/my.games/quest"), "/my.games/quest");
    EXPECT_EQ(strip_extension("/my.games/quest.v2.rpg"), "/my.games/quest.v2");
    EXPECT_EQ(file_extension("/my.games/quest"), "");
    EXPECT_EQ(path_filename("quest.rpg"), "quest.rpg");
    EXPECT_EQ(path_directory("quest.rpg"), "");
    EXPECT_EQ(path_join("/", "quest.rpg"), "/quest.rpg");
}

using Stacks = SandboxTest;

TEST_F(Stacks, TheWordStackGrowsAndSurvivesUnderflow) {
    word_stack_init();
    for (int i = 0; i < 20000; ++i) push_word(-i);
    push_dword(70000);
    // 70000 does not fit into 16 bits, so the peek has to read both halves.
    EXPECT_EQ(word_stack_peek(-1), 70000);
    EXPECT_EQ(word_stack_peek(-20000), 0);
    EXPECT_EQ(pop_dword(), 70000);
    EXPECT_EQ(pop_word(), -19999);

    word_stack_free();
    EXPECT_EQ(pop_word(), 0);
    EXPECT_TRUE(logged("underflow"));
}

TEST_F(Stacks, TheIntStackGrowsUntilTheValuesFit) {
    IntStack stack;
    intstack_create(stack);
    stack.push(42);
    // Reserving rounds up, 600 to 1020, and the value pushed before must survive both
    // enlargements.
    intstack_reserve(stack, 600);
    EXPECT_EQ(stack.capacity, 1020);
    intstack_reserve(stack, 3000);
    EXPECT_EQ(stack.capacity, 3068);
    EXPECT_EQ(stack.pop(), 42);
}

}  // namespace
}  // namespace mirabolt
