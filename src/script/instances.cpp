/*
 * Keeps the stack of script instances and their share of the script heap. A start resolves the id,
 * fetches the code and pushes an instance whose locals begin where those of the instance below
 * end; arguments are written afterwards, since they go to the top instance. An end pops the top
 * and either resumes the script beneath where it was interrupted or hands it the result as its
 * caller. The `suspended` flag, set at the start, decides which.
 */
#include "script/instances.h"

#include <algorithm>

#include "gamedata/general.h"
#include "script/cache.h"
#include "script/errors.h"
#include "script/variables.h"

namespace mirabolt {
namespace {

StartResult refuse_start(std::string_view reason, std::string_view description, int id) {
    Scripterr(reason);
    Scripterr("failed to load {} script {} {}", description, id, script_display_name(id));
    return StartResult::Failed;
}

bool would_interrupt_itself(int id, StartAs manner) {
    return manner == StartAs::Interruption && any_script_running() && top_script().id == id;
}

void push_instance(ScriptCacheEntry& entry) {
    ++entry.users;
    ++entry.times_started;
    entry.last_use = ++script_use_clock;

    // Read before `current_script` moves on, because it is computed from the old top: base 10 with
    // 4 variables puts the new locals at 14.
    const int heapbase = script_heap_in_use();
    std::fill_n(&script_heap[heapbase], entry.code.vars(), 0);
    script_instances[++current_script] = {.id = entry.id,
                                          .script = &entry,
                                          .fingerprint = entry.fingerprint,
                                          .heapbase = heapbase,
                                          .vars = entry.code.vars(),
                                          .state = ScriptState::Read};
}

// An instance whose code was evicted has a null `script`, so there is no entry whose user count
// could be lowered.
void pop_instance() {
    if (top_script().script != nullptr) --top_script().script->users;
    top_script().script = nullptr;
    top_script().state = ScriptState::None;
    --current_script;
}

}  // namespace

int script_heap_in_use() {
    return any_script_running() ? top_script().heapbase + top_script().vars : 0;
}

ScriptStatement current_statement() {
    if (!any_script_running()) return {};
    const ScriptInstance& top = top_script();
    return top.script != nullptr ? top.script->code.statement_or_noop(top.pos) : top.stopped_at;
}

bool top_script_waits_on(WaitCommand command) {
    return any_script_running() && top_script().state == ScriptState::Wait &&
           top_script().stopped_at.value == to_int(command);
}

bool start_event_script(int id, std::string_view description, std::initializer_list<int> arguments) {
    if (start_script_instance(id, StartAs::Interruption, description) != StartResult::Started) return false;
    int number = 0;
    for (const int argument : arguments) set_script_arg(number++, argument);
    return true;
}

StartResult start_script_instance(int id, StartAs manner, std::string_view description,
                                  TriggerKind trigger_kind) {
    id = resolve_trigger(id, trigger_kind);
    if (id == 0) return StartResult::NothingToStart;
    // With 128 instances the top index is 127, and one more would run past the array.
    if (current_script + 1 == max_script_instances)
        return refuse_start("interpreter overloaded", description, id);
    if (would_interrupt_itself(id, manner) && !has_option(GameOption::ScriptsMayInterruptThemselves)) {
        return StartResult::NothingToStart;
    }

    // Before the fetch, which may evict the running script.
    if (any_script_running()) top_script().stopped_at = current_statement();

    ScriptCacheEntry* entry = fetch_script(id);
    if (entry == nullptr) {
        Scripterr("Failed to load {} script {} {}", description, id, script_display_name(id));
        return StartResult::Failed;
    }
    if (script_heap_in_use() + entry->code.vars() > script_heap_size) {
        return refuse_start("Script heap overflow", description, id);
    }

    // Set once nothing can fail any more. A call leaves the flag false, which is how
    // `return_from_script` tells a caller from an interrupted script.
    if (manner == StartAs::Interruption && any_script_running()) top_script().suspended = true;
    push_instance(*entry);
    return StartResult::Started;
}

void set_script_arg(int number, int value) {
    if (!any_script_running() || top_script().script == nullptr) return;
    const ScriptInstance& top = top_script();
    // Both limits matter: a script with an unknown argument count has `args` 999, and with 3
    // variables it still takes numbers 0 to 2.
    if (in_range(number, 0, min_int(top.script->args, top.vars) - 1))
        script_heap[top.heapbase + number] = value;
}

ScriptEnd return_from_script() {
    // Saved first, because popping makes another instance the top.
    const int result = top_script().ret;
    pop_instance();
    if (!any_script_running() || !ensure_script_loaded(top_script(), ScriptUse::Stepping)) {
        return ScriptEnd::NoScriptLeft;
    }

    ScriptInstance& uncovered = top_script();
    // The interrupted script keeps its state and gets back its own command's result, which the
    // interrupting script may have overwritten; the ended script's result is dropped.
    if (uncovered.suspended) {
        uncovered.suspended = false;
        script_return = uncovered.held_result;
        return ScriptEnd::ResumedInterrupted;
    }
    uncovered.state = ScriptState::Return;
    script_return = result;
    return ScriptEnd::ReturnedToCaller;
}

void stop_all_scripts() {
    while (any_script_running()) pop_instance();
    // Instances popped midway leave cells of their open statements behind, so the shared stack is
    // made anew.
    intstack_destroy(eval_stack);
    intstack_create(eval_stack);
}

void clear_interpreter() {
    stop_all_scripts();
    evict_scripts(0);
}

}  // namespace mirabolt
