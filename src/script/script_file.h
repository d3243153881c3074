// The files that scripts come from: one compiled file for each script, and the table of triggers.
#pragma once

#include <optional>

#include "engine/base/records.h"
#include "gamedata/names.h"

namespace mirabolt {

// Also the size of the whole cache.
constexpr int max_script_words = 65536;

// Old files do not say how many arguments the script takes; it then takes all it is given.
constexpr int unknown_argument_count = 999;

struct ScriptFile {
    int vars = 0;  // arguments included
    int args = unknown_argument_count;
    int string_table = 0;  // a position in the code, unchecked; 0 for none
    Words code;            // empty when the header makes no sense
};

// Every failure is reported as a script error.
std::optional<ScriptFile> read_script_file(int id);

// A trigger that is bound to nothing is reported and gives 0. One that is not in the table stays as it is.
int resolve_trigger(int id, TriggerKind kind);

}  // namespace mirabolt
