/*
 * Reads and writes script variables through one signed id, which find_variable turns into a place
 * among the shared globals or in the running script's part of the heap.
 */
#include "script/variables.h"

#include "script/errors.h"
#include "script/instances.h"

namespace mirabolt {
namespace {

// Null for a local that the running script does not have.
int* find_variable(int id) {
    // The index is not checked here, so callers must first turn away ids of global_count and
    // above.
    if (id >= 0) return &globals[id];
    const int local = local_of_variable(id);
    if (!any_script_running() || local >= top_script().vars) return nullptr;
    return &script_heap[top_script().heapbase + local];
}

}  // namespace

int readglobal(int id) {
    if (id >= global_count) {
        Scripterr("Cannot read global {}. Out of range", id);
        return 0;
    }
    const int* variable = find_variable(id);
    return variable != nullptr ? *variable : 0;
}

void writeglobal(int id, int value) {
    if (id >= global_count) {
        Scripterr("Cannot write global {}. Out of range", id);
    } else if (int* variable = find_variable(id)) {
        *variable = value;
    }
}

}  // namespace mirabolt
