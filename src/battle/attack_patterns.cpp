// The eleven ways for an attack's sprites to fly. Unless a pattern says otherwise, sprite n goes with target
// n.

#include <vector>

#include "battle/anim_ops.h"
#include "battle/choreography.h"
#include "engine/base/random.h"

namespace mirabolt {
namespace {

// Attack sprites are taken to be square: this serves as their height too.
constexpr int sprite_size = sprite_types[SpriteType::Attack].width;
constexpr int sky_height = 180;
constexpr int screen_middle_y = page_height / 2;

// A sprite with the target that it is meant for.
struct Shot {
    int sprite = 0;
    int target = 0;
    PixelOffset spot;  // where the sprite covers the target
    int radius = 0;    // of a ring round the target
};

// Writes the whole program for one scene. The constructor pairs targets with sprites, and `write`
// then picks one kind of strike and repeats it between the attacker's approach and return. Nothing
// moves yet: positions are read as they are now, before any op is played.
class Pattern {
public:
    explicit Pattern(const AttackScene& scene) : scene_(scene), animation_(scene.attack.animation) {
        for (int target : scene.targets) {
            // The number of shots so far is the index of the next sprite, so the first target gets
            // the first attack sprite. The ring's radius is the target's width.
            shots_.push_back(
                {attack_sprite_slot(size_of(shots_)), target, spot_on(target), scene.actor(target).width});
        }
    }

    void write() const;

private:
    using Strike = void (Pattern::*)() const;
    Strike strike_of_animation() const;

    // One strike of each kind.
    void burst() const;
    void throw_at_targets() const;
    void closing_ring() const;
    void wave() const;
    void one_after_another() const;
    void sweep() const;
    void unseen() const;

    void place_bursts() const;
    void launch_burst(const Shot& shot) const;
    void circle_targets() const;
    void place_throw(const Shot& shot) const;

    // Two pixels lower than the target, to be drawn in front of it. A hero who aims at itself has stepped
    // forward by then.
    PixelOffset spot_on(int target) const {
        const BattleActor& actor = scene_.actor(target);
        const bool stepped = target == scene_.attacker && scene_.by_hero() &&
                             scene_.attack.attacker_animation != AttackerAnimation::StandingCast;
        // A target whose bottom is at 120 gets a sprite whose bottom is at 122. The 20 pixels to
        // the left allow for the hero's step.
        return {actor.x - (stepped ? 20 : 0), actor.bottom() - sprite_size + 2};
    }

    // Heroes shoot to the left and enemies to the right. Both offsets count from the attacker's
    // left edge, whatever its width.
    PixelOffset before_attacker() const {
        const BattleActor& actor = scene_.actor(scene_.attacker);
        return {actor.x + (scene_.by_hero() ? -sprite_size : sprite_size), actor.y};
    }

    // Just off the screen: behind the attacker, and behind its foes.
    int near_edge() const { return scene_.by_hero() ? page_width : -sprite_size; }
    int far_edge() const { return scene_.by_hero() ? -sprite_size : page_width; }

    void place(int sprite, PixelOffset position) const {
        anim_place(sprite, position, !scene_.by_hero() && !scene_.attack.never_mirrored);
    }

    void strike_motion() const {
        if (scene_.by_hero()) {
            hero_attacker_motion(scene_);
        } else {
            enemy_attacker_motion(scene_);
        }
    }

    void sound() const {
        if (scene_.attack.sound) anim_sound(*scene_.attack.sound);
    }

    void relax() const {
        anim_hide(weapon_slot);
        anim_set_frame(scene_.attacker, hero_pose::standing);
    }

    // There is one shot for each target, so this is the last target's index even when a pattern
    // shows more sprites than that.
    void inflict(int target) const { anim_inflict(target, size_of(shots_) - 1); }

    void strike(int target) const {
        inflict(target);
        target_recoil(scene_, target);
    }

    void strike_all() const {
        for (int target : scene_.targets) strike(target);
    }

    // Hides the first so many sprites, and lets the targets recover.
    void clear_up(int sprite_count) const {
        // The count has to cover every sprite that the strike showed, or the rest would stay on
        // the screen.
        for (int index = 0; index < sprite_count; ++index) anim_hide(attack_sprite_slot(index));
        for (int target : scene_.targets) target_recover(scene_, target);
    }

    const AttackScene& scene_;
    AttackAnimation animation_;
    std::vector<Shot> shots_;
};

// A ring starts straight above its target, by the radius; the others start on it, with Drop raised
// into the sky.
void Pattern::place_bursts() const {
    for (const Shot& shot : shots_) {
        place(shot.sprite,
              {shot.spot.x, shot.spot.y - (animation_ == AttackAnimation::Ring ? shot.radius : 0)});
        if (animation_ == AttackAnimation::Drop) anim_set_z(shot.sprite, sky_height);
    }
}

void Pattern::launch_burst(const Shot& shot) const {
    anim_show(shot.sprite);
    if (animation_ == AttackAnimation::Ring) {
        anim_move_to(shot.sprite, {shot.spot.x - shot.radius, shot.spot.y}, 3);
    } else if (animation_ == AttackAnimation::Drop) {
        // Negative steps go down: 20 pixels a tick for ten ticks. `burst` waits 5 ticks before the
        // hit, so it lands while the sprite is still falling.
        anim_move_z(shot.sprite, -10, 20);
    } else if (animation_ == AttackAnimation::Scatter) {
        // Drawn while the program is written, so the draws for every strike are made before the
        // first is seen. The bounds keep the whole sprite on the screen.
        const int x = random_below(page_width - sprite_size);
        const int y = random_below(page_height - sprite_size);
        anim_move_to(shot.sprite, {x, y}, 6);
    }
}

// The last three quarters of the way round: below, right and above.
void Pattern::circle_targets() const {
    // `launch_burst` has flown the first quarter, from above to the left. Round a spot at 100, 60
    // with a radius of 40 the rest goes through 100, 100 and 140, 60 to 100, 20, which is where a
    // ring is placed, so the next strike can start from there.
    for (const PixelOffset side : {PixelOffset{0, 1}, PixelOffset{1, 0}, PixelOffset{0, -1}}) {
        for (const Shot& shot : shots_) {
            anim_move_to(shot.sprite,
                         {shot.spot.x + side.x * shot.radius, shot.spot.y + side.y * shot.radius}, 3);
        }
        // Waiting once for each side, not for each sprite, keeps all the rings turning together.
        anim_wait_moves();
    }
}

// The sprites appear at their targets: to stay, drop, scatter or circle. They are placed only once, so a
// later strike goes on from where the one before left them.
void Pattern::burst() const {
    strike_motion();
    for (const Shot& shot : shots_) launch_burst(shot);
    sound();
    anim_wait(2);
    if (animation_ == AttackAnimation::Drop) anim_wait(3);
    relax();
    // The first quarter takes 3 ticks and may not be over after the wait of 2. The next move is
    // measured from wherever the sprite is by then, so the circle still meets its corners.
    if (animation_ == AttackAnimation::Ring) circle_targets();
    strike_all();
    if (animation_ != AttackAnimation::Ring) anim_wait(3);
    clear_up(size_of(shots_));
    anim_wait(2);
}

void Pattern::place_throw(const Shot& shot) const {
    if (animation_ == AttackAnimation::Meteor) {
        place(shot.sprite, {near_edge(), screen_middle_y});
        anim_set_z(shot.sprite, sky_height);
    } else {
        place(shot.sprite, animation_ == AttackAnimation::ReverseProjectile ? shot.spot : before_attacker());
    }
}

void Pattern::throw_at_targets() const {
    // Placed anew in every strike, unlike a burst, because each throw has to start from its
    // beginning.
    for (const Shot& shot : shots_) place_throw(shot);
    strike_motion();
    for (const Shot& shot : shots_) {
        anim_show(shot.sprite);
        anim_move_to(shot.sprite,
                     animation_ == AttackAnimation::ReverseProjectile ? before_attacker() : shot.spot, 6);
        // Six steps of 30 come to the 180 of the sky's height, so the meteor lands just as its six
        // ticks of flight across end.
        if (animation_ == AttackAnimation::Meteor) anim_move_z(shot.sprite, -6, 30);
    }
    sound();
    anim_wait(8);
    relax();
    strike_all();
    anim_wait(3);
    clear_up(size_of(shots_));
    anim_wait(3);
}

// Eight sprites close in on the one target.
void Pattern::closing_ring() const {
    // Clockwise from the top. From 50 pixels away the speed over 4 ticks is 12.5, rounded to a
    // whole number, so those sprites stop 2 pixels off the centre.
    static constexpr std::array<PixelOffset, 8> ring{
        {{0, -50}, {30, -30}, {50, 0}, {30, 30}, {0, 50}, {-30, 30}, {-50, 0}, {-30, -30}}};
    // There is a first shot, because this strike is chosen for exactly one target.
    const PixelOffset centre = shots_.front().spot;
    for (int index = 0; index < size_of(ring); ++index) {
        place(attack_sprite_slot(index), {centre.x + ring[index].x, centre.y + ring[index].y});
    }
    strike_motion();
    for (int index = 0; index < size_of(ring); ++index) {
        anim_show(attack_sprite_slot(index));
        anim_move_to(attack_sprite_slot(index), centre, 4);
    }
    sound();
    anim_wait(8);
    relax();
    strike_all();
    anim_wait(3);
    clear_up(size_of(ring));
    anim_wait(3);
}

// All twelve sprites cross the screen: in a file at a single target, or else as a wall.
void Pattern::wave() const {
    // An attack on all targets comes as a wall even if one target is left. The wall's rows are 15
    // pixels apart, from 0 down to 165.
    const bool in_file = shots_.size() == 1 && scene_.attack.target_setting != TargetSetting::All;
    for (int index = 0; index < attack_sprite_count; ++index) {
        place(attack_sprite_slot(index), {near_edge(), in_file ? shots_.front().spot.y : 15 * index});
    }
    strike_motion();
    sound();
    for (int sprite : attack_sprite_slots) {
        anim_show(sprite);
        // Each sprite covers 24 times 16, or 384 pixels, to the left for a hero. The tick between
        // launches strings them out.
        anim_move_by(sprite, scene_.by_hero() ? -24 : 24, 0, 16, 0);
        anim_wait(1);
    }
    // By the hit the first sprite has finished its 24 ticks, while the last has flown 16 of them;
    // the later wait for moves lets it leave the screen before it is hidden.
    anim_wait(15);
    relax();
    strike_all();
    anim_wait_moves();
    clear_up(attack_sprite_count);
    anim_wait(2);
}

// One sprite visits each target in turn.
void Pattern::one_after_another() const {
    constexpr int sprite = first_attack_sprite_slot;
    strike_motion();
    place(sprite, before_attacker());
    anim_show(sprite);
    sound();
    for (const Shot& shot : shots_) {
        anim_move_to(sprite, shot.spot, 5);
        anim_wait_moves();
        strike(shot.target);
        anim_wait(3);
        // Each target recovers before the sprite flies on, so no clearing up is needed at the end.
        target_recover(scene_, shot.target);
        // The loop goes by reference, so comparing addresses tells the first shot, after whose hit
        // the weapon is put away.
        if (&shot == &shots_.front()) anim_hide(weapon_slot);
    }
    anim_move_to(sprite, {far_edge(), screen_middle_y}, 5);
    anim_wait_moves();
    anim_hide(sprite);
}

// In from one edge, through the targets and out at the other.
void Pattern::sweep() const {
    for (const Shot& shot : shots_) place(shot.sprite, {near_edge(), shot.spot.y});
    strike_motion();
    for (const Shot& shot : shots_) {
        anim_show(shot.sprite);
        anim_move_to(shot.sprite, shot.spot, 8);
    }
    sound();
    // The attacker relaxes halfway through the 8 ticks of flight; the wait for moves then covers
    // the other half.
    anim_wait(4);
    relax();
    anim_wait_moves();
    for (const Shot& shot : shots_) {
        strike(shot.target);
        // The sprite is already at this height, so its vertical speed is 0, but those 7 steps
        // still count as moving. The wait below therefore outlasts the 5 ticks of flight across by
        // two.
        anim_move_to(shot.sprite, {far_edge(), shot.spot.y}, 5, 7);
    }
    anim_wait_moves();
    clear_up(size_of(shots_));
    anim_wait(3);
}

// The targets are hurt without a recoil, and no attack sprite is shown. The sound is left to
// `write`, which plays it once however many strikes there are.
void Pattern::unseen() const {
    strike_motion();
    for (int target : scene_.targets) inflict(target);
    anim_hide(weapon_slot);
}

Pattern::Strike Pattern::strike_of_animation() const {
    switch (animation_) {
    case AttackAnimation::OnTarget:
    case AttackAnimation::Drop:
    case AttackAnimation::Scatter: return &Pattern::burst;
    case AttackAnimation::Projectile:
    case AttackAnimation::ReverseProjectile:
    case AttackAnimation::Meteor: return &Pattern::throw_at_targets;
    // With one target the eight sprites share it; with more, each target has a single sprite
    // circling it.
    case AttackAnimation::Ring: return shots_.size() == 1 ? &Pattern::closing_ring : &Pattern::burst;
    case AttackAnimation::Wave: return &Pattern::wave;
    case AttackAnimation::Sequential: return &Pattern::one_after_another;
    case AttackAnimation::Sweep: return &Pattern::sweep;
    case AttackAnimation::Unseen: return &Pattern::unseen;
    }
    return nullptr;
}

void Pattern::write() const {
    const Strike one_strike = strike_of_animation();
    // A value outside the enum's names writes nothing. The player then finds no word above the
    // mark, reads it as End and finishes the attack.
    if (one_strike == nullptr) return;

    // Asking for the strike and not the animation leaves out a ring round a single target, which
    // places its own sprites.
    if (one_strike == &Pattern::burst) place_bursts();
    attacker_approach(scene_);
    if (animation_ == AttackAnimation::Unseen) sound();
    for (int count = 0; count < scene_.strikes; ++count) (this->*one_strike)();
    attacker_return(scene_);
    // Targets may have been left in a recoil frame. The two exceptions are the patterns that do
    // not go through `clear_up`.
    if (animation_ != AttackAnimation::Sequential && animation_ != AttackAnimation::Unseen) {
        for (int target : scene_.targets) anim_set_frame(target, hero_pose::standing);
    }
    anim_end();
}

}  // namespace

void write_attack_ops(const AttackScene& scene) {
    Pattern(scene).write();
}

}  // namespace mirabolt
