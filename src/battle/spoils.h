// What the dead enemies leave, and what can be taken from the living.
#pragma once

#include <optional>
#include <vector>

#include "gamedata/enemies.h"

namespace mirabolt {

constexpr int most_spoils_gold = 1'000'000'000;
constexpr int most_spoils_experience = 1'000'000;
constexpr int most_found_items = 17;

struct FoundItem {
    int item = 0;
    int count = 0;

    bool operator==(const FoundItem&) const = default;
};

struct Spoils {
    int gold = 0;
    int experience = 0;
    std::vector<FoundItem> items;  // in the order found; further kinds are lost
};

void clear_spoils(Spoils& spoils);

// Adds the enemy's gold and experience, and rolls for its item.
void gather_spoils(Spoils& spoils, const EnemyDef& enemy);

// Both take one draw for the common item and, if that misses, one for the rare.
std::optional<int> drop_roll(const ItemChances& chances);
std::optional<int> steal_roll(const ItemChances& chances);

// The party's money with the winnings. They stop at `most_spoils_gold`, but never lower it.
int gold_after_victory(int held, int won);

}  // namespace mirabolt
