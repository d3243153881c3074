/*
 * Decides, at each event reported by the scripts, whether the player gets to see the debugger's
 * screen. debugger_gate asks should_stop, which weighs the event against the pending step in
 * debug_step; the step's limits are dropped once met, so they delay only the first stop.
 */
#include "script/debugger.h"

#include "script/instances.h"

namespace mirabolt {
namespace {

// The limits lapse once they have been reached.
bool within_step_limits() {
    ScriptDebugStep& step = debug_step;
    if (step.stop_script) {
        if (current_script > *step.stop_script) return false;
        if (current_script == *step.stop_script && step.stop_depth && top_script().depth > *step.stop_depth) {
            return false;
        }
    }
    step.stop_script = step.stop_depth = std::nullopt;
    return true;
}

// A statement without arguments is no stop here. An if is left out because it has nothing to
// execute once its branch has run.
bool is_about_to_execute() {
    const ScriptStatement statement = current_statement();
    return statement.argc > 0 && top_script().argn >= statement.argc && !statement.is(FlowId::If);
}

bool should_stop(DebugEvent event) {
    const StepMode mode = debug_step.mode;
    if (mode == StepMode::None) return true;
    if (mode == StepMode::ScriptChanges) return current_script != debug_step.began_in_script;
    if (!any_script_running()) {
        debug_step.mode = StepMode::None;
        debug_step.stop_script = debug_step.stop_depth = std::nullopt;
        return false;
    }
    if (!within_step_limits()) return false;
    return mode == StepMode::AnyEvent || event != DebugEvent::Statement || is_about_to_execute();
}

}  // namespace

void close_debugger() {
    debugger_mode = DebuggerMode::Off;
    debug_step = {};
}

void cycle_debugger_mode() {
    switch (debugger_mode) {
    case DebuggerMode::Off: debugger_mode = DebuggerMode::Overlay; break;
    case DebuggerMode::Overlay: debugger_mode = DebuggerMode::Interactive; break;
    case DebuggerMode::Interactive: debugger_mode = DebuggerMode::Off; break;
    }
    debug_step = {};
}

void debugger_gate(DebugEvent event) {
    if (debugger_mode != DebuggerMode::Interactive || !should_stop(event)) return;
    // Cleared before the screen opens, not after: the screen stores the player's next step in the
    // same variable.
    debug_step = {};
    script_debug_screen(DebugScreen::Interactive);
}

}  // namespace mirabolt
