/*
 * Plays attack animations tick by tick in a small battle and checks positions, poses, timing,
 * damage and the word stack. The fixture lines up three equal enemies of 100 hp, and the attacks
 * made by `add` have no variation, so the damage can be stated exactly. Attacks are added before
 * the battle is set up, then launched and animated. The last test leaves attacks aside and plays
 * single ops that it pushes itself.
 */
#include "battle/animation.h"

#include <algorithm>
#include <set>

#include "battle/anim_ops.h"
#include "battle_test.h"
#include "engine/base/random.h"
#include "engine/base/stacks.h"

namespace mirabolt {
namespace {

using gb::AttackerMotion;
using gb::AttackMotion;
using List = std::vector<int>;

// Enemies of 34 x 34 at (20, 60), (60, 70) and (100, 80); the first hero, 32 x 40, at (240, 82).
class Animation : public BattleTest {
protected:
    Animation() {
        game.enemies[0].stats.hp = 100;
        line_up({0, 0, 0});
    }

    int add(AttackMotion motion, AttackerMotion attacker = AttackerMotion::Still, int strikes = 1) {
        return game.attacks.add({.attacker_motion = attacker,
                                 .motion = motion,
                                 .strikes = strikes,
                                 .bits = {gb::AttackBit::NoVariation}});
    }

    void animate(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) animate_one_tick();
    }

    List position(int slot) const {
        return {battle.actors[slot].x, battle.actors[slot].y, battle.actors[slot].z};
    }

    int sprites_shown() const {
        return static_cast<int>(std::count_if(battle.actors.begin() + fighter_count, battle.actors.end(),
                                              [](const BattleActor& actor) { return actor.visible; }));
    }

    // Plays ops written by the test, for one tick and without the motion.
    void run_ops() {
        // The words above the stack mark are turned round, since a stack gives back the last one
        // pushed first; the closing wait ends the tick.
        anim_wait(1);
        reverse_anim_ops(battle.playback.stack_mark);
        battle.state.pending_attack = 0;
        play_attack_animation(battle);
    }
};

TEST_F(Animation, EveryKindRunsToItsEndAndLeavesTheStackAtItsMark) {
    for (int motion = 0; motion <= 10; ++motion) {
        for (int attacker = 0; attacker <= 9; ++attacker)
            add(AttackMotion{motion}, AttackerMotion{attacker}, 2);
    }
    enlist(3);
    // This word lies below the animation's mark, must come through all the runs untouched and is
    // popped at the end.
    push_word(1234);
    const std::pair<int, List> sides[] = {{hero, {5}}, {hero, {4, 5, 6}}, {foe, {1}}, {foe, {0, 1, 2}}};
    for (int attack = 1; attack < game.attacks.size(); ++attack) {
        for (const auto& [attacker, targets] : sides) {
            SCOPED_TRACE(testing::Message()
                         << "attack " << attack << " by " << attacker << " on " << targets.size());
            restart();
            perform(attacker, attack, targets);
            animate(3);
            ASSERT_EQ(word_stack_depth(), 2);
            EXPECT_EQ(sprites_shown(), 0);
            // Two strikes of 10 by the hero take an enemy from 100 to 80.
            for (int target : targets) EXPECT_EQ(hp(target), attacker == hero ? 80 : 90);
            for (int slot : fighter_slots) {
                EXPECT_EQ((PixelOffset{battle.actors[slot].x, battle.actors[slot].y}),
                          battle.actors[slot].home);
            }
            // A jump ends with the attacker out of sight, and it is the one motion here that may
            // leave him hidden.
            const bool jumped = game.attacks[attack].attacker_motion == AttackerMotion::JumpAway;
            EXPECT_EQ(battle.actors[attacker].visible, !jumped);
        }
    }
    EXPECT_EQ(pop_word(), 1234);
}

// The tick of the hit and the tick of the end, counted by hand for an attacker who stands still.
TEST_F(Animation, EachPatternTakesItsTime) {
    using enum AttackMotion;
    const struct {
        AttackMotion motion;
        List targets;
        int hit;
        int end;
        int sprites;
    } cases[] = {
        {OnTarget, {4, 5}, 3, 8, 2}, {Thrown, {4}, 9, 15, 1},   {DrawnBack, {4}, 9, 15, 1},
        {Dropped, {4}, 6, 11, 1},    {Ring, {4}, 9, 15, 8},     {Ring, {4, 5}, 12, 14, 2},
        {Wave, {4}, 28, 38, 12},     {Scattered, {4}, 3, 8, 1}, {TargetByTarget, {4, 5}, 6, 22, 1},
        {FromTheSky, {4}, 9, 15, 1}, {Sweep, {4, 5}, 9, 19, 2}, {Unseen, {4}, 1, 1, 0},
    };
    for (const auto& test : cases) add(test.motion);
    enlist();
    for (int attack = 1; const auto& test : cases) {
        restart();
        launch(hero, attack++, test.targets);
        // Starting from 1 and growing after each tick that leaves the enemy whole, `hit` ends as
        // the number of the striking tick: two ticks without loss give 3.
        int hit = 1;
        int end = 0;
        int sprites = 0;
        for (; battle.state.pending_attack; ++end) {
            animate_one_tick();
            if (hp(foe) == 100) ++hit;
            sprites = std::max(sprites, sprites_shown());
        }
        EXPECT_EQ(List({hit, end, sprites}), List({test.hit, test.end, test.sprites})) << to_int(test.motion);
    }
}

TEST_F(Animation, AHeroStepsForwardAndSwingsTheWeapon) {
    game.heroes[0].hands = {{{20, 5}, {3, 22}}};
    game.items[0].handles = {{{21, 12}, {4, 19}}};
    game.attacks[0].caption = "Have at you";
    game.attacks[0].caption_delay = 2;
    game.attacks[0].sound = game.sounds.add({});
    set_up();
    launch(hero, 0, {foe});
    animate(9);
    EXPECT_EQ(position(hero), List({220, 82, 0}));
    EXPECT_EQ(battle.actors[hero].pose, hero_pose::wind_up);
    EXPECT_EQ(position(weapon_slot), List({220 + 16, 98, 16 + 14}));
    EXPECT_EQ(battle.battle_caption.ticks, 2 + 16383);
    animate(3);
    EXPECT_EQ(position(weapon_slot), List({220 - 18, 98, 16 - 10}));
    EXPECT_EQ(position(first_attack_sprite_slot), List({20, 46, 0}));
    EXPECT_EQ(backend.sounds.size(), 1U);
    animate(4);
    EXPECT_EQ(position(foe), List({14, 60, 0}));
    // The 9 + 3 + 4 + 7 ticks make 23 with the attack still pending; the 24th ends it and takes
    // the caption down.
    animate(7);
    EXPECT_TRUE(battle.state.pending_attack);
    animate(1);
    EXPECT_FALSE(battle.state.pending_attack);
    EXPECT_EQ(battle.battle_caption.ticks, 0);
}

TEST_F(Animation, AJumpKeepsTheSpeedOfTheStepAndALandingComesDownOnTheTarget) {
    const int jump = add(AttackMotion::Unseen, AttackerMotion::JumpAway);
    const int land = add(AttackMotion::Unseen, AttackerMotion::Land);
    set_up();
    launch(hero, jump, {5});
    // The step forward covers 20 pixels at 4 a tick, in 5 ticks. The other 40 ticks carry the hero
    // on at 4 across and 5 up, to a height of 200.
    animate(45);
    EXPECT_EQ(position(hero), List({220 - 40 * 4, 82, 200}));
    animate(1);
    EXPECT_FALSE(battle.actors[hero].visible);

    // No restart comes between, so the landing begins with the hero hidden by the jump.
    launch(hero, land, {5});
    animate(10);
    // Centred on the target at (60, 70), a width of 32 in 34 gives x 60 + 1; with the feet level,
    // y is 70 + 34 - 40 = 64.
    EXPECT_EQ(position(hero), List({61, 64, 0}));
    EXPECT_TRUE(battle.actors[hero].visible);
}

TEST_F(Animation, AnEnemysSpritesAreMirroredAndPlayTheirFrames) {
    const int attack = add(AttackMotion::Thrown);
    game.attacks[attack].frames = gb::FrameSequence::ThereAndBack;
    set_up();
    launch(foe, attack, {hero});
    List frames;
    for (int tick = 0; tick < 9; ++tick) {
        animate_one_tick();
        frames.push_back(battle.actors[first_attack_sprite_slot].pose);
    }
    // The sequence 0, 1, 2, 1, 0 changes every second tick, and its first frame is seen just once
    // at the start.
    EXPECT_EQ(frames, List({0, 1, 1, 2, 2, 1, 1, 0, 0}));
    EXPECT_TRUE(battle.actors[first_attack_sprite_slot].flipped);
    // From (70, 60) toward (240, 74) in six whole steps of (28, 2).
    EXPECT_EQ(position(first_attack_sprite_slot), List({238, 72, 0}));
    EXPECT_EQ(battle.actors[hero].pose, hero_pose::hurt);
}

TEST_F(Animation, ExtraHitsAddStrikesUpToALimit) {
    const int none = add(AttackMotion::Unseen, AttackerMotion::Still, 0);
    const int single = game.attacks.add({.bits = {gb::AttackBit::NoVariation, gb::AttackBit::NoExtraHits}});
    enlist();
    const auto losses = [&](int attack, int extra_hits) {
        std::set<int> seen;
        for (int i = 0; i < 30; ++i) {
            restart();
            // The hp are set high so that the enemy's death does not cut the loss short, and the
            // loss tells the number of strikes.
            hp(foe) = 30000;
            stat(hero, Stat::ExtraHits) = extra_hits;
            perform(hero, attack, {foe});
            seen.insert(30000 - hp(foe));
        }
        return List(seen.begin(), seen.end());
    };
    EXPECT_EQ(losses(none, 0), List{0});
    EXPECT_EQ(losses(none, 2), List({0, 10, 20}));
    EXPECT_EQ(losses(single, 2), List{10});
    // All 30 runs must reach the limit here, as a single smaller loss would add a second value to
    // the list.
    EXPECT_EQ(losses(none, int_max), List{10 * most_strikes});
}

TEST_F(Animation, TheExtraHitsAreDrawnAlsoForAnAttackThatTakesNone) {
    const int some = add(AttackMotion::Unseen);
    const int none = game.attacks.add(
        {.motion = AttackMotion::Unseen, .bits = {gb::AttackBit::NoVariation, gb::AttackBit::NoExtraHits}});
    enlist();
    seed_random(11);
    random_fraction();
    const double second_draw = random_fraction();
    for (int attack : {some, none}) {
        SCOPED_TRACE(attack);
        restart();
        stat(hero, Stat::ExtraHits) = 3;
        // Seeding again just before the launch puts the sequence back at its start. If the second
        // number comes next afterwards, launching and building drew exactly one, whether or not
        // the attack takes extra hits.
        seed_random(11);
        launch(hero, attack, {foe});
        build_attack_animation(battle);
        EXPECT_EQ(random_fraction(), second_draw);
    }
}

TEST_F(Animation, AnUnknownOneEndsAtOnceWithoutTouchingTheStack) {
    const int attack = add(AttackMotion{11});
    enlist();
    // This word is a valid op, so an animation that read below its mark would carry it out instead
    // of stopping.
    push_word(to_int(AnimOp::Hide));
    restart();
    EXPECT_EQ(perform(hero, attack, {foe}), 1);
    EXPECT_EQ(List({hp(foe), word_stack_depth()}), List({100, 2}));
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(Animation, OpsPlaceAndMoveByTheirOperands) {
    set_up();
    // Aligned at the right and bottom edges, x is 20 + 34 - 32 + 1 = 23 and y is 60 + 34 - 40 + 2
    // = 56.
    anim_attach(hero, foe, true, true, {1, 2});
    // Slot 5 goes to the first enemy's edges: y is 60 - 3 = 57 and x is 20 + 4 = 24.
    anim_align(5, foe, AnimEdge::Top, -3);
    anim_align(5, foe, AnimEdge::Left, 4);
    push_word(12);  // no op
    anim_move_to(hero, {0, 0}, 0, 0);
    anim_move_steps(5, 9, 6, 0, 4);
    run_ops();
    EXPECT_EQ(position(hero), List({23, 56, 0}));
    EXPECT_EQ(position(5), List({24, 57, 0}));
    // The zeros passed to the moves leave the hero and the x of slot 5 at rest, while the 6 and
    // the 4 give a y speed of 2.
    EXPECT_FALSE(battle.actors[hero].is_moving());
    EXPECT_EQ(List({battle.actors[5].move_x.speed, battle.actors[5].move_y.speed}), List({0, 2}));
}

}  // namespace
}  // namespace mirabolt
