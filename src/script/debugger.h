// The script debugger: a list of the running scripts over every frame, or a screen that stops the game and
// steps through them.
#pragma once

#include <optional>

namespace mirabolt {

enum class DebuggerMode { Off, Overlay, Interactive };

inline DebuggerMode debugger_mode = DebuggerMode::Off;

// Both drop any step that was asked for.
void close_debugger();
void cycle_debugger_mode();

// The points at which the scripts can be stopped.
enum class DebugEvent {
    Statement,    // one is about to be decided on
    ScriptEnded,  // and uncovered another
    TickStart,    // before the script step
    ForTest,
};

// In the interactive mode, opens the debugger's screen unless the step asked for has further to go.
void debugger_gate(DebugEvent event);

enum class DebugScreen {
    Overlay,      // the last thing drawn in each frame, unless the debugger is off
    Interactive,  // blocks until the player lets the scripts go on
};

void script_debug_screen(DebugScreen kind);

enum class DebugPane { Statement, Locals, Globals };

// The pane and the place among the globals are kept from one stop to the next.
struct DebugView {
    DebugPane pane = DebugPane::Statement;
    int first_global = 0;
    int selected = 0;  // an instance
    int first_local = 0;
};

inline DebugView debug_view;

enum class StepMode {
    None,           // stop at the next event
    Execution,      // stop where a statement has its arguments and is about to be executed
    AnyEvent,       // stop as soon as the limits below allow
    ScriptChanges,  // stop when another instance is on top, or none
};

// How far the scripts may run before the next stop.
struct ScriptDebugStep {
    StepMode mode = StepMode::None;
    bool watches_statements = false;  // and the ends of scripts
    bool watches_for_tests = false;
    std::optional<int> stop_script;  // no stop in the instances above this one
    std::optional<int> stop_depth;   // nor, in it, deeper than this
    int began_in_script = 0;
};

inline ScriptDebugStep debug_step;

inline bool debugger_watches_statements() {
    return debug_step.watches_statements && debugger_mode == DebuggerMode::Interactive;
}

// Never without the above.
inline bool debugger_watches_for_tests() {
    return debug_step.watches_for_tests && debugger_mode == DebuggerMode::Interactive;
}

}  // namespace mirabolt
