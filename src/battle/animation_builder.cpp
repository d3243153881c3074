// Getting the pending attack ready to play.

#include <algorithm>

#include <fmt/core.h>

#include "battle/anim_ops.h"
#include "battle/animation.h"
#include "battle/choreography.h"
#include "battle/costs.h"
#include "battle/sprite_loading.h"
#include "battle/targeting.h"
#include "engine/base/random.h"
#include "world/inventory.h"

namespace mirabolt {
namespace {

// Long enough for any attack; `finish_attack` takes the caption down.
constexpr int caption_until_the_end = 16383;

// An item that is gone rules the attack out whatever its settings say; the other conditions are
// looked at again just for attacks that ask for it.
bool can_still_be_made(const Battle& battle, const AttackData& attack) {
    const int slot = battle.state.attacker;
    // An enemy's attack gets an empty source, so the item check does not apply to it.
    const AttackSource source = is_hero_slot(slot) ? battle.party[slot].source : AttackSource{};
    if (source.inventory_slot && !inventory[*source.inventory_slot].used) return false;
    return !attack.checked_again_at_start || attack_usable(battle, attack, slot, source.spell_level);
}

// Every attack sprite slot is loaded, however few the pattern uses. Placing a sprite sets x and y
// but not its height, so a height left by the last attack would lift this one's sprites.
void load_attack_sprites(Battle& battle, const AttackData& attack) {
    for (int slot : attack_sprite_slots) {
        load_actor_sprite(battle, slot, SpriteType::Attack, attack.picture, attack.palette,
                          fmt::format("Failed to load attack sprites (#{})", slot));
        battle.actors[slot].z = 0;
        battle.actors[slot].sequence_index = 0;
    }
}

void load_weapon_sprite(Battle& battle, const HeroStats& hero) {
    load_actor_sprite(battle, weapon_slot, SpriteType::Weapon, hero.weapon_picture, hero.weapon_palette,
                      fmt::format("Could not load weapon sprite: {}#{}", sprite_lump_path(SpriteType::Weapon),
                                  hero.weapon_picture));
}

// Targets may have gone since they were chosen. The permission to keep a dead one is cleared
// before the early return, so it lapses for both kinds of attack.
void drop_lost_targets(Battle& battle, const AttackData& attack) {
    Fighter& attacker = battle.fighters[battle.state.attacker];
    attacker.keeps_dead_target.reset();
    if (target_class_includes_dead(attack.target_class)) return;
    std::erase_if(attacker.targets, [&](int target) { return !battle.actors[target].visible; });
}

void mark_elements(BattleState& state, const AttackData& attack) {
    clear_attack_marks(state);
    state.attack_elements = attack.elements;
    state.attack_has_no_element = std::ranges::count(attack.elements, true) == 0;
}

// The draw is made even for an attack that takes no extra hits, so that the draws after it stay in step.
int roll_strikes(const AttackData& attack, const FighterStats& attacker) {
    // With 2 extra hits the bound is 3, so the draw gives 0 to 2 and an attack of one strike makes
    // 1 to 3. The saturating sums keep huge stats from overflowing before the cap is applied.
    const int extra = random_below(saturating_add(attacker.current[Stat::ExtraHits], 1));
    return std::min(attack.no_extra_hits ? attack.strikes : saturating_add(attack.strikes, extra),
                    most_strikes);
}

void write_program(Battle& battle, const AttackData& attack) {
    const int slot = battle.state.attacker;
    const Fighter& attacker = battle.fighters[slot];
    AttackScene scene{battle, attack, slot, attacker.targets, roll_strikes(attack, attacker.stats)};
    if (is_hero_slot(slot)) {
        load_weapon_sprite(battle, heroes[slot].stats);
        scene.weapon_offsets = weapon_offsets_of(heroes[slot]);
    }
    // Reversing turns over everything above the mark, so it has to wait until the whole program is
    // written.
    write_attack_ops(scene);
    reverse_anim_ops(battle.playback.stack_mark);
}

// A negative time means no caption and 0 means until the attack ends. The total passed on includes
// the delay: 30 ticks after a delay of 10 are passed as 40 and 10.
void show_attack_caption(Battle& battle, const AttackData& attack) {
    if (attack.caption_ticks < 0 || attack.caption.empty()) return;
    const int ticks = attack.caption_ticks == 0 ? caption_until_the_end : attack.caption_ticks;
    set_battle_caption(battle, attack.caption, attack.caption_delay + ticks, attack.caption_delay);
}

}  // namespace

void build_attack_animation(Battle& battle) {
    BattleState& state = battle.state;
    if (!state.pending_attack) return;
    const AttackData& attack = battle.records.attack(*state.pending_attack);
    if (!can_still_be_made(battle, attack)) {
        state.pending_attack.reset();
        return;
    }

    load_attack_sprites(battle, attack);
    // This must come before the program is written, since the patterns make one shot for each
    // target left and some take the first without checking.
    drop_lost_targets(battle, attack);
    mark_elements(state, attack);
    Fighter& attacker = battle.fighters[state.attacker];
    if (attacker.targets.empty()) {
        state.pending_attack.reset();
        return;
    }

    attacker.memory.attacked.reset();
    write_program(battle, attack);
    show_attack_caption(battle, attack);
    // The pending attack is cleared when its End op is played, while this copy stays.
    state.performed_attack = state.pending_attack;
    // Assigning the whole struct clears any wait left from the last attack; the stack mark is
    // carried over because the program just written lies above it.
    battle.playback = {.phase = AnimationPhase::Play,
                       .stack_mark = battle.playback.stack_mark,
                       .frame_sequence = attack.frame_sequence};
}

}  // namespace mirabolt
