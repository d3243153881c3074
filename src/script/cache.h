// The loaded scripts. The cache is small, and evicts even scripts that are running: those are loaded again
// when they are next needed. So no pointer to an entry survives a call that can load a script.
#pragma once

#include <array>
#include <cstdint>
#include <forward_list>

#include "script/code.h"
#include "script/instances.h"
#include "script/script_file.h"
#include "script/shortcuts.h"

namespace mirabolt {

struct ScriptCacheEntry {
    ScriptCacheEntry(int script_id, ScriptFile file);

    int id;
    int args;
    int string_table;
    ScriptCode code;
    Shortcuts shortcuts;
    std::size_t fingerprint;

    int users = 0;
    std::int64_t times_started = 0;
    std::int64_t last_use = 0;
};

constexpr int max_cached_scripts = 360;

// Chained by the low byte of the id, the newest first.
inline std::array<std::forward_list<ScriptCacheEntry>, 256> script_cache;
inline int scripts_loaded = 0;
inline int script_words_loaded = 0;

// Counts uses, not time.
inline std::int64_t script_use_clock = 0;

// Null, after a script error, when it cannot be loaded.
ScriptCacheEntry* fetch_script(int id);

// Frees the least valuable scripts until there is room to spare under `target` words. 0 frees them all.
void evict_scripts(int target);

// Only stepping counts as a use.
enum class ScriptUse { Stepping, Inspecting };

// False when the script could not be loaded again; all scripts have then been stopped.
bool ensure_script_loaded(ScriptInstance& instance, ScriptUse use);

}  // namespace mirabolt
