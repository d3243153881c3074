// The keyed table behind the sprite and palette caches. Handles never call back into it, so either may
// outlive the other.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/numbers.h"

namespace mirabolt {

// What becomes of an object when its last handle goes.
enum class WhenUnused { Delete, KeepUntilEvicted };

template <class Object>
struct CacheSlot {
    std::string key;
    std::weak_ptr<const Object> object;
    std::shared_ptr<const Object> kept;  // the table's own hold, if it takes one
    bool phantom = false;                // the key was stored without an object

    // Not counting the table's own.
    int references() const { return static_cast<int>(object.use_count()) - (kept ? 1 : 0); }
    bool is_free() const { return object.expired() && !phantom; }
    bool holds(std::string_view wanted) const { return key == wanted && !is_free(); }
};

template <class Object, WhenUnused Policy>
class CacheTable {
public:
    using Handle = std::shared_ptr<const Object>;
    using Slot = CacheSlot<Object>;

    void create() { slots_.assign(initial_size, {}); }
    void destroy() { slots_ = std::vector<Slot>(); }
    void clear() { slots_.assign(slots_.size(), {}); }

    const std::vector<Slot>& slots() const { return slots_; }

    Handle fetch(std::string_view key) const {
        for (const Slot& slot : slots_) {
            if (slot.holds(key)) return slot.object.lock();
        }
        return nullptr;
    }

    // Whoever holds an object that this displaces keeps it.
    void add(const std::string& key, const Handle& object, int first_slot = 0) {
        slot_for(key, first_slot) = {key, object, Policy == WhenUnused::Delete ? nullptr : object, !object};
    }

    void remove(std::string_view key) {
        for (Slot& slot : slots_) {
            if (slot.key == key) slot = {};
        }
    }

    void remove(const Handle& object) {
        for (Slot& slot : slots_) {
            if (slot.object.lock() == object) slot = {};
        }
    }

private:
    static constexpr int initial_size = 51;

    // The first slot that is free or has the key; else the last one that nobody uses; else a new one.
    Slot& slot_for(std::string_view key, int first_slot) {
        const int size = size_of(slots_);
        Slot* unused = nullptr;
        for (int index = max_int(first_slot, 0); index < size; ++index) {
            Slot& slot = slots_[index];
            if (slot.is_free() || slot.key == key) return slot;
            if (slot.references() == 0) unused = &slot;
        }
        if (unused != nullptr) return *unused;
        slots_.resize(round_int((size - 1) * 1.3 + 5) + 1);
        return slots_[size];
    }

    std::vector<Slot> slots_;
};

}  // namespace mirabolt
