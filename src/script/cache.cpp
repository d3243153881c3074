/*
 * Loads scripts when they are asked for, drops the least valuable when words or entries run short,
 * and loads them again for the instances that still run them. fetch_script finds or reads an
 * entry, and makes room before it adds one. evict clears the pointers of running instances, and
 * ensure_script_loaded later fills them in, provided that the code is still the same.
 */
#include "script/cache.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "script/errors.h"

namespace mirabolt {
namespace {

// Evicting makes more room than it must, so that it is not needed again at once.
constexpr int most_scripts_after_eviction = 336;

// A script that runs on and on does not age the others with every tick.
constexpr int stamp_renewal_period = 10;

// The cast keeps the low byte, so every id has a chain: 300 goes to 44, and -1 to 255.
std::forward_list<ScriptCacheEntry>& chain_of(int id) {
    return script_cache[static_cast<std::uint8_t>(id)];
}

std::size_t fingerprint_of(const ScriptCode& code) {
    const std::string_view bytes(reinterpret_cast<const char*>(code.words().data()),
                                 code.words().size_bytes());
    return std::hash<std::string_view>()(bytes) + code.vars();
}

// Recent, often started and small scripts are worth keeping.
std::int64_t worth_of(const ScriptCacheEntry& entry) {
    const std::int64_t starts = entry.times_started;
    const std::int64_t recency = std::max<std::int64_t>(entry.last_use - script_use_clock, -400);
    // The pieces meet without a jump: 100 starts give 6 + 94 = 100, and 1699 give 106 + 94 = 200.
    // Recency takes off up to 400, and size 1 for every 64 words.
    const std::int64_t frequency = starts < 100 ? starts : starts < 1700 ? starts / 16 + 94 : 200;
    return recency + frequency - entry.code.size() / 64;
}

int with_room_to_spare(int target) {
    constexpr int half = max_script_words / 2;
    // The cut grows from nothing at half the limit to a quarter at the full limit, so a target of
    // max_script_words leaves three quarters of it.
    return target > half ? round_int(target * (1 - (target - half) * 0.5 / max_script_words)) : target;
}

// Running instances lose their pointer first, or it would dangle. The entry is destroyed by the
// last statement, so its size must be read before that.
void evict(const ScriptCacheEntry& entry) {
    for (int index = 0; entry.users != 0 && index <= current_script; ++index) {
        if (script_instances[index].script == &entry) script_instances[index].script = nullptr;
    }
    --scripts_loaded;
    script_words_loaded -= entry.code.size();
    chain_of(entry.id).remove_if([&](const ScriptCacheEntry& other) { return &other == &entry; });
}

// The instance's place in the code means nothing in any other code.
ScriptCacheEntry* fetch_same_script(const ScriptInstance& instance) {
    ScriptCacheEntry* entry = fetch_script(instance.id);
    if (entry == nullptr || entry->fingerprint == instance.fingerprint) return entry;
    Scripterr("Script {} changed while it was running", instance.id);
    return nullptr;
}

}  // namespace

// The shortcuts and the fingerprint are worked out from `code`, which must therefore stay declared
// before them.
ScriptCacheEntry::ScriptCacheEntry(int script_id, ScriptFile file)
    : id(script_id),
      args(file.args),
      string_table(file.string_table),
      code(std::move(file.code), file.vars),
      shortcuts(translate_shortcuts(code)),
      fingerprint(fingerprint_of(code)) {}

ScriptCacheEntry* fetch_script(int id) {
    for (ScriptCacheEntry& entry : chain_of(id)) {
        if (entry.id == id) return &entry;
    }

    std::optional<ScriptFile> file = read_script_file(id);
    if (!file) return nullptr;

    const int size = size_of(file->code);
    if (script_words_loaded + size > max_script_words || scripts_loaded == max_cached_scripts) {
        // A script as large as the limit or larger makes the target 0 or less, which empties the
        // cache; the script is then loaded all the same.
        evict_scripts(max_script_words - size);
    }
    ++scripts_loaded;
    script_words_loaded += size;
    return &chain_of(id).emplace_front(id, std::move(*file));
}

void evict_scripts(int target) {
    // Pointers are gathered first because evict changes the chains. Removing one entry leaves the
    // pointers to the others valid.
    std::vector<const ScriptCacheEntry*> entries;
    for (const auto& chain : script_cache) {
        for (const ScriptCacheEntry& entry : chain) entries.push_back(&entry);
    }
    std::ranges::stable_sort(entries, {}, [](const ScriptCacheEntry* entry) { return worth_of(*entry); });

    const int most_words = with_room_to_spare(target);
    const int most_scripts = target > 0 ? most_scripts_after_eviction : 0;
    for (const ScriptCacheEntry* entry : entries) {
        if (script_words_loaded <= most_words && scripts_loaded <= most_scripts) return;
        evict(*entry);
    }
}

bool ensure_script_loaded(ScriptInstance& instance, ScriptUse use) {
    const bool stepping = use == ScriptUse::Stepping;
    if (instance.script == nullptr) {
        instance.script = fetch_same_script(instance);
        if (instance.script == nullptr) {
            stop_all_scripts();
            return false;
        }
        ++instance.script->users;
        if (stepping) ++instance.script->times_started;
    }
    // With the clock at 57, a last use of 47 is renewed to 58, while one of 48 stands.
    if (stepping && script_use_clock - stamp_renewal_period >= instance.script->last_use) {
        instance.script->last_use = ++script_use_clock;
    }
    return true;
}

}  // namespace mirabolt
