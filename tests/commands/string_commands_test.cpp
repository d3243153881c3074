/*
 * Runs script commands on the numbered string registers and compares the text, the answer and the
 * log with tables of expected values. Edits of register 0 go through expect_edits, which refills
 * that register before a row, so a row does not depend on what the row above did to it; the other
 * registers keep what the test gave them. Commands that merely read go through expect_answers. In
 * the tables, a refused edit leaves the text as it was and answers 0.
 */
#include "command_test.h"
#include "script/strings.h"
#include "world/party.h"

namespace mirabolt {
namespace {

class StringCommandsTest : public CommandTest {
protected:
    // What register 0 holds after the command, and what the command answered.
    struct Edit {
        std::string before;
        Expr command;
        std::string after;
        // A row that leaves this out still demands an answer of 0; it does not skip the check.
        int answer = 0;
    };

    void expect_edits(const std::vector<Edit>& edits) {
        for (const Edit& edit : edits) {
            // The row number is the element's distance from the start of the vector plus one, so
            // the first row is row 1. This needs the loop to take a reference: a copy would have
            // an address outside the vector.
            SCOPED_TRACE(testing::Message() << "row " << &edit - edits.data() + 1);
            string_registers[0].text = edit.before;
            EXPECT_EQ(answer(edit.command), edit.answer);
            EXPECT_EQ(string_registers[0].text, edit.after);
        }
    }
};

TEST_F(StringCommandsTest, EditsStayWithinTheText) {
    start_game();
    string_registers[1].text = "xy";
    // Positions count from 1: deleting character 3 of "abc" removes the c, while 0 and 4 fall
    // outside and change nothing. Appending answers the new length. Code 0 is a real character, so
    // that row builds its text with an explicit length. In trim string, -1 strips the spaces at
    // both ends but keeps a tab; other values are a first position and a length, cut to fit, so -5
    // and 2 give "ab".
    expect_edits({
        {"ab", cmd("clear string", 0), ""},
        {"ab", cmd("append ascii", 0, 255), "ab\xFF", 3},
        {"ab", cmd("append ascii", 0, 0), std::string("ab\0", 3), 3},
        {"ab", cmd("append ascii", 0, 256), "ab"},
        {"ab", cmd("append number", 0, 7), "ab7", 3},
        {"", cmd("append number", 0, int_min), "-2147483648", 11},
        {"ab", cmd("copy string", 0, 1), "xy"},
        {"ab", cmd("concatenate string", 0, 1), "abxy", 4},
        {"ab", cmd("concatenate string", 0, 0), "abab", 4},
        {"abc", cmd("delete char", 0, 3), "ab"},
        {"abc", cmd("delete char", 0, 0), "abc"},
        {"abc", cmd("delete char", 0, 4), "abc"},
        {"abc", cmd("replace char", 0, 1, 'z'), "zbc"},
        {"abc", cmd("replace char", 0, 4, 'z'), "abc"},
        {"abc", cmd("replace char", 0, 1, -1), "abc"},
        {"  a b\t ", cmd("trim string", 0, -1, 0), "a b\t"},
        {"abc", cmd("trim string", 0, 2, int_max), "bc"},
        {"abc", cmd("trim string", 0, -5, 2), "ab"},
        {"abc", cmd("trim string", 0, 4, 1), ""},
        {"abc", cmd("trim string", 0, 1, 0), ""},
        {"", cmd("trim string", 0, 0, 1), ""},
        {"<${S1}>", cmd("expand string", 0), "<xy>"},
        {"ab", set_string(0, "table"), "table"},
        {"ab", append_string(0, "table"), "abtable"},
        {"ab", cmd("set string from table", 0, 0), "ab"},
        {"ab", cmd("set string from table", 0, table_text("table") + 1000), "ab"},
    });
    // The character codes, positions and table offsets out of range above are refused without a
    // message.
    expect_log({});
}

TEST_F(StringCommandsTest, ReadsAndSearches) {
    start_game();
    string_registers[0].text = "abcab\xE9";
    string_registers[1].text = "ab";
    string_registers[2].text = "-120";
    string_registers[3].text = "\xE9";
    // From position 2 the next "ab" starts at 4; from 5 there is none, hence 0. A start of -9
    // counts as 1, and 99 as the last character, which is still found at 6. Equal texts compare as
    // -1.
    expect_answers({
        {cmd("string length", 0), 6},
        {cmd("ascii from string", 0, 6), 0xE9},
        {cmd("ascii from string", 0, 7), 0},
        {cmd("ascii from string", 0, 0), 0},
        {cmd("string compare", 30, 31), -1},
        {cmd("string compare", 0, 1), 0},
        {cmd("search string", 0, 1, -9), 1},
        {cmd("search string", 0, 1, 2), 4},
        {cmd("search string", 0, 1, 5), 0},
        {cmd("search string", 0, 3, 99), 6},
        {cmd("search string", 31, 1, 1), 0},
        {cmd("search string", 30, 31, 5), 1},
        {cmd("number from string", 2, 9), -120},
        {cmd("number from string", 1, 9), 9},
        {cmd("number from string", 31, 9), 9},
    });
}

TEST_F(StringCommandsTest, FetchesTheTextsOfTheGame) {
    game.heroes[0].name = "Ada";
    game.maps[0].name = "Field";
    game.songs.add({.name = "March"});
    game.global_texts[159] = "Last";
    game.text_boxes[1].text = " Hi ${H0} \n\n\n\n\n\n\nEnd";
    start_game();
    expect_edits({
        {"?", cmd("get hero name", 0, 0), "Ada", 1},
        {"?", cmd("get item name", 0, 0), "Sword", 1},
        {"?", cmd("get map name", 0, 0), "Field", 1},
        {"?", cmd("get map name", 0, 1), "?"},
        {"?", cmd("get attack name", 0, 0), "Strike", 1},
        {"?", cmd("get attack name", 0, -1), "?"},
        {"?", cmd("get global string", 0, 159), "Last", 1},
        {"?", cmd("get global string", 0, 160), "?"},
        {"?", cmd("get song name", 0, 0), "March"},
        {"?", cmd("get song name", 0, -1), "?"},
        {"?", cmd("string from textbox", 0, 1, 0, 0), "Hi Ada"},
        {"?", cmd("string from textbox", 0, 1, -3, -1), "Hi ${H0}"},
        {"?", cmd("string from textbox", 0, 99, 99, 0), "End"},
        {"Bo", cmd("set hero name", 0, 40), "Bo", 1},
    });
    EXPECT_EQ(heroes[40].name, "Bo");
    expect_log({});
}

TEST_F(StringCommandsTest, LogsEachBadArgumentThatIsChecked) {
    start_game();
    // The first command reports both of its bad arguments, as string compare does, but get item
    // name stops at the bad register and does not mention item 50.
    expect_answers({
        {cmd("get hero name", 40, 50), 0},
        {cmd("get item name", 32, 50), 0},
        {cmd("get item name", 0, 50), 0},
        {cmd("string compare", -1, 32), 0},
        {set_string(1, "{here}")},
        {cmd("trace", 1), 0},
    });
    expect_log({
        "get hero name: invalid string ID 40",
        "get hero name: invalid hero party slot 50",
        "get item name: invalid string ID 32",
        "get item name: invalid item ID 50",
        "string compare: invalid string ID -1",
        "string compare: invalid string ID 32",
        "TRACE: {here}",
    });
}

TEST_F(StringCommandsTest, PlacesAndColoursAShownString) {
    start_game();
    // Colours are limited to 0 to 255, so -1 becomes 0 and 300 becomes 255. Setting bit 16 has no
    // effect, and it reads back as 0.
    expect_answers({
        {set_string(4, " ")},
        {cmd("position string", 4, 30, 9)},
        {cmd("string X", 4), 30},
        {cmd("string Y", 4), 9},
        {cmd("string color", 4, -1, 300)},
        {cmd("set string bit", 4, 0, 1)},
        {cmd("set string bit", 4, 1, -7)},
        {cmd("set string bit", 4, 15, 1)},
        {cmd("set string bit", 4, 16, 1)},
        {cmd("get string bit", 4, 15), 1},
        {cmd("get string bit", 4, 16), 0},
        {cmd("set string bit", 4, 15, 0)},
        {cmd("get string bit", 4, 15), 0},
    });
    // The tick draws the picture. A space has no ink, so its corner at x 30, y 9 shows the
    // background, 255.
    tick();
    EXPECT_EQ(string_registers[4].foreground, 0);
    EXPECT_EQ(backend.picture[9 * page_width + 30], 255);
}

TEST_F(StringCommandsTest, ARunawayStringIsAScriptError) {
    start_game();
    // Twenty doublings of two characters would make 2097152. The text stops at the limit instead,
    // and the whole loop adds a single error.
    run({set_string(0, "ab"), for_(local(0), 1, 20, {cmd("concatenate string", 0, 0)})});
    EXPECT_EQ(size_of(string_registers[0].text), longest_script_string);
    EXPECT_EQ(size_of(script_errors()), 1);

    // Register 0 is still full, so the expansion would be twice the limit and one more character
    // is already too many. Each command adds an error, 1 + 2 = 3, and the text that could not be
    // expanded stays as it was.
    run({set_string(1, "${S0}${S0}"), cmd("expand string", 1), cmd("append ascii", 0, 'a')});
    EXPECT_EQ(string_registers[1].text, "${S0}${S0}");
    EXPECT_EQ(size_of(script_errors()), 3);
}

}  // namespace
}  // namespace mirabolt
