// The attacks, enemies and items that a battle has looked at. No script runs during a battle, so each is
// read from its lump once.
#pragma once

#include <map>

#include "gamedata/attacks.h"
#include "gamedata/enemies.h"
#include "gamedata/items.h"

namespace mirabolt {

// A number that names no record is logged and gives a blank one. References last as long as the cache.
class BattleRecordCache {
public:
    const AttackData& attack(int number);
    const EnemyDef& enemy(int number);
    const ItemDef& item(int number);

private:
    std::map<int, AttackData> attacks_;
    std::map<int, EnemyDef> enemies_;
    std::map<int, ItemDef> items_;
};

}  // namespace mirabolt
