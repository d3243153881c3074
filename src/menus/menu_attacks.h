// Attacks used outside battle, by an item, a spell or a script. They work on the party's stats at once, with
// no animation and no chance to miss.
#pragma once

#include <optional>

#include "gamedata/attacks.h"

namespace mirabolt {

struct MenuAim {
    std::optional<int> target;  // a party slot; none when no valid target is left
    int spread = 0;             // 0 for the one target; otherwise the attack hits every valid active hero

    bool operator==(const MenuAim&) const = default;
};

// Any numbers are safe. Without an attack, every hero who has HP left is valid.
bool menu_target_valid(int slot, std::optional<int> attack);

// Among the active heroes. This is the `spread` of an attack on all of them.
int count_menu_targets(std::optional<int> attack);

// The nearest valid active slot, going round from a party slot in steps of -1 or 1.
enum class TargetSearch { FromNeighbour, MayStay };
std::optional<int> next_menu_target(int step, std::optional<int> from, std::optional<int> attack,
                                    TargetSearch search = TargetSearch::FromNeighbour);

// The attacker is a party slot; without one the attack has the mean stats of the active party. True when
// anyone was hit; the aim then moves on from a target that is no longer valid.
bool use_attack_in_menu(int attack, MenuAim& aim, std::optional<int> attacker);

// One hit, whether or not the target is valid.
void menu_attack_effect(std::optional<int> attacker, int target, const AttackData& attack, int spread);

// False of the statuses, which heroes have only in battle.
constexpr bool is_hero_stat(Stat stat) {
    return in_range(to_int(stat), 0, stat_count - 1);
}

}  // namespace mirabolt
