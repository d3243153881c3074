/*
 * Walks a script's tree in small steps, each leaving in the instance's state what has to happen
 * next. evaluate_arguments stacks plain values and goes down into compound ones until there is
 * something to decide or execute. A finished statement leaves its value in script_return, and
 * finish_subexpression hands that to the parent as an argument. A statement's own cells must be
 * gone before ascend, which expects the parent's saved place on top of the stack.
 */
#include "script/evaluation.h"

#include "script/debugger.h"
#include "script/errors.h"
#include "script/variables.h"

namespace mirabolt {
namespace {

// A shortcut yields the value of a whole subtree at once, with no statement in between to stop at,
// so it is not taken while the debugger watches statements.
bool takes_shortcut(const ScriptInstance& self, int pos) {
    return self.script->shortcuts.covers(pos) && !debugger_watches_statements();
}

// The order of the two pushes is mirrored by the pops in ascend.
void descend(ScriptInstance& self, int child) {
    eval_stack.push(self.pos);
    eval_stack.push(self.argn);
    ++self.depth;
    self.pos = child;
    self.argn = 0;
    script_return = 0;
}

// False, with the script done, at the root.
bool ascend(ScriptInstance& self) {
    if (--self.depth < 0) {
        self.state = ScriptState::Done;
        return false;
    }
    self.argn = eval_stack.pop();
    self.pos = eval_stack.pop();
    return true;
}

// Whether the statement goes straight on to another argument, with nothing to decide.
bool take_argument_value(ScriptInstance& self, int value) {
    eval_stack.push(value);
    ++self.argn;
    return self.argn < statement_of(self).argc && !self.script->code.note(self.pos).lazy;
}

}  // namespace

void start_script_root(ScriptInstance& self) {
    const ScriptCode& code = self.script->code;
    const StatementKind kind = code.statement_or_noop(root_position).kind;
    // Empty code is let through here, because its root reads as 0 and the kind would mean nothing;
    // the next test reports it.
    if (code.size() > 0 && kind != StatementKind::Flow) {
        return fail_script(self, fmt::format("Root script command not flow, but {}", to_int(kind)));
    }
    if (!code.is_runnable(root_position))
        return fail_script(self, code.describe_damage(root_position, self.id));

    if (takes_shortcut(self, root_position)) {
        script_return = run_shortcut(self.script->shortcuts, root_position, self);
        self.state = ScriptState::Return;
        return;
    }
    // Reserved once for the whole run, so that single pushes need not make room.
    intstack_reserve(eval_stack, code.stack_need());
    script_return = 0;
    self.state = ScriptState::Next;
}

void evaluate_arguments(ScriptInstance& self) {
    const ScriptCode& code = self.script->code;
    self.state = ScriptState::Next;

    for (bool goes_on = true; goes_on;) {
        const int child = code.argument(self.pos, self.argn);
        switch (code.note(child).shape) {
        case Shape::Number: goes_on = take_argument_value(self, code.value(child)); break;
        case Shape::Global: goes_on = take_argument_value(self, globals[code.value(child)]); break;
        case Shape::Local:
            goes_on = take_argument_value(self, script_heap[self.heapbase + code.value(child)]);
            break;
        case Shape::Compound:
            if (takes_shortcut(self, child)) {
                script_return = run_shortcut(self.script->shortcuts, child, self);
                goes_on = take_argument_value(self, script_return);
            } else {
                descend(self, child);
                // A child without arguments is ready to execute at once, so the loop ends in the
                // state Next.
                goes_on = code.statement(child).argc > 0;
            }
            break;
        default: return fail_script(self, code.describe_damage(child, self.id));
        }
    }
}

void finish_subexpression(ScriptInstance& self) {
    if (!ascend(self)) return;
    self.state = take_argument_value(self, script_return) ? ScriptState::DoArg : ScriptState::Next;
}

void pop_args_return(ScriptInstance& self, int value) {
    drop_cells(cells_between_arguments(statement_of(self), self.argn));
    script_return = value;
    self.state = ScriptState::Return;
}

void pop_args_return_zero(ScriptInstance& self) {
    pop_args_return(self, 0);
}

// The current statement's cells must already be off the stack. Only do blocks count: a break of 1
// inside an if inside a do passes the if for free. With int_max the climb ends at the root, where
// ascend marks the script done.
void unwind_flow_levels(ScriptInstance& self, int blocks) {
    while (blocks > 0) {
        if (!ascend(self)) return;
        const ScriptStatement statement = statement_of(self);
        if (statement.is(FlowId::Do)) --blocks;
        drop_cells(cells_during_argument(statement, self.argn));
    }
    finish_subexpression(self);
}

void fail_script(ScriptInstance& self, std::string_view message) {
    Scripterr(message);
    self.state = ScriptState::Error;
}

}  // namespace mirabolt
