// What compiled scripts are made of: trees of statements, laid out in an array of code words.
#pragma once

namespace mirabolt {

enum class StatementKind {
    Noop = 0,
    Number = 1,   // the value is the literal
    Flow = 2,     // ... a FlowId
    Global = 3,   // ... the global's id
    Local = 4,    // ... the local's number
    Math = 5,     // ... a MathOp
    Command = 6,  // ... the command's id
    ScriptCall = 7,
};

enum class FlowId {
    Do = 0,
    Return = 3,  // only sets the script's result; the script goes on
    If = 4,      // condition, then, else
    Then = 5,
    Else = 6,
    For = 7,     // variable id, start, end, step, body
    While = 10,  // condition, body
    Break = 11,  // how many enclosing do blocks
    Continue = 12,
    Exit = 13,
    ExitReturn = 14,
    Switch = 15,  // the value, then case values each followed by its block, then the default block
};

enum class MathOp {
    Random = 0,
    Exponent = 1,
    Mod = 2,
    Divide = 3,
    Multiply = 4,
    Subtract = 5,
    Add = 6,
    BitXor = 7,
    BitOr = 8,
    BitAnd = 9,
    Equal = 10,
    NotEqual = 11,
    Less = 12,
    Greater = 13,
    LessOrEqual = 14,
    GreaterOrEqual = 15,
    SetVariable = 16,
    Increment = 17,
    Decrement = 18,
    Not = 19,
    And = 20,
    Or = 21,
    Xor = 22,
};

// The commands that a script can be found waiting on, by their ids.
enum class WaitCommand {
    Ticks = 1,
    All = 2,
    Hero = 3,
    Npc = 4,
    Key = 9,
    UseDoor = 15,
    Battle = 16,
    UseNpc = 35,
    Camera = 42,
    TextBox = 59,
    Teleport = 61,
    GameOver = 73,
    LoadFromSlot = 174,
    LoadMenu = 234,
    Scancode = 244,
};

constexpr int run_script_by_id_command = 176;

// The head of a statement. In the code it is followed by the position of each argument; numbers and
// variables have no arguments, and end after their value.
struct ScriptStatement {
    StatementKind kind = StatementKind::Noop;
    int value = 0;
    int argc = 0;

    constexpr FlowId flow() const { return static_cast<FlowId>(value); }
    constexpr MathOp math() const { return static_cast<MathOp>(value); }
    constexpr bool is(FlowId id) const { return kind == StatementKind::Flow && flow() == id; }
    constexpr bool is(MathOp op) const { return kind == StatementKind::Math && math() == op; }

    constexpr bool is_loop() const { return is(FlowId::For) || is(FlowId::While); }
    constexpr bool is_assignment() const {
        return is(MathOp::SetVariable) || is(MathOp::Increment) || is(MathOp::Decrement);
    }
    constexpr bool is_leaf() const {
        return kind == StatementKind::Number || kind == StatementKind::Global || kind == StatementKind::Local;
    }
};

constexpr int statement_head_words = 3;

}  // namespace mirabolt
