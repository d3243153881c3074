// The interpreter's fast road. A statement made only of arithmetic, assignments, blocks, ifs and loops can
// neither wait nor be interrupted, so nothing can see it half done. Such statements are translated into
// register code when the script loads, and run in one go unless the debugger is stepping.
#pragma once

#include <cstdint>
#include <vector>

#include "script/code.h"

namespace mirabolt {

struct ScriptInstance;

enum class Bank : int {
    Locals,
    Globals,
    Scratch,  // constants and intermediate values
    Result,   // one cell: the script's `ret`
};

struct Register {
    Bank bank = Bank::Scratch;
    int index = 0;

    bool operator==(const Register&) const = default;
};

enum class Opcode : std::uint8_t {
    Copy,  // to := a
    Add,   // to := a op b, for the commonest operators
    Subtract,
    Multiply,
    Divide,
    Mod,
    Compute,  // ... and for the others
    Jump,
    JumpIfEqual,  // a against b
    JumpIfNotEqual,
    JumpIfLess,
    JumpIfLessOrEqual,
    ForEnter,  // the counter is `to`, the end a, the step b: jumps when the loop is over
    ForStep,   // steps the counter, and jumps back unless it is over
    JumpBack,
    Finish,  // with the value a
};

struct Instruction {
    Opcode opcode = Opcode::Finish;
    bool keeps_dividend = false;  // dividing by zero yields a rather than 0
    MathOp math = MathOp::Add;
    Register to;
    Register a;
    Register b;
    int jump = 0;  // counted from this instruction
};

struct Shortcuts {
    static constexpr int none = -1;

    std::vector<int> entry;  // for each position of the code, its first instruction or `none`
    std::vector<Instruction> instructions;
    std::vector<int> scratch;

    bool covers(int pos) const { return entry[pos] != none; }
};

Shortcuts translate_shortcuts(const ScriptCode& code);

// Gives the statement's value, just as the state machine would have.
int run_shortcut(Shortcuts& shortcuts, int pos, ScriptInstance& instance);

}  // namespace mirabolt
