/*
 * Puts the state of running scripts into words by reading the evaluation stack backwards.
 * describe_statement starts at the top instance and goes down; for each one, describe_instance
 * works from the innermost statement outwards and puts each name and progress in front of the
 * text. One cursor is shared by the whole walk, so every level must take off exactly its own cells
 * for the next to be read correctly. The walk changes only copies of the instances and never the
 * stack.
 */
#include "script/statement_text.h"

#include "engine/base/debug_log.h"
#include "engine/base/text.h"
#include "gamedata/names.h"
#include "script/errors.h"
#include "script/evaluation.h"
#include "script/variables.h"

namespace mirabolt {
namespace {

// Indexed by the number of a MathOp, so the order must follow the enum: entry 6 is add, entry 16
// setvar.
constexpr auto math_names =
    std::to_array<std::string_view>({"random", "exponent", "mod", "divide", "multiply", "subtract",
                                     "add",    "xor",      "or",  "and",    "equal",    "!equal",
                                     "<<",     ">>",       "<=",  ">=",     "setvar",   "inc",
                                     "dec",    "not",      "&&",  "||",     "^^"});

// Indexed by the number of an instance's state; dump_script_state checks the range first.
constexpr auto state_names =
    std::to_array<std::string_view>({"none", "wait", "read", "return", "next", "doarg", "done", "error"});

// An enclosing statement is saved as its position and its argument number.
constexpr int cells_per_frame = 2;
// The variable id, start, end and step. Once argn reaches 4, only the body is left to run.
constexpr int for_head_arguments = 4;

// Text is put together from the inside out, and no screen shows more than this much of the inside.
constexpr std::size_t longest_description = 4096;

std::string flow_name(FlowId flow) {
    switch (flow) {
    case FlowId::Do: return "do";
    case FlowId::Return: return "return";
    case FlowId::If: return "if";
    case FlowId::Then: return "then";
    case FlowId::Else: return "else";
    case FlowId::For: return "for";
    case FlowId::While: return "while";
    case FlowId::Break: return "break";
    case FlowId::Continue: return "continue";
    case FlowId::Exit: return "exit";
    case FlowId::ExitReturn: return "exitreturn";
    case FlowId::Switch: return "switch";
    }
    // Reached by numbers that FlowId does not list, since a statement's value is cast unchecked: 8
    // gives "flow8".
    return fmt::format("flow{}", to_int(flow));
}

// One open statement: a copy of its instance moved out to it, and its cells on the stack.
struct Level {
    // Both this reference and the cells are borrowed, so a Level lasts only until the frame or the
    // cursor's place is moved outwards.
    const ScriptInstance& frame;
    WordView cells;
    bool being_decided = false;

    const ScriptStatement& statement() const { return frame.stopped_at; }
    bool is_at_for_test() const { return statement().is(FlowId::For) && frame.argn == for_head_arguments; }
};

std::string name_of(const Level& level) {
    const ScriptStatement& statement = level.statement();
    // Depth 0 is the outermost statement, which goes by the script's name whatever its kind.
    if (level.frame.depth == 0) return script_display_name(level.frame.id);
    switch (statement.kind) {
    case StatementKind::Number: return int_text_plain(statement.value);
    case StatementKind::Global: return fmt::format("global{}", statement.value);
    case StatementKind::Local: return local_var_name(statement.value, level.frame.script->args);
    case StatementKind::Flow: return flow_name(statement.flow());
    case StatementKind::Command: return fmt::format("cmd{}", statement.value);
    case StatementKind::ScriptCall: return script_display_name(statement.value);
    case StatementKind::Math:
        if (is_index_of(math_names, statement.value)) return std::string(math_names[statement.value]);
        return fmt::format("math{}", statement.value);
    default: return fmt::format("kind{}", to_int(statement.kind));
    }
}

bool shows_values(const Level& level) {
    const ScriptStatement& statement = level.statement();
    // Empty cells are ruled out first because value_list reads the front one.
    if (!level.being_decided || level.cells.empty()) return false;
    // A for loop shows its head before all its arguments are done, as the body is still to come.
    if (level.is_at_for_test()) return true;
    if (level.frame.argn < statement.argc) return false;
    // Among flow statements, only these have plain values as arguments; the others run blocks.
    return statement.kind != StatementKind::Flow || statement.is(FlowId::Return) ||
           statement.is(FlowId::ExitReturn) || statement.is(FlowId::Break) || statement.is(FlowId::Continue);
}

std::string value_list(const Level& level) {
    const int first = level.cells.front();
    // In these statements the first cell is a variable's id, not a value. Cells 5 and 7 of a
    // setvar become "(global5,7)".
    const bool names_variable = level.statement().is_assignment() || level.is_at_for_test();
    std::string list =
        names_variable ? variable_name(first, level.frame.script->args) : int_text_plain(first);
    for (const int value : level.cells.subspan(1)) list += fmt::format(",{}", value);
    return "(" + list + ")";
}

// What follows the name: the values if they are all there, else how far the arguments have got.
std::string progress_of(const Level& level) {
    const ScriptStatement& statement = level.statement();
    const int argn = level.frame.argn;
    if (shows_values(level)) return value_list(level);

    if (statement.kind == StatementKind::Flow) {
        if (statement.is(FlowId::Switch) && !level.cells.empty()) {
            // The last argument is the default block. With two cases argc is 6, so argn 5 shows
            // "else" and anything lower "case".
            return fmt::format("({}) {}", level.cells.front(), argn >= statement.argc - 1 ? "else" : "case");
        }
        const bool tests_condition = statement.is(FlowId::If) || statement.is(FlowId::While);
        // An if or while has one condition, so any later argument is past the head; a for has four
        // head arguments.
        const bool is_past_head =
            tests_condition ? argn > 0 : statement.is(FlowId::For) && argn >= for_head_arguments;
        if (statement.argc == 0 || is_past_head) return "()";
    }
    if (argn >= statement.argc) return "";
    // Counted from 1 for the reader: argn 1 of 3 gives ":2/3". A single argument needs no count.
    return statement.argc == 1 ? ":" : fmt::format(":{}/{}", argn + 1, statement.argc);
}

bool has_cells(int cursor, int count) {
    if (count > cursor) Scripterr("state corrupt; stack underflow {}", count - cursor);
    // A negative count fails as well, though only a shortage is reported as underflow.
    return in_range(count, 0, cursor);
}

// Puts the instance's open statements in front of the text, and moves the cursor down past their cells.
bool describe_instance(int index, int& cursor, std::string& text) {
    if (!ensure_script_loaded(script_instances[index], ScriptUse::Inspecting)) return false;
    // Copied after loading, since the next line needs the script's code. The walk outwards
    // overwrites the copy's position, argument number and depth, which must not happen to the
    // running instance.
    ScriptInstance frame = script_instances[index];
    frame.stopped_at = frame.script->code.statement_or_noop(frame.pos);

    // A statement that waits or has called has used up its arguments.
    bool being_decided = index == current_script && frame.state == ScriptState::Next;
    int cells = being_decided ? cells_between_arguments(frame.stopped_at, frame.argn) : 0;
    // Room is checked for the level's own cells and the saved frame below them before either is
    // read. With 3 cells at depth 1, the cursor must be at least 5; it then drops by 3 here and by
    // 2 in restore_frame_from_stack.
    while (has_cells(cursor, cells + (frame.depth > 0 ? cells_per_frame : 0))) {
        cursor -= cells;
        const Level level{frame, eval_stack.values().subspan(cursor, cells), being_decided};
        // A full text takes no more names, but the loop goes on so that the cursor still ends at
        // the instance below.
        if (text.size() < longest_description) text.insert(0, name_of(level) + progress_of(level) + " ");
        if (frame.depth <= 0) return true;

        restore_frame_from_stack(frame, eval_stack, cursor);
        // Must follow the restore, because the count depends on the outer statement and on which
        // of its arguments was open.
        cells = cells_during_argument(frame.stopped_at, frame.argn);
        being_decided = false;
    }
    return false;
}

}  // namespace

std::string local_var_name(int local, int args) {
    if (args == unknown_argument_count) return fmt::format("local{}", local);
    // With 2 arguments, local 1 is "arg1" and local 3 is "var1". The subtraction is done in 64
    // bits so that extreme numbers cannot overflow.
    return local < args ? fmt::format("arg{}", local) : fmt::format("var{}", std::int64_t{local} - args);
}

std::string variable_name(int id, int args) {
    // Ids from 0 up are globals; negative ones stand for locals.
    return id >= 0 ? fmt::format("global{}", id) : local_var_name(local_of_variable(id), args);
}

std::string describe_statement(int instance) {
    // Any number outside the instances below the top, such as -1, means the top script.
    const bool is_top = !in_range(instance, 0, current_script - 1);
    const int lowest = is_top ? 0 : instance;

    std::string text;
    int cursor = eval_stack.depth;
    // Starts at the top even when a lower instance is wanted, as its cells can be found only by
    // passing those above.
    for (int index = current_script; index >= lowest; --index) {
        // Drops what the scripts above have written, which was needed only to move the cursor.
        if (!is_top && index == instance) text.clear();
        if (!describe_instance(index, cursor, text)) break;
        // The lowest instance should use up the stack exactly; cells left over mean that some
        // count did not match.
        if (index == 0 && cursor > 0) Scripterr("state corrupt; stack garbage {}", cursor);
    }
    // Each level ends in a blank, so the last one is cut off.
    return std::string(trim_blanks(text));
}

void restore_frame_from_stack(ScriptInstance& frame, const IntStack& stack, int& cursor) {
    // The caller must have made sure that two cells lie below the cursor and that the frame's
    // script is loaded. The position is the lower cell, the argument number the upper. Only the
    // cursor moves; the stack keeps its depth.
    cursor -= cells_per_frame;
    frame.pos = stack.storage[cursor];
    frame.argn = stack.storage[cursor + 1];
    frame.stopped_at = frame.script->code.statement_or_noop(frame.pos);
    --frame.depth;
}

void dump_script_state(std::string_view label) {
    if (!any_script_running()) return;
    const ScriptInstance& top = top_script();
    const ScriptStatement statement = current_statement();
    const int state = to_int(top.state);
    // A negative depth is drawn as "<" marks, -2 as "<<", because a negative length would turn
    // into a huge one in the string constructor.
    const std::string indent = top.depth < 0 ? std::string(-top.depth, '<') : std::string(top.depth, ' ');

    debug("{}[{}]", indent, label);
    debug("{}script = {}", indent, current_script);
    debug("{}id     = {} {}", indent, top.id, script_display_name(top.id));
    debug("{}ptr    = {}", indent, top.pos);
    debug("{}state  = {}", indent,
          is_index_of(state_names, state) ? std::string(state_names[state])
                                          : fmt::format("illegal: {}", state));
    debug("{}kind   = {}", indent, to_int(statement.kind));
    debug("{}value  = {}", indent, statement.value);
    debug("{}argn   = {}", indent, top.argn);
    debug("{}argc   = {}", indent, statement.argc);
}

}  // namespace mirabolt
