// Hits, targets and spoils. Every expected number was worked out by hand.

#include <functional>
#include <set>

#include "battle/damage.h"
#include "battle/hit.h"
#include "battle/targeting.h"
#include "battle_test.h"
#include "engine/base/random.h"

namespace mirabolt {
namespace {

using List = std::vector<int>;

// How often in a hundred.
double percent_of_tries(const std::function<bool()>& attempt) {
    // At 10000 tries the standard deviation is at most half a point, so the tolerance of 2 used by
    // the tests is four deviations or more.
    constexpr int tries = 10000;
    int successes = 0;
    for (int i = 0; i < tries; ++i) successes += attempt() ? 1 : 0;
    return 100.0 * successes / tries;
}

// An enemy's traits share one 32-bit word, a byte for each kind: weak, strong, absorbing, type.
// Numbers run from 0 to 7, as 8 would spill into the next byte. strong_against(1), for example, is
// bit 9.
constexpr std::uint32_t weak_to(int element) {
    return 1U << element;
}

constexpr std::uint32_t strong_against(int element) {
    return 1U << (8 + element);
}

constexpr std::uint32_t absorbing(int element) {
    return 1U << (16 + element);
}

constexpr std::uint32_t of_type(int type) {
    return 1U << (24 + type);
}

class Hits : public BattleTest {
protected:
    void SetUp() override {
        set_up();
        reset_fighters();
    }

    // The hero has 80 of 100 HP, attack 45 and magic 15; the foe 600 of 1000 HP, defence 25 and will 6.
    void reset_fighters() {
        // A fresh battle also drops the captions, memories and damage records of earlier hits.
        restart();
        hp(hero) = 80;
        stat(hero, Stat::Attack) = 45;
        stat(hero, Stat::Magic) = 15;
        // The high maximum leaves room for cures of up to 400 to show in full.
        battle.fighters[foe].stats.maximum[Stat::Hp] = 1000;
        hp(foe) = 600;
        stat(foe, Stat::Defence) = 25;
        stat(foe, Stat::Will) = 6;
    }

    // Works on its own copy of the attack, with misses and variation switched off, so that a hit
    // gives the same number each time. Tests of missing must call resolve_hit directly.
    bool hit(AttackData attack, int target = foe, int target_count = 1) {
        attack.aim_math = AimMath::NeverMisses;
        attack.no_random_variation = true;
        return resolve_hit(battle, hero, target, attack, target_count);
    }

    // Reads the HP after the blow and puts the old value back in one step: 600 falls to 568, 32 is
    // returned and the foe has 600 again. A cure gives a negative loss. The HP is restored but
    // records such as the latest damage are not.
    int loss_from(const AttackData& attack, int target_count = 1) {
        const int before = hp(foe);
        EXPECT_TRUE(hit(attack, foe, target_count));
        return before - std::exchange(hp(foe), before);
    }

    // A blow of exactly 100.
    const AttackData hundred{.damage_math = DamageMath::IgnoresDefence, .base_stat = BaseStat::Hundred};
};

TEST_F(Hits, DamageFollowsItsMathAndItsBase) {
    // The two amounts differ so that a mix-up would show: 71 - 12.5 rounds to 58 and 72 - 12.5 to
    // 60.
    battle.fighters[hero].cure_taken = 71;
    battle.fighters[foe].cure_taken = 72;
    using enum DamageMath;
    // Halves round to the even number, so 100 - 12.5 gives 88. Extra percent apply after rounding:
    // 32 and 150 percent more is 80. A blow that defence would swallow still takes 1. For the
    // percent maths the percentage is what the target keeps, so -50 of a maximum of 1000 leaves
    // 500 and costs 100. With percent_is_amount it is the amount itself: -75 takes 250.
    const struct {
        AttackData attack;
        int loss;
    } cases[] = {
        {{}, 32},                       // 45 - 12.5, to the even
        {{.damage_math = Weak}, 34},    // 36.0000005 - 2.50000004
        {{.damage_math = Strong}, 33},  // 58.499998 - 25
        {{.damage_math = IgnoresDefence}, 45},
        {{.base_stat = BaseStat::Magic}, 12},                         // 15 - 3
        {{.damage_math = Strong, .base_stat = BaseStat::Magic}, 13},  // 19.4999993 - 6
        {{.base_stat = BaseStat::Hp}, 68},                            // 80 - 12.5
        {{.base_stat = BaseStat::LostHp}, 8},                         // 20 - 12.5
        {{.base_stat = BaseStat::Hundred}, 88},
        {{.base_stat = BaseStat{6 + 3}}, 38},      // accuracy 50
        {{.base_stat = BaseStat::CureTaken}, 58},  // 71 - 12.5
        {{.base_stat = BaseStat::TargetCureTaken}, 60},
        {{.base_stat = BaseStat{99}}, 32},
        {{.defence_stat = Stat::Will}, 42},
        {{.extra_damage_percent = 150}, 80},
        {{.damage_math = Strong, .base_stat = BaseStat::LostHp, .defence_stat = Stat::Hp}, 1},
        {{.extra_damage_percent = -100, .allows_zero_damage = true}, 0},
        {{.cures = true}, -32},
        {{.leaves_stat_unchanged = true}, 0},
        {{.damage_math = NoDamage}, 0},
        {{.resets_stat_first = true}, -368},  // from 600 to 1000 - 32
        {{.damage_math = PercentOfMaximum, .extra_damage_percent = -50}, 100},
        {{.damage_math = PercentOfMaximum, .cures = true}, -400},
        {{.damage_math = PercentOfCurrent, .extra_damage_percent = -25}, 150},
        {{.damage_math = PercentOfMaximum, .extra_damage_percent = -75, .percent_is_amount = true}, 250},
        {{.damage_math = PercentOfCurrent,
          .extra_damage_percent = -90,
          .cures = true,
          .percent_is_amount = true},
         -60},
    };
    for (const auto& test : cases) EXPECT_EQ(loss_from(test.attack), test.loss) << "case " << &test - cases;

    // 32 shared by three targets is 10.67 and rounds to 11, and 45 by two is 22.5 and rounds to
    // 22. Without divides_damage the number of targets makes no difference.
    EXPECT_EQ(loss_from({.divides_damage = true}, 3), 11);
    EXPECT_EQ(loss_from({.damage_math = IgnoresDefence, .divides_damage = true}, 2), 22);
    EXPECT_EQ(loss_from({}, 3), 32);
}

TEST_F(Hits, TheLatestDamageIsABaseToo) {
    EXPECT_EQ(loss_from(hundred), 100);
    // Each blow is the base of the next, so the order counts: 100 - 12.5 gives 88, and 88 - 12.5
    // gives 76.
    EXPECT_EQ(loss_from({.base_stat = BaseStat::DamageDealt}), 88);
    EXPECT_EQ(loss_from({.base_stat = BaseStat::TargetDamageTaken}), 76);
    // The hero strikes himself for 45, which the next attack takes as its base.
    hit({}, hero);
    EXPECT_EQ(loss_from({.base_stat = BaseStat::DamageTaken}), 32);  // 45 - 12.5
}

TEST_F(Hits, ElementsAndEnemyTypesApplyInTurn) {
    AttackData attack = hundred;
    attack.elements[1] = attack.elements[3] = true;
    attack.strong_against_enemy_type[2] = true;
    // The attack has elements 1 and 3 and is strong against type 2, so the traits of the first
    // case do not matter to it. A weakness doubles, a resistance leaves 12 percent and the enemy
    // type gives 180. Rounding follows each step: 21.6 becomes 22 and then 44, where the unrounded
    // product would end at 43.
    const std::pair<std::uint32_t, int> cases[] = {
        {weak_to(0) | strong_against(2) | of_type(1), 100},
        {weak_to(1), 200},
        {weak_to(1) | weak_to(3), 400},
        {strong_against(1), 12},
        {weak_to(1) | strong_against(1), 24},
        {strong_against(1) | of_type(2) | weak_to(3), 44},  // 12, 21.6, twice 22
        {absorbing(3) | weak_to(1), -200},
        {of_type(2), 180},
    };
    for (const auto& [bits, loss] : cases) {
        battle.fighters[foe].elements = {bits};
        EXPECT_EQ(loss_from(attack), loss) << std::hex << bits;
    }
    EXPECT_EQ(apply_elements(10, attack, {of_type(2)}, false)->amount, 10) << "a hero is of no type";

    // A cure now harms this foe for the full 100. Absorbing one of the elements turns the sign
    // once more, so the foe is cured after all.
    battle.fighters[foe].flags.set(EnemyFlag::HarmedByCures);
    attack.cures = true;
    battle.fighters[foe].elements = {};
    EXPECT_EQ(loss_from(attack), 100);
    battle.fighters[foe].elements = {absorbing(1)};
    EXPECT_EQ(loss_from(attack), -100);
    EXPECT_EQ(caption_of(foe), "+100");
}

TEST_F(Hits, SomeTargetsMakeAnAttackFail) {
    battle.fighters[foe].elements = {strong_against(4) | of_type(5)};
    // A status counts as present when its stat is below the maximum, here 999 of 1000.
    stat(foe, Stat::Stun) = 999;
    AttackData attacks[3];
    attacks[0].fails_on_strong_against[4] = true;
    attacks[1].fails_on_enemy_type[5] = true;
    attacks[2].fails_on_status[Stat::Stun] = true;
    // Each of the three attacks has a different reason to fail, so no check can stand in for
    // another.
    for (const AttackData& attack : attacks) {
        EXPECT_FALSE(hit(attack));
        EXPECT_EQ(caption_of(foe), "fail");
    }
    stat(hero, Stat::Accuracy) = 0;
    // Goes round hit(), which would make the attack certain to land. An accuracy of 0 percent
    // cannot hit.
    EXPECT_FALSE(resolve_hit(battle, hero, foe, {.aim_math = AimMath::Percent}, 1));
    EXPECT_EQ(caption_of(foe), "miss");
    EXPECT_EQ(hp(foe), 600);
    EXPECT_FALSE(battle.fighters[hero].last_hit_landed);

    AttackData remedy{.name = "Wake", .shows_name = true};
    // The foe is stunned but not mute, so this condition does not stop the remedy. It lands for
    // the usual 32 and restores the stun stat to its maximum.
    remedy.fails_on_status[Stat::Mute] = true;
    remedy.cures_status[Stat::Stun] = true;
    EXPECT_TRUE(hit(remedy));
    EXPECT_EQ(stat(foe, Stat::Stun), 1000);
    EXPECT_EQ(caption_of(foe), "32 Wake");
}

TEST_F(Hits, StatsKeepToTheirBounds) {
    hit({.base_stat = BaseStat::Hundred, .cures = true}, hero);
    EXPECT_EQ(hp(hero), 100);
    // The cure of 100 had room for 20, and what was really gained is what is remembered.
    EXPECT_EQ(battle.fighters[hero].cure_taken, 20);
    hit({.base_stat = BaseStat::Hundred, .cures = true, .may_exceed_maximum = true}, hero);
    // An ordinary cure on a hero already above the maximum neither adds to the 200 HP nor cuts
    // them back to 100.
    hit({.cures = true}, hero);
    EXPECT_EQ(hp(hero), 200);

    // The blow of 45 empties the 20 MP, stops at 0 and leaves the HP alone.
    hit({.hits_mp_instead_of_hp = true}, hero);
    EXPECT_EQ(List({hp(hero), stat(hero, Stat::Mp)}), List({200, 0}));

    // The largest attack, doubled by a weakness and raised by a huge percentage, would overflow
    // plain int arithmetic. The loss must still stop at the foe's 600 HP, or at the cap when there
    // is one.
    stat(hero, Stat::Attack) = int_max;
    battle.fighters[foe].elements = {weak_to(0)};
    AttackData huge{.extra_damage_percent = 32767, .elements = {true}};
    EXPECT_EQ(loss_from(huge), 600);
    gen[Gen::DamageCap] = 99;
    EXPECT_EQ(loss_from(huge), 99);
    gen[Gen::DamageCap] = 0;
    huge.cures = huge.may_exceed_maximum = true;
    // Even beyond the maximum, HP end at 32767.
    EXPECT_EQ(loss_from(huge), 600 - 32767);
    // 45000 is cut to 32767, and 2.5 rounds to the even 2.
    EXPECT_EQ(List({scale_saturating(30000, 1.5), scale_saturating(5, 0.5)}), List({32767, 2}));
}

TEST_F(Hits, ADrainFeedsTheAttackerAndBothRemember) {
    hit({.remembers_target = true, .drains = true});
    // The foe loses 32. The hero's 80 HP can take just 20 of it, but his caption shows the whole
    // 32.
    EXPECT_EQ(List({hp(hero), hp(foe)}), List({100, 568}));
    EXPECT_EQ(caption_of(hero), "+32");
    EXPECT_EQ(battle.fighters[hero].damage_caption.colour, 12);

    const DamageCaption& caption = battle.fighters[foe].damage_caption;
    // The caption starts at the middle of the foe, 17 being half the side of its picture.
    EXPECT_EQ(List({caption.x, caption.y, caption.ticks}), List({60 + 17, 80 + 17, 7}));
    EXPECT_EQ(battle.fighters[foe].memory.last_attacker, hero);
    EXPECT_EQ(battle.fighters[foe].memory.harmed_by, slots({hero}));
    EXPECT_EQ(battle.fighters[hero].memory.remembered, slots({foe}));

    // A cure is remembered apart from harm, and hiding the damage has to clear the caption that
    // the first hit left.
    hit({.hides_damage = true, .forgets_targets = true, .cures = true});
    EXPECT_EQ(caption_of(foe), "");
    EXPECT_EQ(battle.fighters[foe].memory.last_curer, hero);
    EXPECT_TRUE(battle.fighters[hero].memory.remembered.none());
}

TEST_F(Hits, AnOldCaptionNeitherComesBackNorGrows) {
    hit({.drains = true});
    // The first drain left "+32" on the hero. This one shows no number, and the old text must not
    // reappear in its place.
    hit({.hides_damage = true, .drains = true});
    EXPECT_EQ(caption_of(hero), "");

    const AttackData taunt{.name = "Boo", .shows_name = true, .damage_math = DamageMath::NoDamage};
    hit(hundred);
    hit(taunt);
    // The caption has run out, but its text is still stored. The second taunt must not add its
    // name to it again, as in "100 Boo Boo".
    battle.fighters[foe].damage_caption.ticks = 0;
    hit(taunt);
    EXPECT_EQ(caption_of(foe), "100 Boo");
}

TEST_F(Hits, DamageVariesByAFifth) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(adjust_damage(100, {}, 1));
    // The roll covers 80 to 119, forty values without 120. In 2000 tries it is next to impossible
    // to miss one of them.
    EXPECT_EQ(List({*seen.begin(), *seen.rbegin(), size_of(seen)}), List({80, 119, 40}));
}

// An aim of 4 rolls 1..6. A weighed dodge of 4 does too, and one of 8 rolls 2..13; ties hit.
TEST_F(Hits, AimIsRolledAgainstDodge) {
    // Where both roll 1 to 6, the aim is at least the dodge in 21 of 36 pairs. Against 2 to 13 it
    // is so in 1 + 2 + 3 + 4 + 5 = 15 of 72. The same dodge of 16 weighs 4 under Normal and 8
    // under Poor. For the percent kinds, dodge takes its share of the chance: 80 percent against
    // 25 is 80 * 0.75 = 60.
    const struct {
        AimMath math;
        int aim;
        int dodge;
        double percent;
    } cases[] = {
        {AimMath::Normal, 4, 16, 100.0 * 21 / 36},
        {AimMath::Poor, 4, 16, 100.0 * 15 / 72},
        {AimMath::Bad, 4, 4, 100.0 * 21 / 36},
        {AimMath::Magic, 4, 6, 100.0 * 15 / 72},
        {AimMath::NeverMisses, 0, 999, 100},
        {AimMath::PercentAgainstDodge, 80, 25, 60},
        {AimMath::Percent, 80, 25, 80},
        {AimMath::MagicPercentAgainstWill, 50, 40, 30},
        {AimMath::MagicPercent, 10, 99, 10},
    };
    for (const auto& test : cases) {
        // Relies on the order of the enumerators, where the magic percent kinds come last. Just
        // the pair of stats that the math should read is filled in, so reading the wrong pair
        // would change the rate.
        const bool magic = test.math == AimMath::Magic || test.math >= AimMath::MagicPercentAgainstWill;
        FighterStats attacker;
        FighterStats target;
        attacker.current[magic ? Stat::Magic : Stat::Accuracy] = test.aim;
        target.current[magic ? Stat::Will : Stat::Dodge] = test.dodge;
        const AttackData attack{.aim_math = test.math};
        EXPECT_NEAR(percent_of_tries([&] { return roll_to_hit(attack, attacker, target); }), test.percent, 2)
            << to_int(test.math);
    }
}

// Heroes 0..2, of whom 1 is dead; enemies 4..7, of whom heroes cannot target 6 and enemies cannot target 7.
class Targets : public BattleTest {
protected:
    void SetUp() override {
        game.enemies.add({.bits = {gb::EnemyBit::UntargetableByHeroes}});
        game.enemies.add({.bits = {gb::EnemyBit::UntargetableByEnemies}});
        line_up({0, 0, 1, 2});
        enlist(3);
        // The death is entered in the party, from which set_up() then builds the battle. As the
        // party is already enlisted, its default of one hero has no effect.
        heroes[1].stats.current[Stat::Hp] = 0;
        set_up();
    }

    List chosen(int attacker, const AttackData& attack) {
        choose_targets(battle, attacker, attack);
        return battle.fighters[attacker].targets;
    }
};

TEST_F(Targets, EachClassHasItsCandidates) {
    for (int attacker : {hero, 7}) {
        // Hero 0 and enemy 7 get the same memory, so differences in the results come from who may
        // be targeted. Of the attackers 1 and 4, hero 1 is dead and drops out for both. Of the
        // curers 0 and 6, a hero cannot target 6. Slot 8 is empty and is dropped from the
        // remembered ones.
        battle.fighters[attacker].memory = {5, 2, slots({1, 4}), slots({0, 6}), slots({5, 7}), slots({2, 8})};
    }
    using enum TargetClass;
    // Enemy 7 is missing from its own allies, as enemies cannot target it, yet Self still finds
    // it. A class outside the known ones gives no candidates.
    const struct {
        TargetClass target_class;
        FighterSet of_hero;
        FighterSet of_enemy;
    } cases[] = {
        {Foe, slots({4, 5, 7}), slots({0, 2})},
        {Ally, slots({0, 2}), slots({4, 5, 6})},
        {Self, slots({0}), slots({7})},
        {Anyone, slots({0, 2, 4, 5, 7}), slots({0, 2, 4, 5, 6})},
        {AllyAliveOrDead, slots({0, 1, 2}), slots({4, 5, 6})},
        {AllyButNotSelf, slots({2}), slots({4, 5, 6})},
        {LastAttacker, slots({5}), slots({5})},
        {AllAttackers, slots({4}), slots({4})},
        {PreviousTargets, slots({5, 7}), slots({5})},
        {Remembered, slots({2}), slots({2})},
        {DeadAlly, slots({1}), {}},
        {LastCurer, slots({2}), slots({2})},
        {AllCurers, slots({0}), slots({0, 6})},
        {TargetClass{13}, {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(to_int(test.target_class));
        EXPECT_EQ(build_target_candidates(battle, hero, {.target_class = test.target_class}), test.of_hero);
        EXPECT_EQ(build_target_candidates(battle, 7, {.target_class = test.target_class}), test.of_enemy);
    }
    // The flags count from the first slot of each side, so enemy flag 1 bars slot 5 and hero flag
    // 0 bars slot 0. Of 0, 2, 4, 5 and 7 that leaves 2, 4 and 7.
    const AttackData sparing{
        .target_class = Anyone, .cannot_target_enemy_slot = {false, true}, .cannot_target_hero_slot = {true}};
    EXPECT_EQ(build_target_candidates(battle, hero, sparing), slots({2, 4, 7}));
    EXPECT_FALSE(is_valid_target_for(battle, hero, 6));
    EXPECT_TRUE(is_valid_target_for(battle, foe, 6));
}

TEST_F(Targets, PreferencesRankTheCandidates) {
    const auto give_hp = [&](int slot, int current, int maximum) {
        hp(slot) = current;
        battle.fighters[slot].stats.maximum[Stat::Hp] = maximum;
    };
    // By amount 7 is the weakest and 5 the strongest. In percent they stand at 75, 10 and 80,
    // which makes 5 the weakest and 7 the strongest, so the two ways of ranking cannot be
    // confused.
    give_hp(4, 30, 40);
    give_hp(5, 50, 500);
    give_hp(7, 20, 25);
    using enum TargetPreference;
    // An unknown preference acts like Default, which for a hero takes the first enemy.
    const std::pair<TargetPreference, int> cases[] = {
        {Default, 4},   {Closest, 7},          {Farthest, 4},           {Weakest, 7},
        {Strongest, 5}, {WeakestInPercent, 5}, {StrongestInPercent, 7}, {TargetPreference{77}, 4},
    };
    for (const auto& [preference, slot] : cases) {
        EXPECT_EQ(chosen(hero, {.preference = preference}), List{slot}) << to_int(preference);
    }
    EXPECT_EQ(target_distance_sq(battle.actors[hero], battle.actors[7]), 99 * 99 + 2 * 2);
    // Although hero 0 has the lowest slot, a hero's default aim among both sides is an enemy.
    EXPECT_EQ(chosen(hero, {.target_class = TargetClass::Anyone}), List{4});

    // Nobody has a maximum of MP, and nobody is weak enough to count.
    for (int slot : {4, 5, 7}) stat(slot, Stat::Mp) = 40000 - slot;
    EXPECT_EQ(chosen(hero, {.preference = StrongestInPercent, .preference_stat = Stat::Mp}), List{4});
    // Slot 7 has the least MP, so an answer of 4 shows the fallback to the first candidate.
    EXPECT_EQ(chosen(hero, {.preference = Weakest, .target_stat = Stat::Mp}), List{4});
    EXPECT_EQ(chosen(foe, {.target_class = TargetClass::DeadAlly}), List{});
}

TEST_F(Targets, SettingsDecideHowMany) {
    EXPECT_EQ(chosen(foe, {.target_setting = TargetSetting::All}), List({0, 2}));
    // First takes the lowest slot and ignores the preference, which would have chosen 7.
    EXPECT_EQ(chosen(hero, {.target_setting = TargetSetting::First, .preference = TargetPreference::Closest}),
              List{4});
    EXPECT_EQ(chosen(foe, {.target_setting = TargetSetting{5}}), List{});

    const AttackData either{.target_setting = TargetSetting::OneOrAll};
    // An enemy spreads such an attack a third of the time, hitting both living heroes.
    EXPECT_NEAR(percent_of_tries([&] { return chosen(foe, either).size() == 2; }), 33, 2);
    // Unlike a hero, an enemy without a preference picks at random, here between heroes 0 and 2.
    EXPECT_NEAR(percent_of_tries([&] { return chosen(foe, {}).front() == 2; }), 50, 2);
    // One slot on the wrong side would bring this below 100, so the comparison is exact.
    EXPECT_EQ(percent_of_tries([] {
                  return is_enemy_slot(random_enemy_slot(hero)) && is_hero_slot(random_hero_slot(hero));
              }),
              100);
}

TEST(SpoilsOfBattle, AreGatheredWithinTheirLimits) {
    // There is no fixture here, so the test seeds the random numbers itself.
    seed_random(1);
    // Both sums start 10 below their limits. The first 7 fits and the second is cut off at the
    // limit.
    Spoils spoils{.gold = 999'999'990, .experience = 999'990};
    for (int item = 0; item < 20; ++item)
        gather_spoils(spoils, {.gold = 7, .experience = 7, .dropped = {item, 100}});
    // The common drop has no chance and the rare one is certain, so item 3 is found a second time.
    // It joins its old entry, which works even though the list already holds its 17 kinds.
    gather_spoils(spoils, {.dropped = {9, 0, 3, 100}});
    EXPECT_EQ(List({spoils.gold, spoils.experience, size_of(spoils.items)}),
              List({1'000'000'000, 1'000'000, 17}));
    EXPECT_EQ(spoils.items[3], (FoundItem{3, 2}));

    EXPECT_NEAR(percent_of_tries([] { return drop_roll({1, 40, 2, 50}) == 1; }), 40, 2);
    // The rare item is tried when the common one fails: 60 percent of 50 percent is 30.
    EXPECT_NEAR(percent_of_tries([] { return steal_roll({1, 40, 2, 50}) == 2; }), 30, 2);

    EXPECT_EQ(gold_after_victory(100, 25), 125);
    EXPECT_EQ(gold_after_victory(999'999'999, 25), 1'000'000'000);
    // The sum would overflow an int. Gold that is already above the limit is neither raised nor
    // cut down to it, and in the next line a negative gain takes nothing away.
    EXPECT_EQ(gold_after_victory(2'000'000'000, 1'000'000'000), 2'000'000'000);
    EXPECT_EQ(gold_after_victory(100, -25), 100);
}

}  // namespace
}  // namespace mirabolt
