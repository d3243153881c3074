// Time, enemies' turns, and all that an attack sets off besides its damage.

#include "battle/costs.h"
#include "battle/deaths.h"
#include "battle/enemy_slots.h"
#include "battle/enemy_turn.h"
#include "battle/hero_menus.h"
#include "battle/ready_meters.h"
#include "battle/victory.h"
#include "battle_test.h"
#include "world/controls.h"
#include "world/inventory.h"
#include "world/tags.h"

namespace mirabolt {
namespace {

using gb::AttackBit;
using gb::EnemyBit;
using gb::MoreAttackBit;
using List = std::vector<int>;

// Tests change the records in game first, build a battle from them with set_up(), or with enlist()
// and restart(), and then drive it by ticks, enemies' turns or perform(). Enemy 0 gets 50 HP here,
// the figure that the expected HP of the foe start from.
class Turns : public BattleTest {
protected:
    Turns() { game.enemies[0].stats.hp = 50; }

    // The condition is looked at before each tick, so one that already holds gives 0. The limit of
    // 1000 turns a condition that is not met into a wrong count instead of an endless loop.
    int steps_until(const std::function<bool()>& done) {
        int steps = 0;
        for (; !done() && steps < 1000; ++steps) tick_ready_meters(battle);
        return steps;
    }

    // One tick with the clock moved just over a second on: what counts in seconds advances once,
    // while the ready meters get no more than a single tick's worth.
    void pass_a_second() {
        backend.now_ms += 1001;
        tick_ready_meters(battle);
    }

    // Puts the enemy in the state its turn starts from, ready and named as the one acting. The old
    // choice is cleared so that an empty result means that this very turn picked nothing.
    std::optional<int> turn_of(int slot) {
        Fighter& enemy = battle.fighters[slot];
        enemy.ready = true;
        enemy.queued_attack.reset();
        battle.state.acting_enemy = slot;
        enemy_turn(battle);
        return enemy.queued_attack;
    }

    // The enemy in each entry of the formation, up to the last that has one.
    List line() const {
        // A gap before a later enemy stays as -1, so positions can be compared too: a dead first
        // enemy followed by two new ones reads -1, 2, 2.
        List enemies;
        for (const FormationSlot& entry : battle.formation.slots) enemies.push_back(entry.enemy.value_or(-1));
        while (!enemies.empty() && enemies.back() == -1) enemies.pop_back();
        return enemies;
    }

    // Overwrites the base and the extra damage of the attack it is given and keeps the other
    // fields. The result takes the 50 HP of enemy 0 in one blow.
    int add_killer(gb::Attack attack = {}) {
        attack.base_stat = gb::BaseStat::Hundred;
        attack.extra_percent = 100;
        return game.attacks.add(attack);
    }

    // The heroes' aim at it is nil.
    int add_miss(gb::Attack attack) {
        // This edits the hero's record, so it has to come before the battle is set up. The same
        // hero's other attacks still hit, because they keep another way of aiming.
        game.heroes[0].at_level_0.accuracy = 0;
        attack.aim = gb::AimMath::Percent;
        return game.attacks.add(attack);
    }
};

// Time

TEST_F(Turns, MetersFillBySpeedUnlessAMenuPausesThem) {
    set_up();
    Fighter& fighter = battle.fighters[hero];
    stat(hero, Stat::Speed) = 48;
    fighter.ready_meter = 0;
    // The meter gains the speed at each tick: 20 x 48 is 960, still short of 1000, and the 21st
    // tick would give 1008, which is cut to 1000.
    EXPECT_EQ(steps_until([&] { return fighter.ready; }), 21);
    EXPECT_EQ(fighter.ready_meter, 1000);

    // Spending the turn first empties the meter, so what is read afterwards is the gain of one
    // tick: 10 when time runs, 0 when a menu holds it.
    const auto enemy_gain = [&] {
        battle.fighters[foe].spend_turn();
        tick_ready_meters(battle);
        return battle.fighters[foe].ready_meter;
    };
    open_hero_menu(battle, hero);
    fighter.attack_delay = 3;
    set_option(GameOption::PauseOnBattleSubmenus, true);
    EXPECT_EQ(enemy_gain(), 10);
    EXPECT_EQ(fighter.attack_delay, 3);
    battle.menus.mode = BattleMenuMode::Items;
    EXPECT_EQ(enemy_gain(), 0);

    // Back in the plain action menu, where the submenu option let time run, so the halt now comes
    // from the second option.
    battle.menus.mode = BattleMenuMode::Actions;
    set_option(GameOption::PauseOnAllBattleMenus, true);
    EXPECT_EQ(enemy_gain(), 0);
    battle.actors[foe].visible = false;
    EXPECT_EQ(enemy_gain(), 10) << "or the party would wait for ever for an enemy that has jumped";
}

TEST_F(Turns, PoisonAndRegenActWhenTheirTimersAreFull) {
    game.enemies[0].stats.speed = 3;
    // The cap holds the poison's harm to 1 HP, but the caption still shows the full 2, which is
    // what 998 lacks of 1000. Regeneration is not capped: it gives 2.
    game.general.damage_cap = 1;
    set_up();
    battle.fighters[foe].poison_timer = 0;
    stat(foe, Stat::Poison) = 998;
    // Both waits fit a timer that is full at 1500. The hero's speed of 20 gets there in 75 ticks;
    // the enemy's 215 ticks fit a gain of 7 (214 x 7 is 1498), so its speed of 3 is raised to a
    // minimum.
    EXPECT_EQ(steps_until([&] { return hp(foe) < 50; }), 215);
    EXPECT_EQ(hp(foe), 49);
    EXPECT_EQ(caption_of(foe), "2");

    battle.fighters[hero].regen_timer = 0;
    stat(hero, Stat::Regen) = 998;
    hp(hero) = 97;
    EXPECT_EQ(steps_until([&] { return hp(hero) == 99; }), 75);
    // One HP is missing now, so the second dose stops at the maximum of 100, while its caption
    // still names the whole dose.
    EXPECT_EQ(steps_until([&] { return hp(hero) == 100; }), 75);
    EXPECT_EQ(caption_of(hero), "+2");

    // Death by poison has to end the battle just as a blow does, and it also sets the poison stat
    // back to its healthy 1000.
    hp(foe) = 1;
    steps_until([&] { return hp(foe) == 0; });
    EXPECT_EQ(battle.state.end, BattleEnd::Won);
    EXPECT_EQ(stat(foe, Stat::Poison), 1000);
}

TEST_F(Turns, StunTakesTheMenuAwayAndWearsOffBySeconds) {
    set_up();
    Fighter& fighter = battle.fighters[hero];
    open_hero_menu(battle, hero);
    fighter.ready = true;
    fighter.queued_attack = 0;
    battle.menus.target.targeting = Targeting::Choosing;
    // These stats count up to 1000, one per second. Mute is over after the first second; Stun goes
    // 998, 999, 1000 and needs all three.
    stat(hero, Stat::Stun) = 997;
    stat(hero, Stat::Mute) = 999;
    EXPECT_FALSE(attack_usable(battle, {.blocked_by_mute = true}, hero));

    pass_a_second();
    EXPECT_TRUE(attack_usable(battle, {.blocked_by_mute = true}, hero));
    EXPECT_FALSE(battle.menus.owner || fighter.ready || fighter.queued_attack);
    EXPECT_EQ(battle.menus.target.targeting, Targeting::Off);

    fighter.ready_meter = 0;
    pass_a_second();
    pass_a_second();
    // Stun reaches 1000 in this last tick but still holds the meter for it. The next tick is the
    // first to add the speed of 20.
    EXPECT_EQ(fighter.ready_meter, 0);
    tick_ready_meters(battle);
    EXPECT_EQ(fighter.ready_meter, 20);
}

// Enemies' turns

TEST_F(Turns, AnEnemysMoodPicksItsList) {
    game.attacks[2].delay = 9;
    game.enemies[0].desperate_attacks = {1};
    game.enemies.add({.attacks = {0}, .alone_attacks = {2}});
    line_up({0, 1});
    set_up();
    hp(foe) = 10;
    EXPECT_EQ(turn_of(foe), 0) << "a fifth is not yet desperate";
    hp(foe) = 9;
    EXPECT_EQ(turn_of(foe), 1);
    EXPECT_EQ(battle.fighters[foe].targets, List{hero});
    EXPECT_FALSE(battle.fighters[foe].ready);
    // The fifth must not be rounded down: 7 / 5 is 1.4, and 1 is below that, but it would not be
    // below a whole 1.
    battle.fighters[foe].stats.maximum[Stat::Hp] = 7;
    hp(foe) = 1;
    EXPECT_EQ(turn_of(foe), 1) << "1 is below 7 / 5";
    EXPECT_EQ(turn_of(5), 0);

    // Being alone is judged by how many enemies are in sight, not by who is asking. With slot 5
    // hidden the count is one, so the hidden enemy too turns to its list for being alone.
    battle.actors[5].visible = false;
    EXPECT_EQ(turn_of(foe), 1) << "alone, with no list for that";
    EXPECT_EQ(turn_of(5), 2);
    EXPECT_EQ(battle.fighters[5].attack_delay, 9);
}

TEST_F(Turns, AnEnemyThatCannotPayWaitsOrLosesItsTurn) {
    game.attacks[0].mp_cost = 1;
    game.enemies.add({.bits = {EnemyBit::LosesTurnWithoutMp}, .attacks = {0}});
    line_up({0, 1});
    set_up();
    // Neither enemy has the 1 MP, so neither picks an attack. The first stays ready and can try
    // again; the bit makes the second give up its turn.
    EXPECT_FALSE(turn_of(foe) || turn_of(5));
    EXPECT_TRUE(battle.fighters[foe].ready);
    EXPECT_FALSE(battle.fighters[5].ready);
}

// What an attack sets off

TEST_F(Turns, CostsArePaidOnceAndEvenForAMiss) {
    const int herb = game.items.add({.name = "Herb"});
    const int ash = game.items.add({.name = "Ash"});
    // Negative costs are gains: a use gives 50 gold and 4 Ash. Three strikes that all miss show
    // that payment depends neither on the number of strikes nor on a hit.
    const int attack = add_miss(
        {.mp_cost = 9, .hp_cost = 7, .money_cost = -50, .strikes = 3, .item_costs = {{herb, 2}, {ash, -4}}});
    set_up();
    const auto usable = [&](std::optional<int> level = {}) {
        return attack_usable(battle, battle.records.attack(attack), hero, level);
    };
    get_item(herb, 1);
    EXPECT_FALSE(usable());
    get_item(herb, 3);
    stat(hero, Stat::Mp) = 7;
    EXPECT_FALSE(usable());
    stat(hero, Stat::Focus) = 25;  // spares 2 of the 9
    // With a spell level given, a charge of that level is needed as well. The hero has one at
    // level 0 and none at level 1.
    EXPECT_TRUE(usable(0));
    EXPECT_FALSE(usable(1));

    // The attack now counts as coming from the item in the first inventory slot, so of the 4 Herbs
    // 2 go as its cost and 1 as the item used, which leaves 1.
    battle.party[hero].source = {.inventory_slot = 0, .spell_level = 0};
    perform(hero, attack, {foe});
    EXPECT_EQ(List({hp(foe), hp(hero), stat(hero, Stat::Mp), gold}), List({50, 93, 0, 50}));
    EXPECT_EQ(List({count_item(herb), count_item(ash), heroes[hero].lmp[0]}), List({1, 4, 0}));
    EXPECT_EQ(caption_of(hero), "-50$+");

    // An enemy's use leaves the party's items alone, but the money still moves: gold goes from 50
    // to 100.
    stat(foe, Stat::Accuracy) = 0;
    perform(foe, attack, {hero});
    EXPECT_EQ(List({count_item(herb), count_item(ash), gold}), List({1, 4, 100}));
}

TEST_F(Turns, AnAttackThatLostItsMeansIsDroppedForNothing) {
    const int costly = game.attacks.add({.mp_cost = 15, .more_bits = {MoreAttackBit::RecheckedAtStart}});
    set_up();
    // The inventory is empty, so the item behind the attack is gone. A dropped attack shows as a
    // perform() of 1, while one that really runs takes longer.
    battle.party[hero].source.inventory_slot = 0;
    EXPECT_EQ(perform(hero, costly, {foe}), 1);
    battle.party[hero].source = {};
    EXPECT_EQ(perform(hero, costly, {5}), 1);
    // This is the one use that is paid for: 20 MP less 15 leaves 5, too little for the next try,
    // which is dropped without touching them.
    EXPECT_GT(perform(hero, costly, {foe}), 1);
    EXPECT_EQ(perform(hero, costly, {foe}), 1);
    EXPECT_EQ(stat(hero, Stat::Mp), 5);
}

TEST_F(Turns, AHeroWhoPaysWithTheLastHpLiesDeadUntilRevived) {
    const int sacrifice = game.attacks.add({.hp_cost = 500});
    const int revive = game.attacks.add({.target_class = gb::TargetClass::DeadAlly,
                                         .base_stat = gb::BaseStat::Hundred,
                                         .motion = gb::AttackMotion::Unseen,
                                         .bits = {AttackBit::Cures}});
    // The second hero keeps the party from being beaten when the first one dies of the cost, and
    // is there to revive him.
    set_up(2);
    const BattleActor& actor = battle.actors[hero];
    perform(hero, sacrifice, {foe});
    EXPECT_TRUE(!actor.visible && actor.dying > 0 && actor.pose == hero_pose::dead);
    perform(1, revive, {hero});
    EXPECT_TRUE(actor.visible && actor.dying == 0 && actor.pose == hero_pose::standing);
}

TEST_F(Turns, TagsFollowTheEvents) {
    using enum gb::TagEvent;
    const int plain = game.attacks.add({.tag_effects = {{10, Use}, {11, Kill}}});
    const int missing = add_miss({.tag_effects = {{12, Hit}, {-10, Miss, -12}}});
    const int killer = add_killer({.tag_effects = {{11, Kill}, {13, Hit, 10}}});
    const int reserved = game.attacks.add({.tag_effects = {{1, Use}, {0, Use}}});
    set_up();
    // Tags are not reset between calls, so the order of the four checks matters. The mask keeps
    // the low 16 tags, which also lets to_ulong() succeed whatever the higher ones hold.
    const auto tags_after = [&](int attack) {
        perform(hero, attack, {foe});
        return (tags & decltype(tags)(0xFFFF)).to_ulong();
    };
    // Tags 0 and 1 cannot be set by an attack, so both effects are ignored.
    EXPECT_EQ(tags_after(reserved), 0U);
    EXPECT_EQ(tags_after(plain), 1U << 10);
    // A negative number turns a tag off, or asks for it to be off: tag 12 is unset, so the miss
    // clears tag 10.
    EXPECT_EQ(tags_after(missing), 0U);
    // Tag 13 would need tag 10, which the miss has just cleared, so the kill's tag 11 is all that
    // is set.
    EXPECT_EQ(tags_after(killer), 1U << 11);
}

TEST_F(Turns, StealingDependsOnTheEnemy) {
    const int gem = game.items.add({.name = "Gem"});
    const int mug = game.attacks.add({.damage = gb::DamageMath::NoDamage, .caption_ticks = -1});
    game.attacks[mug].bits = {AttackBit::Steals};
    game.enemies[0].steal = {gem, 100};
    game.enemies.add({.stealing = gb::Stealing::Always, .rare_steal = {gem, 100}});
    game.enemies.add({});
    line_up({0, 1, 2});
    set_up();
    // Enemy 0 can be robbed once, the one with Always again and again, and the last not at all.
    // The chances of 100 keep luck out of it.
    const std::pair<int, const char*> tries[] = {
        {4, "Stole Gem"}, {4, "Has Nothing"}, {5, "Stole Gem"}, {5, "Stole Gem"}, {6, "Cannot Steal "}};
    for (const auto& [target, caption] : tries) {
        perform(hero, mug, {target});
        EXPECT_EQ(battle.battle_caption.text, caption);
    }
    // An enemy that steals gains the party nothing, so the count stays at the 1 + 2 Gems of the
    // hero's tries.
    perform(foe, mug, {5});
    EXPECT_EQ(count_item(gem), 3);
}

TEST_F(Turns, HitsCancelAttacksEraseRewardsAndMakeThePartyRun) {
    const int firm = game.attacks.add({.more_bits = {MoreAttackBit::NotCancellable}});
    const int shove = game.attacks.add({.more_bits = {MoreAttackBit::CancelsQueuedAttack}});
    const int banish = add_killer({.bits = {AttackBit::ErasesRewards}});
    const int smoke = game.attacks.add({.bits = {AttackBit::PartyRunsAway}});
    game.enemies.add({.gold = 9, .experience = 9, .drop = {0, 100}, .bits = {EnemyBit::BlocksRunning}});
    line_up({0, 1});
    set_up();
    // The same blow is tried on a queued attack that resists cancelling and on one that does not;
    // the first must still be queued afterwards.
    for (int queued : {firm, 0}) {
        battle.fighters[foe].queued_attack = queued;
        perform(hero, shove, {foe});
        EXPECT_EQ(battle.fighters[foe].queued_attack.has_value(), queued == firm);
    }
    // The enemy in slot 5 blocks running while it lives, so this try makes no progress. The same
    // attack works once that enemy is gone.
    perform(hero, smoke, {foe});
    EXPECT_EQ(List({battle.escape.escape_progress, battle.escape.cannot_run_ticks}), List({0, 10}));
    perform(hero, banish, {5});
    EXPECT_EQ(List({battle.spoils.gold, battle.spoils.experience, size_of(battle.spoils.items)}),
              List({0, 0, 0}));
    perform(hero, smoke, {foe});
    EXPECT_EQ(battle.escape.escape_progress, 1);
}

TEST_F(Turns, AttacksChainAtOnceOrAfterTheirDelay) {
    const int slow = game.attacks.add({.target_class = gb::TargetClass::Self, .delay = 12});
    game.attacks[0].chain = slow;
    const int first = add_killer({.chain = 0});
    const int fumble = add_miss({.chain = 0, .more_bits = {MoreAttackBit::ChainsOnlyOnHit}});
    const int unlucky = game.attacks.add({.damage = gb::DamageMath::NoDamage, .chain = 0, .chain_chance = 0});
    line_up({0, 0});
    set_up();
    // Attack 0 would take 10 HP from the foe, so an untouched 50 proves that neither the miss nor
    // the chance of 0 started the chain.
    perform(hero, fumble, {foe});
    perform(hero, unlucky, {foe});
    EXPECT_EQ(hp(foe), 50);

    // The killer chains to attack 0, which runs at once and, with slot 5 dead, takes 10 HP from
    // the foe. That chains to the slow one, which has a delay of 12 and is therefore queued.
    perform(hero, first, {5});
    const Fighter& fighter = battle.fighters[hero];
    EXPECT_EQ(List({hp(foe), hp(5)}), List({40, 0})) << "the chained attack finds a new target";
    EXPECT_EQ(List({fighter.queued_attack.value_or(0), fighter.attack_delay}), List({slow, 12}));
    EXPECT_EQ(fighter.targets, List{hero});
}

// Deaths and spawns

TEST_F(Turns, AQueuedAttackTurnsFromADeadTargetToALivingOne) {
    const int killer = add_killer();
    game.general.enemy_death_sound = game.sounds.add({});
    line_up({0, 0});
    set_up(2);
    battle.fighters[1].queued_attack = 0;
    battle.fighters[1].targets = {foe};
    perform(hero, killer, {foe});
    EXPECT_EQ(battle.fighters[1].targets, List{5});
    EXPECT_EQ(backend.sounds.size(), 1U);
    EXPECT_EQ(battle.state.end, BattleEnd::GoingOn);
}

TEST_F(Turns, EnemiesCallOthersWhenHitWhenAloneAndWhenTheyDie) {
    const int fire = game.attacks.add({.damage = gb::DamageMath::NoDamage, .elements = {2}});
    // A miss calls for help as well, which is why the list expected for this attack below is 0, 4,
    // 4.
    const int missing = add_miss({});
    const int quiet = game.attacks.add({.more_bits = {MoreAttackBit::NoSpawnOnHit}});
    const int killer = add_killer({.more_bits = {MoreAttackBit::NoSpawnOnHit}});
    const int banish =
        add_killer({.more_bits = {MoreAttackBit::NoSpawnOnHit, MoreAttackBit::NoSpawnOnDeath}});
    game.enemies[5] = {};
    game.enemies[0] = {.stats = {.hp = 50},
                       .spawn_on_death = 1,
                       .spawn_on_plain_death = 2,
                       .spawn_when_alone = 3,
                       .spawn_on_plain_hit = 4,
                       .spawn_on_element = {{2, 5}},
                       .spawn_count = 2};
    enlist();
    // An attack with an element calls the enemy for that element, not the one for plain hits. When
    // the caller dies its entry becomes empty, and those for a plain death come before those for
    // any death.
    const std::pair<int, List> cases[] = {
        {fire, {0, 5, 5}}, {missing, {0, 4, 4}}, {quiet, {0}}, {killer, {-1, 2, 2, 1, 1}}, {banish, {}}};
    for (const auto& [attack, enemies] : cases) {
        restart();
        perform(hero, attack, {foe});
        EXPECT_EQ(line(), enemies) << attack;
    }
    // The first turn brings two companions, so at the second the enemy is no longer alone and
    // calls nobody.
    restart();
    turn_of(foe);
    turn_of(foe);
    EXPECT_EQ(line(), List({0, 3, 3}));
    // The formation has 8 entries and 3 are taken, so 5 of the 100 copies find room and the others
    // are dropped.
    spawn_copies(battle, 1, 100);
    EXPECT_EQ(line(), List({0, 3, 3, 1, 1, 1, 1, 1}));
    EXPECT_EQ(count_active_enemies(battle), 8);
}

TEST_F(Turns, EnemiesBornDeadGiveTheirSpoilsAndCannotSpawnForEver) {
    const int ghost = game.enemies.add({.stats = {}, .gold = 3});
    // Its own record is number 2, so each death would call 32767 more of its kind. The test can
    // finish only because that chain is cut short.
    const int plague = game.enemies.add({.stats = {}, .spawn_on_death = 2, .spawn_count = 32767});
    set_up();
    spawn_copies(battle, ghost, 2);
    EXPECT_EQ(battle.spoils.gold, 6);
    spawn_copies(battle, plague, 1);
    EXPECT_EQ(line(), List{0});
    EXPECT_FALSE(battle.actors[5].visible);
}

TEST_F(Turns, TheBossTakesItsFollowersWithItAndBystandersDoNotCount) {
    const int killer = add_killer();
    game.enemies[0].bits = {EnemyBit::Boss};
    game.enemies.add({.gold = 5, .dissolve_ticks = 40, .bits = {EnemyBit::DiesWithoutBoss}});
    game.enemies.add({.gold = 7, .bits = {EnemyBit::DiesWithoutBoss, EnemyBit::RunsOff}});
    game.enemies.add({.bits = {EnemyBit::IgnoredForVictory}});
    game.enemies.add({.bits = {EnemyBit::UntargetableByHeroes}});
    line_up({0, 1, 2, 3, 4});
    set_up();
    // The two bystanders are still alive, yet the battle is won. Both followers pay out, the one
    // that runs off too, which makes 5 + 7 gold.
    perform(hero, killer, {foe});
    EXPECT_EQ(battle.state.end, BattleEnd::Won);
    EXPECT_EQ(battle.spoils.gold, 12);
    // One tick has passed. The one that runs off has (100 + 34) / 10.
    EXPECT_EQ(List({battle.actors[5].dying, battle.actors[6].dying, battle.actors[6].x}), List({39, 12, 90}));
    EXPECT_EQ(count_dying_enemies(battle), 3);
}

TEST_F(Turns, AKeyCannotSkipASpellBeforeItsLineIsShown) {
    set_up();
    // The hero needs a spell marked as just learned, or this stage would have no line to show.
    heroes[hero].spell[0][0] = 0;
    heroes[hero].learnmask[0].set(0);
    battle.victory.stage = VictoryStage::LearnedSpells;
    backend.press(Key::Enter);
    backend.poll();
    latch_keys();
    read_controls();
    ASSERT_TRUE(control_pressed(Control::Use));
    // The controls are not read again between the two calls, so both see the same key press. The
    // first must show the line and ignore the key; the second may take it away.
    victory_display(battle);
    EXPECT_EQ(battle.victory.lines.size(), 1U);
    victory_display(battle);
    EXPECT_TRUE(battle.victory.lines.empty());
}

TEST_F(Turns, ExperienceIsSharedByTheLivingOrByAll) {
    enlist(3);
    const auto party = heroes;
    // Each award starts from the saved party, so levels and experience do not add up from one case
    // to the next. Hero 1 is dead; heroes 0 and 2 are the living.
    const auto award = [&](int experience) {
        heroes = party;
        restart();
        hp(0) = 5;
        hp(1) = 0;
        battle.spoils.experience = experience;
        award_victory(battle);
        return List{heroes[0].stats.level, heroes[0].exlev.gained, heroes[1].exlev.gained};
    };
    // The first levels take 30, 41 and 54.
    EXPECT_EQ(award(57), List({0, 28, 0}));
    EXPECT_EQ(hp(0), 5);
    // 151 / 2 is 75.5 and gives 76. Two levels take 30 + 41, which leaves 5. Gaining a level also
    // fills the HP, from 5 to 106.
    EXPECT_EQ(award(151), List({2, 5, 0}));
    EXPECT_EQ(hp(0), 106);  // 100 + 0.84 x 2 x 990 / 275.222
    set_option(GameOption::DeadHeroesShareExperience, true);
    // With the dead hero counted there are three shares: 50 / 3 is 16.7, rounded to 17.
    EXPECT_EQ(award(50), List({0, 17, 17}));
}

}  // namespace
}  // namespace mirabolt
