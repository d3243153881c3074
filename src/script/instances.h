// The stack of running scripts. A script starts on top, and only the top one runs; those below have either
// called it or been interrupted by it.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "engine/base/stacks.h"
#include "gamedata/names.h"
#include "script/statements.h"

namespace mirabolt {

struct ScriptCacheEntry;

// The debugger shows these numbers.
enum class ScriptState {
    None = 0,
    Wait = 1,    // stopped on a command that waits
    Read = 2,    // about to begin at the root
    Return = 3,  // the current statement is finished; its value is in `script_return`
    Next = 4,    // about to decide on the current statement
    DoArg = 5,   // about to evaluate its next argument
    Done = 6,    // the root is finished
    Error = 7,   // all scripts are about to stop
};

struct ScriptInstance {
    int id = 0;
    ScriptCacheEntry* script = nullptr;  // null once evicted; see `ensure_script_loaded`
    std::size_t fingerprint = 0;         // of the code that it began with
    int heapbase = 0;                    // its locals in `script_heap`
    int vars = 0;

    ScriptState state = ScriptState::None;
    bool suspended = false;  // interrupted by the script above
    int pos = 0;             // of the current statement in the code
    int argn = 0;            // how many of its arguments have been evaluated
    int depth = 0;           // how many statements are open around it
    int ret = 0;             // what the script will hand to its caller

    ScriptStatement stopped_at;  // the current statement when it last waited or had a script started above
    int waitarg = 0;
    int held_result = 0;  // of a command during which it was interrupted
};

constexpr int max_script_instances = 128;
inline std::array<ScriptInstance, max_script_instances> script_instances;

// The index of the top instance, -1 when no script runs.
inline int current_script = -1;

// The value that the last statement or script to finish handed back.
inline int script_return = 0;

// Shared by all instances. For each open statement: the values of its evaluated arguments, then its `pos`
// and `argn`.
inline IntStack eval_stack;

inline bool any_script_running() {
    return current_script >= 0;
}

inline ScriptInstance& top_script() {
    return script_instances[current_script];
}

// How many cells of `script_heap` the running scripts hold.
int script_heap_in_use();

// The statement that the top script is at.
ScriptStatement current_statement();

bool top_script_waits_on(WaitCommand command);

// How events start scripts: `start_event_script(id, "NPC", {argument, reference})`. The id may be a trigger
// number; 0 starts nothing. `description` names the event in failure reports. The script first runs in the
// next script step. True when it started.
bool start_event_script(int id, std::string_view description, std::initializer_list<int> arguments = {});

enum class StartAs {
    Interruption,  // the running script is suspended, then goes on with whatever it was doing
    Call,          // the running script's current statement takes the new script's result
};

enum class StartResult {
    Failed,
    Started,
    NothingToStart,  // id 0, or a script that may not interrupt itself
};

// A start that fails is reported and changes nothing.
StartResult start_script_instance(int id, StartAs manner, std::string_view description,
                                  TriggerKind trigger_kind = TriggerKind::Script);

// For the script just started. Arguments that it does not take are dropped.
void set_script_arg(int number, int value);

enum class ScriptEnd { ReturnedToCaller, NoScriptLeft, ResumedInterrupted };

// Removes the top script, which is done.
ScriptEnd return_from_script();

void stop_all_scripts();

// Also empties the cache: for the start and the end of a game.
void clear_interpreter();

}  // namespace mirabolt
