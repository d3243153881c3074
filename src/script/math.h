// The operators of the script language. Arithmetic wraps in 32 bits; truth is 1 or 0.
#pragma once

#include <cstdint>

#include "engine/base/numbers.h"
#include "script/statements.h"

namespace mirabolt {

constexpr int script_add(int a, int b) {
    return wrap32(std::int64_t{a} + b);
}

constexpr int script_subtract(int a, int b) {
    return wrap32(std::int64_t{a} - b);
}

constexpr int script_multiply(int a, int b) {
    return wrap32(std::int64_t{a} * b);
}

// `b` is not 0. Dividing the lowest integer by -1 would trap.
constexpr int script_divide(int a, int b) {
    return b == -1 ? script_subtract(0, a) : a / b;
}

constexpr int script_mod(int a, int b) {
    return b == -1 ? 0 : a % b;
}

constexpr bool for_loop_is_over(int counter, int end, int step) {
    return step > 0 ? counter > end : step < 0 && counter < end;
}

// Whether the operator is one that `compute` knows: it exists, and assigns to no variable.
bool is_computable(MathOp op);

// A divisor is not 0.
int compute(MathOp op, int a, int b);

void report_division_by_zero();

// Executes a math statement on `command_args`. An increment, a decrement and an error leave `script_return`
// as it was.
void eval_math_op(MathOp op);

}  // namespace mirabolt
