/*
 * Encodes script bodies into files, starts them as events and reads their results back through two
 * globals. The script state is global, so it is cleared both before and after each test. Bodies
 * installed without an id take rising numbers, so each run loads a script of its own.
 */
#include "support/script_test.h"

#include <utility>

#include "engine/base/file.h"
#include "engine/base/run_folders.h"
#include "engine/base/text.h"
#include "script/debugger.h"
#include "script/instances.h"
#include "script/interpreter.h"
#include "script/slice_handles.h"
#include "script/strings.h"
#include "script/variables.h"

namespace mirabolt {
namespace {

// Two globals that no test has a use for.
constexpr int answer_global = 4001;
constexpr int answered_global = 4002;

constexpr int unassigned_scancode = 84;

void forget_scripts() {
    clear_interpreter();
    close_debugger();
    debug_view = {};
    clear_script_strings();
    init_plotslice_table();
    globals = {};
}

}  // namespace

ScriptTest::ScriptTest() {
    forget_scripts();
    // A frame stands still when no page was shown since the last frame end. The key goes down on
    // one such frame and up on the next, so that each time it is a new press.
    backend.on_frame_end = [last_shown = -1]() mutable {
        const bool stands_still = std::exchange(last_shown, backend.pages_shown) == backend.pages_shown;
        backend.keys[unassigned_scancode] = stands_still && !backend.keys[unassigned_scancode];
    };
}

ScriptTest::~ScriptTest() {
    forget_scripts();
}

void ScriptTest::install(int id, const gb::Script& script) {
    ASSERT_TRUE(write_file(temp_folder + std::to_string(id) + ".vxz", gb::encode(script)));
}

int ScriptTest::install(const Block& body, int arguments) {
    install(++last_id_, {.arguments = arguments, .body = body});
    return last_id_;
}

void ScriptTest::run(const Block& body) {
    ASSERT_TRUE(start_event_script(install(body), "test"));
    run_scripts();
}

std::optional<int> ScriptTest::answer(const Expr& expression) {
    globals[answered_global] = 0;
    // The flag is set after the answer, so a flag still at 0 means that the script is waiting or
    // was stopped.
    run({gb::script::global(answer_global) = expression, gb::script::global(answered_global) = 1});
    return late_answer();
}

std::optional<int> ScriptTest::late_answer() {
    if (globals[answered_global] == 0) return std::nullopt;
    return globals[answer_global];
}

void ScriptTest::expect_answers(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        const std::optional<int> got = answer(row.expression);
        // A row without an expected answer passes on any value, but still fails when the script
        // gave none.
        if (got && (!row.answer || got == row.answer)) continue;
        ADD_FAILURE_AT(row.place.file_name(), static_cast<int>(row.place.line()))
            << "answered " << (got ? std::to_string(*got) : "nothing") << " instead of "
            << (row.answer ? std::to_string(*row.answer) : "anything");
    }
}

std::vector<std::string> ScriptTest::script_errors() {
    constexpr std::string_view prefix = "Scripterr: ";
    std::vector<std::string> errors;
    for (const std::string& line : split_string(debug_log_text())) {
        // Without a carriage return, `find` gives npos, and the length is then large enough to
        // take the rest of the line.
        if (line.starts_with(prefix))
            errors.push_back(line.substr(prefix.size(), line.find('\r') - prefix.size()));
    }
    return errors;
}

}  // namespace mirabolt
