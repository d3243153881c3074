/*
 * Loads the attacks and enemies that the battle caches ask for. A number out of range is logged
 * but still passed to the loader, and an enemy of unknown size gets a known one before it is
 * cached.
 */
#include "battle/record_cache.h"

#include "engine/base/debug_log.h"
#include "gamedata/general.h"

namespace mirabolt {

AttackData load_battle_attack(int number) {
    if (!is_record_number(number, Gen::LastAttack)) debug("battle: attack {} out of range", number);
    return load_attack_data(number);
}

EnemyDef load_battle_enemy(int number) {
    if (!is_record_number(number, Gen::LastEnemy)) debug("battle: enemy {} out of range", number);
    EnemyDef enemy = load_enemy_def(number, LumpCopy::Working);
    if (enemy_size_in_pixels(enemy.size) == 0) {
        debug("battle: enemy {} has the unknown size {}", number, to_int(enemy.size));
        enemy.size = enemy.size > EnemySize::Large ? EnemySize::Large : EnemySize::Small;
    }
    return enemy;
}

}  // namespace mirabolt
