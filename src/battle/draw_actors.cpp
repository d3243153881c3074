// Fighters, attack sprites and the numbers that rise from them.

#include <algorithm>
#include <utility>

#include "battle/drawing.h"
#include "menus/screen_parts.h"

namespace mirabolt {
namespace {

constexpr int damage_caption_rise = 2;

// The frame is dissolved by the ticks already spent: with a length of 20 and 15 left, it is 5
// steps in out of 20.
SpriteFrame dissolved(SpriteFrame frame, const BattleActor& actor) {
    const auto style = static_cast<DissolveStyle>(actor.dissolve_style.value_or(gen[Gen::DefaultDissolve]));
    const int ticks = actor.dissolve_length();
    return frame_dissolve(std::move(frame), ticks - actor.dying, ticks, style);
}

void draw_actor(const BattleActor& actor, bool is_enemy) {
    // A dying fighter is hidden at once by its death, yet must be drawn until its countdown ends.
    if (!actor.visible && actor.dying == 0) return;
    const SpriteFrame* frame = frame_of(actor.sprite.set, actor.pose);
    if (frame == nullptr) frame = frame_of(actor.sprite.set, 0);
    if (frame == nullptr) return;

    // Holds the altered copy that `frame` may point to, so it has to live until the drawing.
    SpriteFrame changed;
    if (actor.flipped || actor.runs_off) {
        changed = frame_flip_horizontal(*frame);
        frame = &changed;
    }
    // Heroes lie in their dead pose and runaways slide off, so neither dissolves.
    if (is_enemy && actor.dying > 0 && !actor.runs_off) {
        changed = dissolved(*frame, actor);
        frame = &changed;
    }
    draw_sprite(frame, actor.sprite.palette, actor.x, actor.y - actor.z, drawing_page);
}

void draw_damage_caption(DamageCaption& caption) {
    if (caption.ticks == 0) return;
    print_from(caption.text, caption.x - width_of(caption.text) / 2, caption.y, caption.colour);
    caption.y -= damage_caption_rise;
    if (--caption.ticks == 0) caption.colour = DamageCaption::usual_colour;
}

}  // namespace

void draw_battle_sprites(Battle& battle) {
    auto back_to_front = battle_slots;
    // Actors whose bottom edge is lower on the screen are drawn later and cover the others. The
    // slot breaks ties, so equal actors keep their order.
    std::ranges::sort(back_to_front, {},
                      [&](int slot) { return std::pair(battle.actors[slot].bottom(), slot); });
    for (int slot : back_to_front) draw_actor(battle.actors[slot], is_enemy_slot(slot));
    for (Fighter& fighter : battle.fighters) draw_damage_caption(fighter.damage_caption);
}

}  // namespace mirabolt
