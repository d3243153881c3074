/*
 * Evaluates the script operators. `compute` is the pure part, working on two values, while
 * `eval_math_op` takes its operands from `command_args`, writes variables and leaves results in
 * `script_return`.
 */
#include "script/math.h"

#include <cmath>

#include "engine/base/random.h"
#include "script/errors.h"
#include "script/instances.h"
#include "script/interpreter.h"
#include "script/variables.h"

namespace mirabolt {
namespace {

int random_between(int low, int high) {
    // Counted in double, since the full range of int has more values than an int can hold. From 1
    // to 6 the count is 6, and a fraction of 0.5 gives 1 + 3 = 4.
    const double count = static_cast<double>(high) + 1 - low;
    return wrap32(low + static_cast<std::int64_t>(std::floor(random_fraction() * count)));
}

}  // namespace

// Depends on the order of the enumerators: the assignments lie between the two ranges.
bool is_computable(MathOp op) {
    return (op >= MathOp::Random && op < MathOp::SetVariable) || (op >= MathOp::Not && op <= MathOp::Xor);
}

int compute(MathOp op, int a, int b) {
    switch (op) {
    case MathOp::Random: return random_between(a, b);
    case MathOp::Exponent: return round_int(std::pow(a, b));
    case MathOp::Mod: return script_mod(a, b);
    case MathOp::Divide: return script_divide(a, b);
    case MathOp::Multiply: return script_multiply(a, b);
    case MathOp::Subtract: return script_subtract(a, b);
    case MathOp::Add: return script_add(a, b);
    case MathOp::BitXor: return a ^ b;
    case MathOp::BitOr: return a | b;
    case MathOp::BitAnd: return a & b;
    case MathOp::Equal: return a == b;
    case MathOp::NotEqual: return a != b;
    case MathOp::Less: return a < b;
    case MathOp::Greater: return a > b;
    case MathOp::LessOrEqual: return a <= b;
    case MathOp::GreaterOrEqual: return a >= b;
    case MathOp::Not: return a == 0;
    case MathOp::And:  // both get this far only when `a` has left the question open
    case MathOp::Or: return b != 0;
    case MathOp::Xor: return (a != 0) != (b != 0);
    default: return 0;
    }
}

void report_division_by_zero() {
    Scripterr("division by zero");
}

void eval_math_op(MathOp op) {
    const int a = command_args[0];
    // Not has a single operand, so this may be a leftover of an earlier statement; `compute`
    // ignores it there.
    const int b = command_args[1];
    if (op == MathOp::SetVariable) {
        writeglobal(a, b);
        script_return = b;
    } else if (op == MathOp::Increment) {
        writeglobal(a, script_add(readglobal(a), b));
    } else if (op == MathOp::Decrement) {
        writeglobal(a, script_subtract(readglobal(a), b));
    } else if (!is_computable(op)) {
        // The assignments have to be handled above, because `is_computable` rejects them as well.
        Scripterr("unsupported math");
    } else if (b == 0 && (op == MathOp::Mod || op == MathOp::Divide)) {
        report_division_by_zero();
    } else {
        script_return = compute(op, a, b);
    }
}

}  // namespace mirabolt
