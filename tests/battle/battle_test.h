// A fixture with a battle against formation 0: change `game`, then `set_up()` to call the rules one by one,
// or `start()` to play it by its keys.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "battle/battle_state.h"
#include "support/playthrough.h"
#include "support/world_test.h"

namespace mirabolt {

// The first hero's slot and the first enemy's.
constexpr int hero = 0;
constexpr int foe = first_enemy_slot;

// The heroes have 100 HP, 20 MP and an attack of 10. Attack 0 never misses and never varies.
class BattleTest : public WorldTest {
protected:
    BattleTest();

    // Enemy n of the list stands at (20 + 40 n, 60 + 10 n).
    void line_up(std::initializer_list<int> enemies);

    // Opens the game; so many copies of hero 0 join. The other two call it unless the test has.
    void enlist(int hero_count = 1);
    void set_up(int hero_count = 1);
    void start(int hero_count = 1);

    // Sets the same battle up afresh.
    void restart();

    // Makes an attack pending, and plays ticks of animation until none is. The latter gives their number.
    void launch(int attacker, int attack, std::vector<int> targets);
    void animate_one_tick();
    int perform(int attacker, int attack, std::vector<int> targets);

    int& stat(int slot, Stat which) { return battle.fighters[slot].stats.current[which]; }
    int& hp(int slot) { return stat(slot, Stat::Hp); }
    const std::string& caption_of(int slot) const { return battle.fighters[slot].damage_caption.text; }

    Battle battle;
    std::optional<bool> result;
    std::optional<Playthrough> play;

private:
    bool enlisted_ = false;
};

FighterSet slots(std::initializer_list<int> members);

}  // namespace mirabolt
