// The flow statements: which argument each evaluates next, and what it does when it has none left.

#include "script/debugger.h"
#include "script/errors.h"
#include "script/evaluation.h"
#include "script/math.h"
#include "script/variables.h"

namespace mirabolt {
namespace {

// The arguments of the statements, which are also the values of `argn` just before each is evaluated.
enum IfPart { if_condition, if_then, if_else };
enum WhilePart { while_condition, while_body, while_end };
enum ForPart { for_variable, for_start, for_limit, for_step, for_body, for_end };
enum SwitchPart { switch_value, switch_first_case };

enum class Match { Looking = 0, Matched = 1, FallingThrough = 2 };

// The value of an argument of the current statement that has been evaluated.
int evaluated(const ScriptInstance& self, int argument) {
    return stack_cell(self.argn - 1 - argument);
}

void choose_if_argument(ScriptInstance& self) {
    if (self.argn == if_else) return pop_args_return_zero(self);
    if (self.argn != if_then) return fail_script(self, "if statement overstepped bounds");

    if (evaluated(self, if_condition) == 0) {
        eval_stack.push(0);
        self.argn = if_else;
    }
    self.state = ScriptState::DoArg;
}

void choose_while_argument(ScriptInstance& self) {
    if (self.argn != while_body) return fail_script(self, "while statement has jumped the curb");
    if (evaluated(self, while_condition) == 0) return pop_args_return_zero(self);
    self.state = ScriptState::DoArg;
}

void choose_for_argument(ScriptInstance& self) {
    if (self.argn > for_body) return fail_script(self, "for statement is being difficult");

    const int variable = evaluated(self, for_variable);
    if (self.argn == for_limit) writeglobal(variable, evaluated(self, for_start));
    if (self.argn == for_body) {
        if (debugger_watches_for_tests()) debugger_gate(DebugEvent::ForTest);
        if (!any_script_running()) return;
        if (for_loop_is_over(readglobal(variable), evaluated(self, for_limit), evaluated(self, for_step))) {
            return pop_args_return_zero(self);
        }
    }
    self.state = ScriptState::DoArg;
}

// Once matched a switch wants the next block; until then the next case value, or else its last argument.
bool seek_switch_argument(ScriptInstance& self, Match match) {
    const ScriptCode& code = self.script->code;
    const int argc = statement_of(self).argc;
    for (; self.argn < argc; ++self.argn) {
        const bool is_block =
            code.statement_or_noop(code.argument(self.pos, self.argn)).kind == StatementKind::Flow;
        if (match == Match::Matched ? is_block : !is_block || self.argn == argc - 1) return true;
    }
    return false;
}

// The stack holds the switch's value, how the matching stands, and the value of the last argument.
void choose_switch_argument(ScriptInstance& self) {
    if (self.argn == switch_first_case) {
        eval_stack.push(to_int(Match::Looking));
        self.state = ScriptState::DoArg;
        return;
    }

    const Match before = static_cast<Match>(stack_cell(1));
    const bool hit = before == Match::FallingThrough || stack_cell(2) == stack_cell(0);
    const Match match = hit ? Match::Matched : Match::Looking;
    if (before == Match::Matched || !seek_switch_argument(self, match)) return pop_args_return_zero(self);

    drop_cells(2);
    eval_stack.push(to_int(match));
    self.state = ScriptState::DoArg;
}

void repeat_while(ScriptInstance& self) {
    if (self.argn != while_end) {
        return fail_script(self, fmt::format("while fell out of bounds, landed on {}", self.argn));
    }
    drop_cells(while_end);
    self.argn = while_condition;
}

void repeat_for(ScriptInstance& self) {
    if (self.argn != for_end) {
        return fail_script(self, fmt::format("for fell out of bounds, landed on {}", self.argn));
    }
    drop_cells(1);
    self.argn = for_body;
    const int variable = evaluated(self, for_variable);
    writeglobal(variable, script_add(readglobal(variable), evaluated(self, for_step)));
}

void break_out(ScriptInstance& self) {
    unwind_flow_levels(self, eval_stack.pop());
    if (self.state != ScriptState::Done && statement_of(self).is_loop()) pop_args_return_zero(self);
}

// A loop goes on to its next pass, a switch falls through to its next block, any other block starts again.
void continue_block(ScriptInstance& self) {
    unwind_flow_levels(self, eval_stack.pop());
    if (self.state == ScriptState::Done || statement_of(self).is_loop()) return;

    if (statement_of(self).is(FlowId::Switch) && self.argn > switch_first_case) {
        stack_cell(1) = to_int(Match::FallingThrough);
    } else {
        drop_cells(1);
        --self.argn;
    }
}

}  // namespace

void choose_flow_argument(ScriptInstance& self, FlowId flow) {
    switch (flow) {
    case FlowId::If: return choose_if_argument(self);
    case FlowId::While: return choose_while_argument(self);
    case FlowId::For: return choose_for_argument(self);
    case FlowId::Switch: return choose_switch_argument(self);
    default: self.state = ScriptState::DoArg;
    }
}

void execute_flow(ScriptInstance& self, FlowId flow) {
    switch (flow) {
    case FlowId::While: return repeat_while(self);
    case FlowId::For: return repeat_for(self);
    case FlowId::Break: return break_out(self);
    case FlowId::Continue: return continue_block(self);
    case FlowId::Return:
        self.ret = eval_stack.pop();
        self.state = ScriptState::Return;
        return;
    case FlowId::ExitReturn: self.ret = eval_stack.pop(); [[fallthrough]];
    case FlowId::Exit: return unwind_flow_levels(self, int_max);
    default: return pop_args_return_zero(self);
    }
}

}  // namespace mirabolt
