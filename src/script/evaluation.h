// The steps by which the interpreter walks a script's tree. There is no recursion: all there is to know
// about a half-evaluated statement is in the instance and on `eval_stack`, so a script can stop anywhere.
// Each step takes the top instance, which is loaded.
#pragma once

#include "script/cache.h"

namespace mirabolt {

inline ScriptStatement statement_of(const ScriptInstance& self) {
    return self.script->code.statement(self.pos);
}

// The steps for the states Read, DoArg and Return.
void start_script_root(ScriptInstance& self);
void evaluate_arguments(ScriptInstance& self);
void finish_subexpression(ScriptInstance& self);

// The two halves of the state Next for flow statements: before an argument, and after the last.
void choose_flow_argument(ScriptInstance& self, FlowId flow);
void execute_flow(ScriptInstance& self, FlowId flow);

// Finishes the current statement with that value, whatever arguments it has left.
void pop_args_return(ScriptInstance& self, int value);
void pop_args_return_zero(ScriptInstance& self);

// Leaves that many enclosing do blocks, and finishes the last of them.
void unwind_flow_levels(ScriptInstance& self, int blocks);

// Reports the error and leaves the script in the state Error, which brings every script down.
void fail_script(ScriptInstance& self, std::string_view message);

// How many cells a statement has on the stack in the state Next, and while an argument is being evaluated.
// A switch keeps only its value and how the matching stands; any other keeps each argument's value.
constexpr int cells_between_arguments(const ScriptStatement& statement, int argn) {
    return statement.is(FlowId::Switch) && argn > 1 ? 3 : argn;
}

constexpr int cells_during_argument(const ScriptStatement& statement, int argn) {
    return statement.is(FlowId::Switch) && argn > 0 ? 2 : argn;
}

// Counted from the top of `eval_stack`, which is 0.
inline int& stack_cell(int below_top) {
    return eval_stack.storage[eval_stack.depth - 1 - below_top];
}

inline void drop_cells(int count) {
    eval_stack.depth -= count;
}

}  // namespace mirabolt
