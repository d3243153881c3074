// What attackers and targets do with their bodies.

#include "battle/anim_ops.h"
#include "battle/choreography.h"

namespace mirabolt {
namespace {

constexpr int forward_steps = 5;
constexpr int forward_speed = 4;
constexpr int dash_ticks = 6;
constexpr int swing_ticks = 3;
constexpr int spin_turns = 3;
constexpr int recoil_steps = 3;
constexpr int recoil_speed = 2;

constexpr int jump_steps = 10;
constexpr int jump_speed = 20;
// The climb of a whole jump, 10 * 20 = 200. A landing starts from this height, so that a fall of
// the same steps and speed ends at z 0.
constexpr int jump_height = jump_steps * jump_speed;
constexpr int jump_ticks = 7;

// The weapon always stands this far below the hero's top and is lifted into place, so that its depth in
// the picture does not depend on the hand.
constexpr int weapon_drop = 16;

// On the near side of the first target, feet level with its feet.
PixelOffset beside_first_target(const AttackScene& scene) {
    const BattleActor& target = scene.actor(scene.targets.front());
    // A target at x 100 that is 32 wide puts a hero at 132 and an enemy at 68. For the height, a
    // bottom of 150 less an attacker 40 tall gives a top of 110. The target list must not be
    // empty.
    return {target.x + (scene.by_hero() ? target.width : -target.width),
            target.bottom() - scene.actor(scene.attacker).height};
}

// A Strike or Cast approach passes -forward_steps and its return forward_steps, so the two walks
// cancel out and the hero ends where it began.
void walk(int hero, int steps) {
    anim_toggle_walk(hero);
    anim_move_by(hero, steps, 0, forward_speed, 0);
    anim_wait_moves();
}

void dash_back(const AttackScene& scene) {
    // The way home is the x and y that the actor holds when this is called, so it does not matter
    // which motion took the attacker away.
    const BattleActor& attacker = scene.actor(scene.attacker);
    anim_set_z(scene.attacker, 0);
    anim_move_to(scene.attacker, {attacker.x, attacker.y}, dash_ticks);
    anim_wait_moves();
}

void hold_weapon(const AttackScene& scene, int pose) {
    const PixelOffset offset = scene.weapon_offsets[pose];
    anim_attach(weapon_slot, scene.attacker, false, false, {offset.x, weapon_drop});
    // The lift takes back the drop: an offset.y of 6 gives a z of 16 - 6 = 10, and a weapon 16
    // down and 10 up shows 6 below the hero's top.
    anim_set_z(weapon_slot, weapon_drop - offset.y);
    anim_set_frame(weapon_slot, pose);
}

void swing_weapon(const AttackScene& scene) {
    anim_set_frame(scene.attacker, hero_pose::standing);
    anim_wait(swing_ticks);
    anim_set_frame(scene.attacker, hero_pose::wind_up);
    hold_weapon(scene, weapon_pose::wind_up);
    // Shown only after hold_weapon has placed it, so that it does not appear where it was last
    // left.
    anim_show(weapon_slot);
    anim_wait(swing_ticks);
    anim_set_frame(scene.attacker, hero_pose::follow_through);
    hold_weapon(scene, weapon_pose::follow_through);
}

void cast(int hero) {
    anim_set_frame(hero, hero_pose::standing);
    anim_wait(swing_ticks);
    anim_set_frame(hero, hero_pose::casting);
    anim_wait(swing_ticks);
}

void spin(int slot) {
    for (int turn = 0; turn < spin_turns; ++turn) {
        // The unflipped view comes last, so the slot faces its usual way when the spin ends. Three
        // turns of two ticks take 6 ticks.
        for (bool flipped : {true, false}) {
            anim_set_flip(slot, flipped);
            anim_wait(1);
        }
    }
}

void rise_out_of_sight(int slot) {
    anim_move_z(slot, jump_steps, jump_speed);
    anim_wait_moves();
    // The jumper stays hidden after this motion. The Land motion is what shows it again, so a Jump
    // needs a Land to follow it.
    anim_hide(slot);
}

void fall_to_the_ground(int slot) {
    anim_move_z(slot, -jump_steps, jump_speed);
    anim_wait_moves();
}

void hero_jump(int hero) {
    anim_set_frame(hero, hero_pose::casting);
    // There is no wait after this, so the sideways move and the rise run together.
    anim_move_steps(hero, -40, 0, jump_ticks, 0);
    rise_out_of_sight(hero);
    // Done while the hero is hidden, so the change of pose is not seen.
    anim_set_frame(hero, hero_pose::standing);
}

void hero_land(int hero, int target) {
    // Height, pose and place are all set without a wait between them, so the hero is first seen
    // above the target and not at its old place.
    anim_set_z(hero, jump_height);
    anim_set_frame(hero, hero_pose::wind_up);
    anim_show(hero);
    anim_centre_on(hero, target, {});
    // Comes after the centring, whose vertical place it replaces, so that the hero lands with its
    // feet level with the target's.
    anim_align(hero, target, AnimEdge::Bottom, 0);
    fall_to_the_ground(hero);
    anim_set_frame(hero, hero_pose::hurt);
}

// The attack or the target can each rule a flinch out. Both target_recoil and target_recover ask
// this, and they must get the same answer, or the target would be left out of its place.
bool flinches(const AttackScene& scene, int target) {
    return !scene.attack.target_does_not_flinch &&
           !scene.battle.fighters[target].flags.has(EnemyFlag::DoesNotFlinch);
}

// Heroes face left and enemies face right, so backward is positive for a hero and negative for an
// enemy.
int steps_backward(int target) {
    return is_hero_slot(target) ? recoil_steps : -recoil_steps;
}

}  // namespace

void attacker_approach(const AttackScene& scene) {
    switch (scene.attack.attacker_animation) {
    case AttackerAnimation::Strike:
    case AttackerAnimation::Cast:
    case AttackerAnimation::Spin:
    case AttackerAnimation::Jump:
        // An enemy makes these motions from where it stands.
        if (scene.by_hero()) walk(scene.attacker, -forward_steps);
        break;
    case AttackerAnimation::Dash: {
        // Two pixels lower, to be drawn in front of the target.
        const PixelOffset spot = beside_first_target(scene);
        anim_toggle_walk(scene.attacker);
        anim_move_to(scene.attacker, {spot.x, spot.y + 2}, dash_ticks);
        anim_wait_moves();
        break;
    }
    case AttackerAnimation::Teleport: anim_place(scene.attacker, beside_first_target(scene), false); break;
    default: break;
    }
}

void hero_attacker_motion(const AttackScene& scene) {
    switch (scene.attack.attacker_animation) {
    case AttackerAnimation::Strike:
    case AttackerAnimation::Dash:
    case AttackerAnimation::Teleport: swing_weapon(scene); break;
    case AttackerAnimation::Cast:
    case AttackerAnimation::StandingCast: cast(scene.attacker); break;
    case AttackerAnimation::Spin: spin(scene.attacker); break;
    case AttackerAnimation::Jump: hero_jump(scene.attacker); break;
    case AttackerAnimation::Land: hero_land(scene.attacker, scene.targets.front()); break;
    default: break;
    }
}

void enemy_attacker_motion(const AttackScene& scene) {
    const int slot = scene.attacker;
    const BattleActor& enemy = scene.actor(slot);
    // Read for every motion, even those that do not use it, so there must be at least one target.
    const BattleActor& target = scene.actor(scene.targets.front());
    switch (scene.attack.attacker_animation) {
    case AttackerAnimation::Strike:
    case AttackerAnimation::Cast:
        // The whole motion is a hop, up by 2 for one tick and down again.
        anim_set_z(slot, 2);
        anim_wait(1);
        anim_set_z(slot, 0);
        break;
    case AttackerAnimation::Spin: spin(slot); break;
    case AttackerAnimation::Jump:
        anim_move_to(slot, {enemy.x + 50, enemy.y}, jump_ticks);
        rise_out_of_sight(slot);
        break;
    case AttackerAnimation::Land:
        anim_set_z(slot, jump_height);
        anim_show(slot);
        anim_place(slot, {target.x, target.y}, false);
        fall_to_the_ground(slot);
        break;
    default: break;
    }
}

void attacker_return(const AttackScene& scene) {
    const AttackerAnimation motion = scene.attack.attacker_animation;
    // A Land counts because the fall ends on the target. Its dash home also makes good the steps
    // that a hero walked before the Jump.
    const bool went_to_target = motion == AttackerAnimation::Dash || motion == AttackerAnimation::Land;
    if (!scene.by_hero()) {
        if (went_to_target) dash_back(scene);
        return;
    }
    if (went_to_target) {
        anim_set_frame(scene.attacker, hero_pose::standing);
        anim_toggle_walk(scene.attacker);
        dash_back(scene);
    } else if (motion == AttackerAnimation::Strike || motion == AttackerAnimation::Cast) {
        walk(scene.attacker, forward_steps);
    } else if (motion != AttackerAnimation::StandingCast) {
        // A hero away on a jump leaves here: it is hidden and already in its standing pose, and it
        // must not be moved before it lands.
        return;
    }
    // Reached by StandingCast too, which moved nowhere but still has its casting pose to drop.
    anim_set_frame(scene.attacker, hero_pose::standing);
}

void target_recoil(const AttackScene& scene, int target) {
    if (!flinches(scene, target)) return;
    // Only starts the move. Without a wait here, the caller can let other things happen while the
    // target slides back.
    anim_move_by(target, steps_backward(target), 0, recoil_speed, 0);
    // An enemy keeps its frame. A hero is pushed back by a cure as well, but cheers instead of
    // looking hurt.
    if (is_hero_slot(target))
        anim_set_frame(target, scene.attack.cures ? hero_pose::cheering : hero_pose::hurt);
}

void target_recover(const AttackScene& scene, int target) {
    if (!flinches(scene, target)) return;
    // The exact reverse of the move in target_recoil, so the pair must be called together.
    anim_move_by(target, -steps_backward(target), 0, recoil_speed, 0);
    anim_set_frame(target, hero_pose::standing);
}

PixelOffset hero_hand_point(int hero, int point) {
    return load_hero_def(hero).hand_points[point];
}

PixelOffset weapon_handle_point(std::optional<int> item, int point) {
    // Without a weapon the handle is at zero, and the offset is then the hand point itself.
    return item ? loaditemdata(*item).handle_points[point] : PixelOffset{};
}

// The first hand point goes with the second handle point, and the reverse: games are drawn to suit that.
std::array<PixelOffset, 2> weapon_offsets_of(const PartySlot& hero) {
    std::array<PixelOffset, 2> offsets;
    for (int point = 0; point < size_of(offsets); ++point) {
        const PixelOffset hand = hero.id ? hero_hand_point(*hero.id, point) : PixelOffset{};
        const PixelOffset handle = weapon_handle_point(hero.eqstuff[weapon_equipment_slot], 1 - point);
        // With the hand at (20, 12) and the handle at (4, 6), the weapon's corner goes to (16, 6),
        // which brings the handle onto the hand.
        offsets[point] = {hand.x - handle.x, hand.y - handle.y};
    }
    return offsets;
}

}  // namespace mirabolt
