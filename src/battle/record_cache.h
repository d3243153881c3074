// The attacks, enemies and items that a battle has looked at.
#pragma once

#include "gamedata/attacks.h"
#include "gamedata/enemies.h"
#include "gamedata/items.h"
#include "gamedata/record_cache.h"

namespace mirabolt {

// A number that names no record is logged and gives a blank one.
AttackData load_battle_attack(int number);
EnemyDef load_battle_enemy(int number);

struct BattleRecordCache {
    RecordCache<AttackData, load_battle_attack> attack;
    RecordCache<EnemyDef, load_battle_enemy> enemy;
    RecordCache<ItemDef, loaditemdata> item;
};

}  // namespace mirabolt
