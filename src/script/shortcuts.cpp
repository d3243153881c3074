/*
 * Runs a statement's register code from its entry until Finish hands back a value. Each turn reads
 * two operands, then the switch writes a target cell or moves the position. Zero divisors are
 * caught before the division helpers see them, and backward jumps report to quit_watch.
 */
#include "script/shortcuts.h"

#include "engine/input/quit_watch.h"
#include "script/instances.h"
#include "script/math.h"
#include "script/variables.h"

namespace mirabolt {
namespace {

// A dividend of 7 comes back as 7 if the instruction keeps it, else as 0.
[[gnu::cold]] int divided_by_zero(const Instruction& instruction, int dividend) {
    report_division_by_zero();
    return instruction.keeps_dividend ? dividend : 0;
}

}  // namespace

int run_shortcut(Shortcuts& shortcuts, int pos, ScriptInstance& instance) {
    // Indexed by Bank, so the order must match. The pointers are taken once: none of this storage
    // may move during the run.
    int* const banks[] = {&script_heap[instance.heapbase], globals.data(), shortcuts.scratch.data(),
                          &instance.ret};
    const auto cell = [&](Register where) -> int& { return banks[to_int(where.bank)][where.index]; };

    // Needs covers(pos) to hold, as `none` is -1 and no index.
    for (const Instruction* next = &shortcuts.instructions[shortcuts.entry[pos]];;) {
        const Instruction& now = *next++;
        // Both operands are copied before any write, so `to` may name the same cell as either.
        const int a = cell(now.a);
        const int b = cell(now.b);
        const auto jump_if = [&](bool condition) {
            // `next` has already moved on, so the jump counts from `now`: 1 would merely fall
            // through.
            if (condition) next = &now + now.jump;
        };

        switch (now.opcode) {
        case Opcode::Copy: cell(now.to) = a; break;
        case Opcode::Add: cell(now.to) = script_add(a, b); break;
        case Opcode::Subtract: cell(now.to) = script_subtract(a, b); break;
        case Opcode::Multiply: cell(now.to) = script_multiply(a, b); break;
        case Opcode::Divide: cell(now.to) = b != 0 ? script_divide(a, b) : divided_by_zero(now, a); break;
        case Opcode::Mod: cell(now.to) = b != 0 ? script_mod(a, b) : divided_by_zero(now, a); break;
        case Opcode::Compute: cell(now.to) = compute(now.math, a, b); break;
        case Opcode::Jump: jump_if(true); break;
        case Opcode::JumpIfEqual: jump_if(a == b); break;
        case Opcode::JumpIfNotEqual: jump_if(a != b); break;
        case Opcode::JumpIfLess: jump_if(a < b); break;
        case Opcode::JumpIfLessOrEqual: jump_if(a <= b); break;
        case Opcode::ForEnter: jump_if(for_loop_is_over(cell(now.to), a, b)); break;
        case Opcode::ForStep:
            cell(now.to) = script_add(cell(now.to), b);
            jump_if(!for_loop_is_over(cell(now.to), a, b));
            quit_watch.count_statement();
            break;
        case Opcode::JumpBack:
            jump_if(true);
            quit_watch.count_statement();
            break;
        case Opcode::Finish: return a;
        }
    }
}

}  // namespace mirabolt
