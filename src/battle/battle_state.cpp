/*
 * Resets the battle's shared marks and answers which fighters meet a condition. Each set is worked
 * out afresh by testing every fighter slot, so it doesn't follow later changes.
 */
#include "battle/battle_state.h"

#include <utility>

namespace mirabolt {
namespace {

template <class Test>
FighterSet fighters_where(Test test) {
    FighterSet set;
    for (int slot : fighter_slots) set[slot] = test(slot);
    return set;
}

}  // namespace

void clear_battle_state(BattleState& state) {
    state = {};
}

// Leaves `attacker` and `pending_attack` alone, so `is_attacking` can still be true afterwards.
void clear_attack_marks(BattleState& state) {
    state.performed_attack.reset();
    state.attack_has_no_element = false;
    state.attack_elements = {};
}

FighterSet Battle::living() const {
    return fighters_where([&](int slot) { return fighters[slot].alive(); });
}

FighterSet Battle::visible() const {
    return fighters_where([&](int slot) { return actors[slot].visible; });
}

FighterSet Battle::flagged(EnemyFlag flag) const {
    return fighters_where([&](int slot) { return fighters[slot].flags.has(flag); });
}

FighterSet Battle::present_heroes() const {
    // The hero test must come first: `party` has places for heroes only, and an enemy's slot would
    // index past them.
    return fighters_where([&](int slot) { return is_hero_slot(slot) && party[slot].present; });
}

void set_battle_caption(Battle& battle, std::string text, int ticks, int delay) {
    battle.battle_caption = {std::move(text), ticks, delay};
}

}  // namespace mirabolt
