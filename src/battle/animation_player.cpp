// Performing the ops of an attack's animation.

#include <algorithm>

#include "battle/anim_ops.h"
#include "battle/animation.h"
#include "battle/deaths.h"
#include "battle/inflict.h"
#include "engine/audio/audio.h"

namespace mirabolt {
namespace {

// After the reversal the words pop in the order in which they were written, so the array matches
// the arguments of the `anim_` function. The loop also fixes the order of the pops.
template <std::size_t Count>
std::array<int, Count> operands(const Battle& battle) {
    std::array<int, Count> words{};
    for (int& word : words) word = pop_anim_word(battle.playback.stack_mark);
    return words;
}

int operand(const Battle& battle) {
    return operands<1>(battle)[0];
}

// The speed is a whole number, so a move can end a little off its goal: 50 pixels in 6 ticks gives
// 8 a tick, which covers 48. No ticks means no speed, and no division by zero.
int speed_over(int distance, int ticks) {
    return ticks == 0 ? 0 : round_int(static_cast<double>(distance) / ticks);
}

// Changes one axis and leaves the other alone. For the right edge, a reference at x 100 that is 32
// wide puts an actor 24 wide at 108, plus the offset.
void align(BattleActor& actor, const BattleActor& reference, AnimEdge edge, int offset) {
    switch (edge) {
    case AnimEdge::Top: actor.y = reference.y + offset; break;
    case AnimEdge::Right: actor.x = reference.x + reference.width - actor.width + offset; break;
    case AnimEdge::Bottom: actor.y = reference.bottom() - actor.height + offset; break;
    case AnimEdge::Left: actor.x = reference.x + offset; break;
    }
}

// The ops that change one actor, whose slot is their first operand.
void perform_on_actor(Battle& battle, AnimOp op, int slot) {
    BattleActor& actor = battle.actors[slot];
    switch (op) {
    case AnimOp::Show: actor.visible = true; break;
    case AnimOp::Hide: actor.visible = false; break;
    case AnimOp::SetFlip: actor.flipped = operand(battle) != 0; break;
    case AnimOp::SetZ: actor.z = operand(battle); break;
    case AnimOp::SetFrame:
        actor.pose = operand(battle);
        actor.walking = false;
        break;
    case AnimOp::ToggleWalk:
        // Only heroes walk. For anyone else the op does no more than return the sprite to its
        // first frame.
        actor.pose = hero_pose::standing;
        actor.walking = is_hero_slot(slot) && !actor.walking;
        break;
    case AnimOp::Place: {
        const auto [x, y, flipped] = operands<3>(battle);
        actor.x = x;
        actor.y = y;
        actor.flipped = flipped != 0;
        break;
    }
    case AnimOp::Align: {
        const auto [reference, edge, offset] = operands<3>(battle);
        align(actor, battle.actors[reference], static_cast<AnimEdge>(edge), offset);
        break;
    }
    case AnimOp::Attach: {
        // One call for each axis: the first sets x and the second y, so neither disturbs the
        // other.
        const auto [reference, right, bottom, dx, dy] = operands<5>(battle);
        align(actor, battle.actors[reference], right != 0 ? AnimEdge::Right : AnimEdge::Left, dx);
        align(actor, battle.actors[reference], bottom != 0 ? AnimEdge::Bottom : AnimEdge::Top, dy);
        break;
    }
    case AnimOp::CentreOn: {
        const auto [reference, dx, dy] = operands<3>(battle);
        // Halves are kept until the one rounding at the end: a reference at x 100 that is 33 wide
        // has its centre at 116.5, and an actor 25 wide goes to 104.
        actor.x = round_int(battle.actors[reference].centre_x() - actor.width * 0.5 + dx);
        actor.y = round_int(battle.actors[reference].centre_y() - actor.height * 0.5 + dy);
        break;
    }
    default: break;
    }
}

// The ops that set one actor moving.
void start_move(const Battle& battle, AnimOp op, BattleActor& actor) {
    // A new move replaces what was left of the old one on the axes it sets; MoveZ leaves x and y
    // running.
    if (op == AnimOp::MoveZ) {
        const auto [steps, speed] = operands<2>(battle);
        actor.move_z = {steps, speed};
    } else if (op == AnimOp::MoveBy) {
        const auto [steps_x, steps_y, speed_x, speed_y] = operands<4>(battle);
        actor.move_x = {steps_x, speed_x};
        actor.move_y = {steps_y, speed_y};
    } else if (op == AnimOp::MoveTo) {
        const auto [x, y, ticks_x, ticks_y] = operands<4>(battle);
        // The distance is measured from where the actor is when the op is played, not when it was
        // written. From x 200 to 140 in 6 ticks is -10 a tick.
        actor.move_x = {ticks_x, speed_over(x - actor.x, ticks_x)};
        actor.move_y = {ticks_y, speed_over(y - actor.y, ticks_y)};
    } else {
        const auto [steps_x, steps_y, ticks_x, ticks_y] = operands<4>(battle);
        // The choice for x hangs on `steps_y`, and the choice for y on its own ticks. Ten vertical
        // steps over 5 ticks get a speed of 2.
        actor.move_x = {steps_x, steps_y != 0 ? speed_over(steps_x, ticks_x) : actor.move_x.speed};
        actor.move_y = {steps_y, ticks_y != 0 ? speed_over(steps_y, ticks_y) : actor.move_y.speed};
    }
}

void end_animation(Battle& battle) {
    for (int slot : hero_slots) show_weakness(battle, slot);
    for (int slot : fighter_slots) {
        BattleActor& actor = battle.actors[slot];
        // Someone running off must keep both place and movement, or the flight would be undone by
        // the end of the attack.
        if (actor.runs_off) continue;
        actor.go_home();
        // What is left of a recovery would carry the target past its home.
        actor.move_x.steps = 0;
    }
    // This is what stops the loop in `play_attack_animation` and lets it go on to the aftermath.
    battle.state.pending_attack.reset();
}

void perform_next_op(Battle& battle, const AttackData& attack) {
    const auto op = static_cast<AnimOp>(operand(battle));
    switch (op) {
    case AnimOp::End: end_animation(battle); break;
    // A negative wait counts as none.
    case AnimOp::Wait: battle.playback.wait_ticks = std::max(operand(battle), 0); break;
    case AnimOp::WaitMoves: battle.playback.waits_for_moves = true; break;
    case AnimOp::Sound: sfx_play(operand(battle)); break;
    case AnimOp::Inflict: {
        const auto [target, last_target_index] = operands<2>(battle);
        // The op holds the index of the last target, and the call takes their number: index 2
        // means three targets.
        inflict_attack(battle, attack, target, last_target_index + 1);
        break;
    }
    case AnimOp::MoveBy:
    case AnimOp::MoveTo:
    case AnimOp::MoveZ:
    // The slot is popped here as an argument, so it is off the stack before `start_move` pops the
    // rest.
    case AnimOp::MoveSteps: start_move(battle, op, battle.actors[operand(battle)]); break;
    case AnimOp::Show:
    case AnimOp::Hide:
    case AnimOp::SetFlip:
    case AnimOp::SetZ:
    case AnimOp::SetFrame:
    case AnimOp::ToggleWalk:
    case AnimOp::Place:
    case AnimOp::Align:
    case AnimOp::Attach:
    case AnimOp::CentreOn: perform_on_actor(battle, op, operand(battle)); break;
    }
}

bool is_waiting(const AttackPlayback& playback) {
    return playback.wait_ticks > 0 || playback.waits_for_moves;
}

}  // namespace

void play_attack_animation(Battle& battle) {
    AttackPlayback& playback = battle.playback;
    if (!battle.state.pending_attack) return;
    // Fetched before the loop, because the End op clears the pending attack while its record is
    // still needed for the finish and the chain.
    const AttackData& attack = battle.records.attack(*battle.state.pending_attack);

    // Counting down comes before playing, so a wait of 3 set on tick 10 lets the next op play on
    // tick 13.
    if (playback.wait_ticks > 0) --playback.wait_ticks;
    // Any actor in motion holds the program up, whether or not this attack set it moving. The flag
    // is looked at once a call, so WaitMoves costs at least one tick even when nothing moves.
    if (std::ranges::none_of(battle.actors, &BattleActor::is_moving)) playback.waits_for_moves = false;
    while (battle.state.pending_attack && !is_waiting(playback)) perform_next_op(battle, attack);
    if (battle.state.pending_attack) return;

    finish_attack(battle, attack);
    // Leftover words must go before another attack is written above the same mark, or the reversal
    // would mix the two programs.
    discard_anim_ops(playback.stack_mark);
    chain_attack(battle, attack);
}

}  // namespace mirabolt
