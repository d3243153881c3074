// Records that are read once each, for a screen or a battle that asks about them in every frame. No script
// runs during either, so they cannot change meanwhile.
#pragma once

#include <map>

namespace mirabolt {

template <class Record, Record (*load)(int number)>
class RecordCache {
public:
    // The reference lasts as long as the cache.
    const Record& operator()(int number) const {
        const auto found = records_.find(number);
        return found != records_.end() ? found->second : records_.emplace(number, load(number)).first->second;
    }

private:
    mutable std::map<int, Record> records_;
};

}  // namespace mirabolt
