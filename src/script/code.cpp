/*
 * Checks a script's words once, when the ScriptCode is built, and notes the shape and any damage
 * of each statement that can be reached. walk_from_root finds the statements, inspect records
 * them, and find_damage judges them. Damage does not reject the script: the bad statement is
 * marked and not entered, and describe_damage can word a report about it.
 */
#include "script/code.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "script/interpreter.h"
#include "script/variables.h"

namespace mirabolt {
namespace {

// Beyond its arguments' values: its `pos` and `argn`, and what a switch keeps.
constexpr int spare_cells_per_statement = 5;

int operands_needed(MathOp op) {
    // Operators outside this range of the enum have no minimum here, so a new one needs a look at
    // its place.
    if (!in_range(to_int(op), to_int(MathOp::Random), to_int(MathOp::Xor))) return 0;
    return op == MathOp::Not ? 1 : 2;
}

bool flow_takes(FlowId flow, int argc) {
    switch (flow) {
    case FlowId::Return:
    case FlowId::ExitReturn:
    case FlowId::Break:
    case FlowId::Continue: return argc == 1;
    case FlowId::Exit: return argc == 0;
    case FlowId::If: return argc >= 3;
    default: return true;  // a loop with the wrong count has a report of its own when it runs
    }
}

bool has_possible_argument_count(const ScriptStatement& statement) {
    if (statement.argc < 0) return false;
    switch (statement.kind) {
    case StatementKind::Flow: return flow_takes(statement.flow(), statement.argc);
    case StatementKind::Math:
        return in_range(statement.argc, operands_needed(statement.math()), max_command_args);
    case StatementKind::Command: return statement.argc <= max_command_args;
    default: return true;
    }
}

bool is_lazy(const ScriptStatement& statement) {
    if (statement.kind == StatementKind::Flow) {
        // Relies on the order of FlowId: whatever is declared after Else counts as lazy.
        return statement.flow() == FlowId::If || statement.flow() > FlowId::Else;
    }
    return statement.is(MathOp::And) || statement.is(MathOp::Or) || statement.is(MathOp::Xor);
}

Shape shape_of(StatementKind kind) {
    switch (kind) {
    case StatementKind::Number: return Shape::Number;
    case StatementKind::Global: return Shape::Global;
    case StatementKind::Local: return Shape::Local;
    default: return Shape::Compound;
    }
}

std::string_view damage_text(Damage damage) {
    switch (damage) {
    case Damage::IllegalLocal: return "is a local variable that the script does not have";
    case Damage::ArgumentCount: return "has the wrong number of arguments";
    case Damage::ArgumentPosition: return "has an argument outside the script";
    case Damage::ContainsItself: return "contains itself";
    case Damage::Overlaps: return "overlaps other statements";
    // Illegal kinds and globals do not get this far, as describe_damage words them itself.
    default: return "is cut short";
    }
}

}  // namespace

// The notes are sized from words_, because `words` has been moved from by then. Empty code has no
// root to walk from, and describe_damage reports it as a bad header or no code.
ScriptCode::ScriptCode(Words words, int vars) : words_(std::move(words)), vars_(vars), notes_(words_.size()) {
    if (!words_.empty()) walk_from_root();
}

ScriptStatement ScriptCode::statement_or_noop(int pos) const {
    const auto word = [&](std::int64_t offset) {
        // Words beyond the end read as 0, so a statement that is cut short can still be looked at
        // and judged.
        return is_index_of(words_, pos + offset) ? words_[pos + offset] : 0;
    };
    ScriptStatement statement{static_cast<StatementKind>(word(0)), word(1)};
    if (!statement.is_leaf()) statement.argc = word(2);
    return statement;
}

std::string ScriptCode::describe_damage(int pos, int script_id) const {
    if (words_.empty()) return fmt::format("Script {} is damaged: it has a bad header or no code", script_id);

    const Damage damage = notes_[pos].damage;
    if (damage == Damage::IllegalKind) return fmt::format("Illegal statement type {}", words_[pos]);
    if (damage == Damage::IllegalGlobal) return fmt::format("Illegal global variable id {}", value(pos));
    return fmt::format("Script {} is damaged: the statement at {} {}", script_id, pos, damage_text(damage));
}

// Depth first, and without recursion: statements may nest thousands deep.
void ScriptCode::walk_from_root() {
    struct Open {
        int pos;
        int next_argument = 0;
    };
    std::vector<Open> path;
    // Marks the statements now open, which tells a loop from a statement that is merely used
    // twice.
    std::vector<bool> on_path(words_.size());

    const auto reach = [&](int pos) {
        inspect(pos);
        // Leaves and damaged statements are not entered, so the loop below reads arguments of
        // sound statements alone.
        if (notes_[pos].shape != Shape::Compound) return;
        path.push_back({pos});
        on_path[pos] = true;
    };

    reach(root_position);
    while (!path.empty()) {
        // Copied, since reach may add to `path` and move its elements.
        const int pos = path.back().pos;
        if (path.back().next_argument == statement(pos).argc) {
            on_path[pos] = false;
            path.pop_back();
            continue;
        }
        const int child = argument(pos, path.back().next_argument++);
        if (on_path[child]) {
            // The blame falls on the statement that closes the circle: if 10 holds 20 and 20 holds
            // 10, then 20 is marked. Its other arguments are still visited.
            notes_[pos].shape = Shape::Damaged;
            notes_[pos].damage = Damage::ContainsItself;
        } else if (notes_[child].shape == Shape::Unreached) {
            reach(child);
        } else {
            // Reached before by another way, so it is not walked again.
            notes_[child].shared = true;
        }
    }
    // inspect listed these before their arguments were seen, so one that proved to contain itself
    // has to come out now.
    std::erase_if(compound_statements_, [&](int pos) { return !is_runnable(pos); });
}

void ScriptCode::inspect(int pos) {
    const ScriptStatement found = statement_or_noop(pos);
    const Damage damage = find_damage(pos);
    notes_[pos] = {damage == Damage::None ? shape_of(found.kind) : Shape::Damaged, damage, is_lazy(found)};
    if (notes_[pos].shape != Shape::Compound) return;

    compound_statements_.push_back(pos);
    argument_total_ += found.argc;
    // Adds up as if all sound compound statements were open at once: argument counts of 2 and 3
    // need 7 + 8 = 15 cells.
    stack_need_ += found.argc + spare_cells_per_statement;
}

// The order of the checks matters. The argument count must be known not to be negative, and the
// arguments to lie within the words, before their positions are read at the end.
Damage ScriptCode::find_damage(int pos) const {
    const ScriptStatement found = statement_or_noop(pos);
    if (found.kind <= StatementKind::Noop) return Damage::IllegalKind;

    const int words_left = size() - pos;
    if (found.is_leaf()) {
        if (words_left < 2) return Damage::CutShort;
        if (found.kind == StatementKind::Global && !is_index_of(globals, found.value)) {
            return Damage::IllegalGlobal;
        }
        // With no variables the range is 0 to -1, which makes every local illegal.
        if (found.kind == StatementKind::Local && !in_range(found.value, 0, vars_ - 1)) {
            return Damage::IllegalLocal;
        }
        return Damage::None;
    }

    if (!has_possible_argument_count(found)) return Damage::ArgumentCount;
    // Compares with what is left instead of adding to `pos`, so a huge count cannot overflow.
    if (found.argc > words_left - statement_head_words) return Damage::CutShort;
    // Every argument takes a word of its own. This also keeps the whole check linear.
    if (argument_total_ + found.argc > size()) return Damage::Overlaps;
    const auto is_inside = [&](int child) { return is_index_of(words_, child); };
    return std::ranges::all_of(arguments(pos), is_inside) ? Damage::None : Damage::ArgumentPosition;
}

}  // namespace mirabolt
