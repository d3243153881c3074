// Finds the statements that can take the fast road, and writes their register code.

#include <optional>
#include <utility>

#include "script/math.h"
#include "script/shortcuts.h"
#include "script/variables.h"

namespace mirabolt {
namespace {

// Translating recurses. Anything deeper is left to the state machine, which does not.
constexpr int deepest_shortcut = 32;

// Scratch cell 0, which the `Translator` constructor sets to 0. It serves as a constant, so no
// instruction may have it as its destination.
constexpr Register zero{Bank::Scratch, 0};

// The variable that the statement at `pos` names, if it is a literal id of one that exists.
std::optional<Register> named_variable(const ScriptCode& code, int pos) {
    if (code.note(pos).shape != Shape::Number) return std::nullopt;
    const int id = code.value(pos);
    if (is_index_of(globals, id)) return Register{Bank::Globals, id};
    if (id < 0 && local_of_variable(id) < code.vars()) return Register{Bank::Locals, local_of_variable(id)};
    return std::nullopt;
}

// An operand assigns nothing, so the variables around it may be read as late as suits the register code.
enum class Role { Statement, Operand };

// Approves a tree as a whole: one unsuitable part, however deep, rejects the statement around it.
// The methods of `Translator` rely on this and do not check again. A statement marked `shared` may
// be the outermost one but not a part of another.
bool can_translate(const ScriptCode& code, int pos, Role role, int depth) {
    const StatementNote& note = code.note(pos);
    if (note.shape != Shape::Compound) return note.shape != Shape::Damaged;
    if (depth > deepest_shortcut || (depth > 0 && note.shared)) return false;

    const ScriptStatement statement = code.statement(pos);
    // The first arguments are checked as operands and the rest as statements, and their number
    // must match exactly.
    const auto has_arguments = [&](int operands, int statements) {
        if (statement.argc != operands + statements) return false;
        for (int n = 0; n < statement.argc; ++n) {
            const Role part = n < operands ? Role::Operand : Role::Statement;
            if (!can_translate(code, code.argument(pos, n), part, depth + 1)) return false;
        }
        return true;
    };
    const auto names_variable = [&] { return named_variable(code, code.argument(pos, 0)).has_value(); };

    if (statement.kind == StatementKind::Math && is_computable(statement.math())) {
        return has_arguments(statement.is(MathOp::Not) ? 1 : 2, 0);
    }
    if (role == Role::Operand) return false;
    // The count is checked first, so that argument 0 is known to exist when `names_variable` looks
    // at it.
    if (statement.is_assignment()) return has_arguments(2, 0) && names_variable();
    if (statement.kind != StatementKind::Flow) return false;

    switch (statement.flow()) {
    case FlowId::Do:
    case FlowId::Then:
    case FlowId::Else: return has_arguments(0, statement.argc);
    case FlowId::Return: return has_arguments(1, 0);
    case FlowId::If: return has_arguments(1, 2);
    case FlowId::While: return has_arguments(1, 1);
    // The four operands are the counter, its start, the end and the step; the body follows.
    case FlowId::For: return has_arguments(4, 1) && names_variable();
    default: return false;
    }
}

Opcode opcode_for(MathOp op) {
    switch (op) {
    case MathOp::Add: return Opcode::Add;
    case MathOp::Subtract: return Opcode::Subtract;
    case MathOp::Multiply: return Opcode::Multiply;
    case MathOp::Divide: return Opcode::Divide;
    case MathOp::Mod: return Opcode::Mod;
    // Operators without an opcode of their own share this one, and the instruction carries the
    // `MathOp` along.
    default: return Opcode::Compute;
    }
}

// The jump that is taken when `a op b` comes out as `outcome`; nothing when `op` is no comparison.
std::optional<Instruction> comparing_jump(MathOp op, Register a, Register b, bool outcome) {
    const auto jump = [](Opcode opcode, Register left, Register right) {
        return Instruction{.opcode = opcode, .a = left, .b = right};
    };
    switch (op) {
    case MathOp::Equal: return jump(outcome ? Opcode::JumpIfEqual : Opcode::JumpIfNotEqual, a, b);
    case MathOp::Less:
        // The opposite of a < b is b <= a, so swapping the operands spares a separate opcode. The
        // cases below reduce to this one: `LessOrEqual` with outcome false becomes b < a with
        // outcome true.
        return outcome ? jump(Opcode::JumpIfLess, a, b) : jump(Opcode::JumpIfLessOrEqual, b, a);
    case MathOp::NotEqual: return comparing_jump(MathOp::Equal, a, b, !outcome);
    case MathOp::Greater: return comparing_jump(MathOp::Less, b, a, outcome);
    case MathOp::LessOrEqual: return comparing_jump(MathOp::Less, b, a, !outcome);
    case MathOp::GreaterOrEqual: return comparing_jump(MathOp::Less, a, b, !outcome);
    default: return std::nullopt;
    }
}

// Writes register code for the statements that `can_translate` approves. Leaves become registers
// that instructions read directly; computed parts are written out recursively, each into a
// register. Forward jumps are emitted without a distance and filled in by `land` once their target
// is reached.
class Translator {
public:
    explicit Translator(const ScriptCode& code) : code_(code), translated_(code.size()) {
        out_.entry.assign(code.size(), Shortcuts::none);
        out_.scratch = {0};
    }

    // Outermost first, so that each shortcut is as long as it can be.
    Shortcuts translate() && {
        for (const int pos : code_.compound_statements()) {
            // Parts of an earlier shortcut need none of their own. When a statement is rejected,
            // the compound ones inside it still get their turn later.
            if (translated_[pos] || !can_translate(code_, pos, Role::Statement, 0)) continue;
            out_.entry[pos] = here();
            const Register result = statement(pos);
            emit({.opcode = Opcode::Finish, .a = result});
        }
        return std::move(out_);
    }

private:
    // Instructions that jump to a place not yet written.
    using Jumps = std::vector<int>;

    int here() const { return size_of(out_.instructions); }

    int emit(const Instruction& instruction) {
        out_.instructions.push_back(instruction);
        return here() - 1;
    }

    // Distances count from the jump itself: a jump at 3 that lands at 7 gets 4.
    void land(const Jumps& jumps) {
        for (const int jump : jumps) out_.instructions[jump].jump = here() - jump;
    }

    // Each call adds a new cell and none is reused, so nested loops and expressions cannot
    // overwrite each other's values. A literal is simply a cell with that initial value.
    Register scratch(int initial = 0) {
        out_.scratch.push_back(initial);
        return {Bank::Scratch, size_of(out_.scratch) - 1};
    }

    bool is_computed(int pos) const { return code_.note(pos).shape == Shape::Compound; }

    // Compound statements must be fetched through here when they are written out, or `translate`
    // would give them a second shortcut of their own.
    ScriptStatement take(int pos) {
        translated_[pos] = true;
        return code_.statement(pos);
    }

    // Gives the register that holds the statement's value. One that sets none yields its last computed
    // operand, else 0.
    Register statement(int pos) {
        if (!is_computed(pos)) return value(pos);
        const ScriptStatement head = take(pos);
        const WordView arguments = code_.arguments(pos);

        if (head.is_assignment()) return assignment(head.math(), arguments);
        if (head.kind == StatementKind::Math) return value(pos);
        switch (head.flow()) {
        case FlowId::Return:
            // Stores the result without jumping anywhere, so statements that follow in the same
            // block still run.
            store(arguments[0], {Bank::Result, 0});
            return is_computed(arguments[0]) ? Register{Bank::Result, 0} : zero;
        case FlowId::If: if_statement(arguments); break;
        case FlowId::While: while_loop(arguments); break;
        case FlowId::For: for_loop(arguments); break;
        default:
            for (const int member : arguments) statement(member);
        }
        return zero;
    }

    Register assignment(MathOp op, WordView arguments) {
        const Register variable = *named_variable(code_, arguments[0]);
        if (op == MathOp::SetVariable) {
            store(arguments[1], variable);
            return variable;
        }
        const Register amount = value(arguments[1]);
        const Opcode opcode = op == MathOp::Increment ? Opcode::Add : Opcode::Subtract;
        emit({.opcode = opcode, .to = variable, .a = variable, .b = amount});
        // `eval_math_op` leaves `script_return` as it was for these two, so what remains is the
        // value of the amount if that was computed.
        return is_computed(arguments[1]) ? amount : zero;
    }

    void if_statement(WordView arguments) {
        const Jumps to_else = jump_when(arguments[0], false);
        statement(arguments[1]);
        // Without an else part the false condition lands right behind the then part, and no jump
        // over anything is needed.
        const bool has_else = is_computed(arguments[2]) && code_.statement(arguments[2]).argc > 0;
        const Jumps to_end = has_else ? Jumps{emit({.opcode = Opcode::Jump})} : Jumps{};
        land(to_else);
        // Called for an empty else part too, which writes no instruction but marks the statement
        // as translated.
        statement(arguments[2]);
        land(to_end);
    }

    void while_loop(WordView arguments) {
        const int top = here();
        const Jumps to_end = jump_when(arguments[0], false);
        statement(arguments[1]);
        // `here()` is still the index of this jump: with the top at 4 and the jump at 9 the
        // distance is -5.
        emit({.opcode = Opcode::JumpBack, .jump = top - here()});
        land(to_end);
    }

    // The counter is set before the end and the step are evaluated, and those two are evaluated once.
    void for_loop(WordView arguments) {
        const Register counter = *named_variable(code_, arguments[0]);
        // The end and the step get cells of their own, so a body that changes the variables they
        // came from does not alter the loop.
        const Register end = scratch();
        const Register step = scratch();
        store(arguments[1], counter);
        store(arguments[2], end);
        store(arguments[3], step);

        const int enter = emit({.opcode = Opcode::ForEnter, .to = counter, .a = end, .b = step});
        statement(arguments[4]);
        // Goes back to the instruction after `ForEnter`: with that at 5 and this at 9 the distance
        // is 6 - 9 = -3.
        emit({.opcode = Opcode::ForStep, .to = counter, .a = end, .b = step, .jump = enter + 1 - here()});
        land({enter});
    }

    // Variables are returned as their own registers, not as copies, and are read when the
    // instruction using them runs. That is sound because operands assign nothing.
    Register value(int pos) {
        switch (code_.note(pos).shape) {
        case Shape::Number: return scratch(code_.value(pos));
        case Shape::Global: return {Bank::Globals, code_.value(pos)};
        case Shape::Local: return {Bank::Locals, code_.value(pos)};
        default:
            const Register result = scratch();
            store(pos, result);
            return result;
        }
    }

    // `to` is written last, so it may be among the operands.
    void store(int pos, Register to) {
        if (!is_computed(pos)) {
            emit({.opcode = Opcode::Copy, .to = to, .a = value(pos)});
            return;
        }
        const MathOp op = take(pos).math();
        if (op == MathOp::And || op == MathOp::Or) {
            store_truth(pos, to);
            return;
        }
        const WordView operands = code_.arguments(pos);
        const Register a = value(operands[0]);
        const Register b = op == MathOp::Not ? zero : value(operands[1]);
        // The second field is true when the first operand is computed and the last is not, as in
        // (x + 1) / y, where `a` holds the last computed value. For Not both are the same operand,
        // which makes it false.
        emit({opcode_for(op), is_computed(operands.front()) && !is_computed(operands.back()), op, to, a, b});
    }

    // And and Or become jumps so that the second operand can be skipped. `to` is written after the
    // whole condition has been tested, so it may occur within it.
    void store_truth(int pos, Register to) {
        const Jumps to_false = jump_when(pos, false);
        emit({.opcode = Opcode::Copy, .to = to, .a = scratch(1)});
        const int to_end = emit({.opcode = Opcode::Jump});
        land(to_false);
        emit({.opcode = Opcode::Copy, .to = to, .a = zero});
        land({to_end});
    }

    // Jumps when the condition comes out as `outcome`, and otherwise runs on.
    Jumps jump_when(int pos, bool outcome) {
        if (is_computed(pos)) {
            const MathOp op = take(pos).math();
            const WordView operands = code_.arguments(pos);
            // Not costs no instruction, as it merely swaps which outcome jumps.
            if (op == MathOp::Not) return jump_when(operands[0], !outcome);
            if (op == MathOp::And || op == MathOp::Or)
                return jump_lazily(operands, op == MathOp::Or, outcome);
            // Relies on the six comparisons being neighbours in `MathOp`; `comparing_jump` has an
            // answer for each of them.
            if (op >= MathOp::Equal && op <= MathOp::GreaterOrEqual) {
                const Register a = value(operands[0]);
                const Register b = value(operands[1]);
                return {emit(*comparing_jump(op, a, b, outcome))};
            }
        }
        // Leaves and other arithmetic count as true when they are not 0.
        return {emit(*comparing_jump(MathOp::NotEqual, value(pos), zero, outcome))};
    }

    // A first operand that comes out as `decisive` is the answer, and the second is not evaluated.
    Jumps jump_lazily(WordView operands, bool decisive, bool outcome) {
        const Jumps decided = jump_when(operands[0], decisive);
        Jumps jumps = jump_when(operands[1], outcome);
        // For `a && b` jumping on false, either operand being false leads to the target, so both
        // sets of jumps are returned. For `a || b` jumping on false, a true `a` must run on
        // instead, so its jumps land just behind those of `b`.
        if (decisive == outcome) {
            jumps.insert(jumps.end(), decided.begin(), decided.end());
        } else {
            land(decided);
        }
        return jumps;
    }

    // Held by reference, so the code must outlive the translator, which lasts for a single call of
    // `translate_shortcuts`.
    const ScriptCode& code_;
    std::vector<bool> translated_;
    Shortcuts out_;
};

}  // namespace

Shortcuts translate_shortcuts(const ScriptCode& code) {
    return Translator(code).translate();
}

}  // namespace mirabolt
