// The commands for tags and globals, for the globals of saved games, and for naming a script by a number.

#include <utility>

#include "commands/arguments.h"
#include "commands/families.h"
#include "script/errors.h"
#include "script/instances.h"
#include "script/variables.h"
#include "world/npcs.h"
#include "world/saved_games.h"
#include "world/tags.h"

namespace mirabolt {
namespace {

// These handlers read and write tags and the `globals` array, copy globals between the running
// game and save slots, and start a script chosen by number. Slots and ranges are checked before
// anything is copied. Importing writes straight over the live globals, so the command that only
// looks at a saved value has to put the live one back. Reading or writing a global out of range
// logs a script error, whereas a bad run of globals is passed over silently.
constexpr int last_script_tag = 1999;
constexpr int last_global = global_count - 1;

// In place of the first and of the last global to import.
constexpr int all_globals = -1;
constexpr int only_peek = -1;

void change_tag(Call& call) {
    if (const auto tag = call.arg_in(0, first_real_tag, last_script_tag)) {
        set_tag(*tag, call.flag(1));
        // What NPCs are shown can depend on tags, so this has to follow the change, not precede
        // it.
        update_npc_visibility();
    }
}

void read_global(Call& call) {
    if (const int id = call.arg(0); is_index_of(globals, id)) {
        call.answer(globals[id]);
    } else {
        Scripterr("readglobal: Cannot read global {}. Out of range", id);
    }
}

void write_global(Call& call) {
    if (const int id = call.arg(0); is_index_of(globals, id)) {
        globals[id] = call.arg(1);
    } else {
        Scripterr("writeglobal: Cannot write global {}. Out of range", id);
    }
}

// Saved games.

bool is_run_of_globals(int first, int last) {
    // `first` needs no upper test, since it can't exceed `last`. 5 to 5 is a run of one, and 5 to
    // 3 is refused.
    return first >= 0 && in_range(last, first, last_global);
}

// The saved value passes through the live global. If that holds 7 and the save holds 42, the
// import makes it 42, and the exchange puts 7 back and returns 42. The caller must have checked
// `id`, which is used as an index at once.
int peek_saved_global(int slot, int id) {
    const int own_value = globals[id];
    import_saved_globals(slot, id, id);
    return std::exchange(globals[id], own_value);
}

void import_globals(Call& call) {
    const std::optional<int> slot = save_slot_arg(call, 0);
    if (!slot) return;
    const int first = call.arg(1, all_globals);
    const int last = call.arg(2, only_peek);
    // Tested first, because `last` has no meaning when all are imported.
    if (first == all_globals) {
        import_saved_globals(*slot, 0, last_global);
    } else if (last == only_peek && is_index_of(globals, first)) {
        // Reached when the last global was left out or is -1. This is the only branch that
        // answers; the two that import for good do not.
        call.answer(peek_saved_global(*slot, first));
    } else if (is_run_of_globals(first, last)) {
        import_saved_globals(*slot, first, last);
    }
}

// There are no short forms here: a first or last of -1 fails the range test, so the run must be
// given in full.
void export_globals(Call& call) {
    const std::optional<int> slot = save_slot_arg(call, 0);
    const int first = call.arg(1);
    const int last = call.arg(2);
    if (slot && is_run_of_globals(first, last)) export_saved_globals(*slot, first, last);
}

void check_save_slot(Call& call) {
    if (const auto slot = save_slot_arg(call, 0)) call.answer_truth(save_slot_used(*slot));
}

void delete_save(Call& call) {
    if (const auto slot = save_slot_arg(call, 0)) erase_save_slot(*slot);
}

// Scripts.

// The answer is the new script's result, which the interpreter hands back when it ends.
void run_script_by_id(Call& call) {
    const int id = call.arg(0);
    if (start_script_instance(id, StartAs::Call, "indirect") == StartResult::Started) {
        // The arguments move down by one, as argument 0 was the script's number: argument 1 here
        // is argument 0 there. This has to follow the start, because before it there is no new
        // instance to receive them.
        for (int n = 1; n < call.arg_count(); ++n) set_script_arg(n - 1, call.arg(n));
    } else {
        Scripterr("run script by id failed loading {}", id);
        call.answer(-1);
    }
}

// "set death script" stores a negative number as 0.
constexpr Command commands[] = {
    {12, "check tag", [](Call& call) { call.answer_truth(check_tag_condition(call.arg(0), false)); }},
    {13, "set tag", change_tag},
    {114, "read global", read_global},
    {115, "write global", write_global},

    {172, "import globals", import_globals},
    {173, "export globals", export_globals},
    {171, "save slot used", check_save_slot},
    {175, "delete save", delete_save},

    {run_script_by_id_command, "run script by id", run_script_by_id},
    {74, "set death script", [](Call& call) { gen[Gen::GameOverScript] = max_int(call.arg(0), 0); }},
};

}  // namespace

const CommandTable variable_commands = commands;

}  // namespace mirabolt
