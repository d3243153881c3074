/*
 * Puts a battle together in two ways. set_up() fills the battle state so that a test can call
 * single rules or step an attack with perform(), while start() hands the whole of run_battle to a
 * Playthrough that a test feeds with keys. Both go through enlist(), so changes to the game's
 * records belong before the first of these calls.
 */
#include "battle_test.h"

#include <utility>

#include "battle/animation.h"
#include "battle/battle.h"
#include "battle/setup.h"

namespace mirabolt {

BattleTest::BattleTest() {
    game.attacks[0].bits = {gb::AttackBit::NoVariation};
}

void BattleTest::line_up(std::initializer_list<int> enemies) {
    std::vector<gb::FormationEntry>& entries = game.formations[0].enemies;
    entries.clear();
    for (int enemy : enemies)
        entries.push_back({enemy, 20 + 40 * size_of(entries), 60 + 10 * size_of(entries)});
}

void BattleTest::enlist(int hero_count) {
    // A later hero_count is ignored: after enlist(3), set_up() with its default of 1 keeps three
    // heroes.
    if (std::exchange(enlisted_, true)) return;
    begin();
    for (int slot = 0; slot < hero_count; ++slot) add_party_hero(0, slot);
}

void BattleTest::set_up(int hero_count) {
    enlist(hero_count);
    restart();
}

void BattleTest::start(int hero_count) {
    enlist(hero_count);
    // The old playthrough's callback refers to battle and result, so it goes before they are
    // cleared.
    play.reset();
    battle = {};
    result.reset();
    play.emplace([this] { result = run_battle(0, battle); });
}

void BattleTest::restart() {
    battle = {};
    set_up_battle(battle, 0);
}

void BattleTest::launch(int attacker, int attack, std::vector<int> targets) {
    battle.fighters[attacker].targets = std::move(targets);
    battle.state.attacker = attacker;
    battle.state.pending_attack = attack;
    battle.playback.phase = AnimationPhase::Build;
}

void BattleTest::animate_one_tick() {
    if (battle.playback.phase == AnimationPhase::Build) build_attack_animation(battle);
    play_attack_animation(battle);
    battle_motion(battle);
}

int BattleTest::perform(int attacker, int attack, std::vector<int> targets) {
    constexpr int most_ticks = 2000;
    launch(attacker, attack, std::move(targets));
    int ticks = 0;
    // The limit turns an attack that never ends into a failed expectation instead of a hang.
    for (; battle.state.pending_attack && ticks < most_ticks; ++ticks) animate_one_tick();
    EXPECT_LT(ticks, most_ticks);
    return ticks;
}

FighterSet slots(std::initializer_list<int> members) {
    FighterSet set;
    for (int slot : members) set.set(slot);
    return set;
}

}  // namespace mirabolt
