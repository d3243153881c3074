/*
 * Steps the top script as a state machine until it waits or no script is left. A statement
 * alternates between deciding on the next argument and evaluating it, with the values gathered on
 * `eval_stack`; once all are there, it is executed and leaves its value in `script_return`.
 * Commands and script calls may put another instance on top, so the loop looks up the top script
 * afresh on each turn. Waits are tested outside that loop, through a hook.
 */
#include "script/interpreter.h"

#include "engine/input/quit_watch.h"
#include "script/debugger.h"
#include "script/errors.h"
#include "script/evaluation.h"
#include "script/math.h"

namespace mirabolt {
namespace {

// The last argument lies on top of the stack, so the array is filled from the back. The span
// points into the shared `command_args` and holds until the next statement fills it; `count` must
// not exceed `max_command_args`.
std::span<const int> pop_command_args(int count) {
    for (int n = count - 1; n >= 0; --n) command_args[n] = eval_stack.pop();
    return std::span(command_args).first(count);
}

// The command may load other scripts in place of this one's code, so only the instance is used after it.
void execute_command(ScriptInstance& self, const ScriptStatement& command) {
    quit_watch.count_command();
    const CommandOutcome outcome = run_command_hook(command.value, pop_command_args(command.argc));
    if (self.state != ScriptState::Next) return;  // it stopped the scripts

    // `held_result` keeps a copy for the case that the command started an interrupting script,
    // whose statements will overwrite `script_return` before this one resumes.
    script_return = self.held_result = outcome.result;
    // Another instance on top without `suspended` means a call. The state then stays `Next` until
    // `return_from_script` sets it to `Return` with the called script's result.
    const bool called_a_script = &self != &top_script() && !self.suspended;
    if (outcome.waits) {
        self.state = ScriptState::Wait;
        self.waitarg = outcome.waitarg;
        self.stopped_at = command;
    } else if (!called_a_script) {
        self.state = ScriptState::Return;
    }
}

void execute_script_call(ScriptInstance& self, const ScriptStatement& call) {
    if (start_script_instance(call.value, StartAs::Call, "indirect", TriggerKind::None) ==
        StartResult::Started) {
        // The new script is on top by now, so the values move from the stack straight into its
        // locals, last argument first.
        for (int n = call.argc - 1; n >= 0; --n) set_script_arg(n, eval_stack.pop());
        return;
    }
    // The arguments must leave the stack even when nothing started, or the enclosing statements
    // would find the wrong cells. The call then counts as 0.
    drop_cells(call.argc);
    script_return = 0;
    self.state = ScriptState::Return;
}

void execute(ScriptInstance& self, const ScriptStatement& statement) {
    switch (statement.kind) {
    case StatementKind::Flow: return execute_flow(self, statement.flow());
    case StatementKind::Command: return execute_command(self, statement);
    case StatementKind::ScriptCall: return execute_script_call(self, statement);
    case StatementKind::Math:
        pop_command_args(statement.argc);
        eval_math_op(statement.math());
        self.state = ScriptState::Return;
        return;
    case StatementKind::Noop:
        return fail_script(self, fmt::format("stnext encountered noop {} at {} in {}", statement.value,
                                             self.pos, current_script));
    default:
        return fail_script(
            self, fmt::format("illegal kind {} {} in stnext", to_int(statement.kind), statement.value));
    }
}

// Runs before each argument, so a statement can finish without evaluating the rest: an And whose
// first operand is 0 gives 0, and an Or whose first operand is not 0 gives 1.
void choose_argument(ScriptInstance& self, const ScriptStatement& statement) {
    if (self.argn > 0) {
        if (statement.kind == StatementKind::Flow) return choose_flow_argument(self, statement.flow());
        const bool first_operand = stack_cell(self.argn - 1) != 0;
        if (statement.is(MathOp::And) && !first_operand) return pop_args_return_zero(self);
        if (statement.is(MathOp::Or) && first_operand) return pop_args_return(self, 1);
    }
    self.state = ScriptState::DoArg;
}

void decide(ScriptInstance& self) {
    quit_watch.count_statement();
    if (debugger_watches_statements()) [[unlikely]] {
        debugger_gate(DebugEvent::Statement);
        // The debugger may have stopped the scripts, and then `self` is no longer a running
        // instance.
        if (!any_script_running()) return;
    }

    const ScriptStatement statement = statement_of(self);
    if (self.argn < statement.argc) {
        choose_argument(self, statement);
    } else {
        execute(self, statement);
    }
}

// Runs until the top script waits or none is left. True when it ended by uncovering a script that was
// already waiting, whose wait has not been tested in this tick.
bool run_state_machine() {
    bool resumed_a_wait = false;
    while (any_script_running()) {
        ScriptInstance& self = top_script();
        if (self.script == nullptr && !ensure_script_loaded(self, ScriptUse::Stepping)) break;

        switch (self.state) {
        case ScriptState::Read: start_script_root(self); break;
        case ScriptState::Next: decide(self); break;
        case ScriptState::DoArg: evaluate_arguments(self); break;
        case ScriptState::Return: finish_subexpression(self); break;
        case ScriptState::Done:
            // `top_script` is consulted only after a resumption, which guarantees that an instance
            // is left.
            resumed_a_wait = return_from_script() == ScriptEnd::ResumedInterrupted &&
                             top_script().state == ScriptState::Wait;
            if (any_script_running() && debugger_watches_statements()) debugger_gate(DebugEvent::ScriptEnded);
            break;
        case ScriptState::Error: stop_all_scripts(); break;
        case ScriptState::Wait:
        case ScriptState::None: return resumed_a_wait;
        }
    }
    return false;
}

// The hook gets `waitarg` by reference, so it can keep count there from tick to tick. An empty
// answer means that the wait goes on.
bool wait_is_over(ScriptInstance& self) {
    const std::optional<int> result =
        test_wait_hook(static_cast<WaitCommand>(self.stopped_at.value), self.waitarg);
    if (!result) return false;
    script_return = *result;
    self.state = ScriptState::Return;
    return true;
}

// True when there is more to do in this tick.
bool step_top_script() {
    ScriptInstance& self = top_script();
    if (self.suspended) {
        Scripterr("illegally suspended script");
        self.suspended = false;
        return false;
    }
    if (self.state == ScriptState::None) {
        Scripterr("script {} became stateless", current_script);
        return false;
    }
    // A wait that ends gives true, and the next round of `run_scripts` carries the script on from
    // `Return` in the same tick.
    if (self.state == ScriptState::Wait) return wait_is_over(self);
    return ensure_script_loaded(self, ScriptUse::Stepping) && run_state_machine();
}

}  // namespace

// Another round follows when a wait has just ended or an already waiting script was uncovered, so
// the latter has its wait tested in this tick too.
void run_scripts() {
    while (any_script_running() && step_top_script()) {
    }
}

}  // namespace mirabolt
