// A fixture that assembles scripts and runs them through the real interpreter.
#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "support/world_test.h"

namespace mirabolt {

// A screen that stands still until a key is pressed, as a script error does, is sent one that means nothing.
class ScriptTest : public WorldTest {
protected:
    using Block = gb::script::Block;
    using Expr = gb::script::Expr;

    ScriptTest();
    ~ScriptTest() override;

    // Writes a script where a game's package would have put it. Without an id, gives a new one.
    static void install(int id, const gb::Script& script);
    int install(const Block& body, int arguments = 0);

    // Starts the script as an event would, and runs one script step.
    void run(const Block& body);

    // The value of the expression; nothing if the script is left waiting on it, or was stopped. After
    // further script steps, ask `late_answer`.
    std::optional<int> answer(const Expr& expression);
    static std::optional<int> late_answer();

    struct Row {
        Row(const Expr& of_expression, std::optional<int> of_answer = std::nullopt,
            std::source_location of_place = std::source_location::current())
            : expression(of_expression), answer(of_answer), place(of_place) {}

        Expr expression;
        std::optional<int> answer;  // without one, the row is only run for its effect
        std::source_location place;
    };

    // Runs the rows in order, each as a script of its own: only globals carry over.
    //
    //     expect_answers({
    //         {cmd("get money", 5)},
    //         {cmd("party money"), 5},
    //     });
    void expect_answers(const std::vector<Row>& rows);

    // The messages of the script errors so far.
    static std::vector<std::string> script_errors();

private:
    int last_id_ = 10000;
};

}  // namespace mirabolt
