// What moves by itself on every tick.

#include <algorithm>
#include <span>

#include "battle/animation.h"
#include "battle/deaths.h"
#include "engine/base/random.h"

namespace mirabolt {
namespace {

// The later lines win over the earlier ones: a weak hero who isn't attacking loses the stepping
// pose again, and the victory dance replaces either. The step flips on ticks where `blink` is set,
// the dance on those where it isn't.
void pose_hero(Battle& battle, int slot) {
    BattleActor& actor = battle.actors[slot];
    if (actor.walking && battle.blink) actor.pose ^= hero_pose::stepping;
    if (!battle.state.is_attacking(slot)) show_weakness(battle, slot);
    if (battle.victory.on_display() && battle.fighters[slot].alive() && !battle.blink) {
        actor.pose = actor.pose == hero_pose::standing ? hero_pose::cheering : hero_pose::standing;
    }
}

// Goes `speed` pixels for each step left, in the direction of the sign of `steps`, and brings
// `steps` one nearer to zero. With `steps` at -3 and `speed` at 4, the position falls by 12 over
// three ticks. A move with no steps left stays where it is.
void take_step(int& position, AxisMove& move) {
    const int direction = sign_of(move.steps);
    position = std::clamp(position + direction * move.speed, INT16_MIN, INT16_MAX);
    move.steps -= direction;
}

// Empty for a sequence that has no fixed frames.
std::span<const int> frames_of(FrameSequence sequence) {
    static constexpr std::array forward{0, 0, 1, 1, 2, 2};
    static constexpr std::array backward{2, 2, 1, 1, 0, 0};
    static constexpr std::array there_and_back{0, 0, 1, 1, 2, 2, 1, 1};
    switch (sequence) {
    case FrameSequence::Forward: return forward;
    case FrameSequence::Backward: return backward;
    case FrameSequence::ThereAndBack: return there_and_back;
    default: return {};
    }
}

void show_next_frame(BattleActor& sprite, FrameSequence sequence) {
    if (sequence == FrameSequence::Random) {
        sprite.pose = random_below(sprite_types[SpriteType::Attack].frames);
    } else if (const std::span<const int> frames = frames_of(sequence); !frames.empty()) {
        // The index advances before it is used, so a sprite at index 0 shows entry 1 next. The
        // remainder also brings an index left by a longer sequence into range: 7 becomes 2 in a
        // sequence of six.
        sprite.sequence_index = (sprite.sequence_index + 1) % size_of(frames);
        sprite.pose = frames[sprite.sequence_index];
    }
}

}  // namespace

void battle_motion(Battle& battle) {
    for (int slot : hero_slots) pose_hero(battle, slot);
    for (BattleActor& actor : battle.actors) {
        take_step(actor.x, actor.move_x);
        take_step(actor.y, actor.move_y);
        take_step(actor.z, actor.move_z);
    }
    for (int slot : attack_sprite_slots) {
        if (battle.actors[slot].visible) show_next_frame(battle.actors[slot], battle.playback.frame_sequence);
    }
    advance_dying(battle);
}

// Sets the weak pose but never takes it away, so a hero who recovers keeps it until other code
// changes the pose.
void show_weakness(Battle& battle, int hero) {
    if (!battle.victory.begun() && battle.fighters[hero].stats.is_weak())
        battle.actors[hero].pose = hero_pose::weak;
}

}  // namespace mirabolt
