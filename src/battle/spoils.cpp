/*
 * Adds up what defeated enemies leave and makes the rolls for dropped and stolen items. Sums
 * saturate before they are capped, so a large reward can't overflow.
 */
#include "battle/spoils.h"

#include <algorithm>

#include "engine/base/random.h"

namespace mirabolt {
namespace {

// A negative number stands for no item.
std::optional<int> real_item(int item) {
    return item >= 0 ? std::optional(item) : std::nullopt;
}

// Another of a kind already found is counted even when the list is full; only a new kind is turned
// away then.
void add_found_item(Spoils& spoils, int item) {
    const auto same = std::ranges::find(spoils.items, item, &FoundItem::item);
    if (same != spoils.items.end()) {
        same->count = saturating_add(same->count, 1);
    } else if (size_of(spoils.items) < most_found_items) {
        spoils.items.push_back({item, 1});
    }
}

}  // namespace

void clear_spoils(Spoils& spoils) {
    spoils = {};
}

void gather_spoils(Spoils& spoils, const EnemyDef& enemy) {
    spoils.gold = std::min(saturating_add(spoils.gold, enemy.gold), most_spoils_gold);
    spoils.experience = std::min(saturating_add(spoils.experience, enemy.experience), most_spoils_experience);
    if (const std::optional<int> item = drop_roll(enemy.dropped)) add_found_item(spoils, *item);
}

std::optional<int> drop_roll(const ItemChances& chances) {
    // A common roll that succeeds ends the matter, even if it names no item. With 30 and 10
    // percent, the rare item thus comes up in 7 percent of rolls.
    if (chance_of(chances.item_percent)) return real_item(chances.item);
    if (chance_of(chances.rare_item_percent)) return real_item(chances.rare_item);
    return std::nullopt;
}

// The percentages are whole numbers, so rounding the draw down changes no outcome.
std::optional<int> steal_roll(const ItemChances& chances) {
    return drop_roll(chances);
}

// Holding 999,999,990 and winning 50 gives 1,000,000,000, while 1,200,000,000 held stays as it is.
int gold_after_victory(int held, int won) {
    return std::max(held, std::min(saturating_add(held, won), most_spoils_gold));
}

}  // namespace mirabolt
