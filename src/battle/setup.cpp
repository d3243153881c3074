/*
 * Fills a new battle from the party and a formation, and later returns the heroes' HP and MP.
 * Clearing and resting come first, then the formation, because the enemies are loaded from it,
 * then heroes and enemies. Deaths and the battle's end are looked at last, when every fighter is
 * in place. The fight works on the fighters' own stats, so the party sees their changes in HP and
 * MP only through the copy back.
 */
#include "battle/setup.h"

#include <algorithm>

#include "battle/animation.h"
#include "battle/deaths.h"
#include "battle/drawing.h"
#include "battle/enemy_slots.h"
#include "battle/hero_menus.h"
#include "battle/sprite_loading.h"
#include "battle/victory.h"
#include "engine/backend/clock.h"
#include "engine/base/debug_log.h"
#include "engine/base/random.h"
#include "engine/base/stacks.h"
#include "world/equipment.h"
#include "world/songs.h"

namespace mirabolt {
namespace {

// Each starts somewhere below these, so that no two battles run alike.
constexpr int status_timer_start_limit = 2000;
constexpr int ready_meter_start_limit = 500;

constexpr double starting_hp_bar = 88;

void rest_statuses(Fighter& fighter) {
    for (Stat status : all_statuses) {
        fighter.stats.maximum[status] = status_register_rest;
        fighter.stats.restore(status);
    }
    // The start can lie anywhere from 0 to 1999, while the timers act at 1500. A fighter that
    // starts at 1500 or above is therefore hurt or healed on the first tick it has the status.
    fighter.poison_timer = random_below(status_timer_start_limit);
    fighter.regen_timer = random_below(status_timer_start_limit);
}

// A glyph that the game leaves below 1 gets its usual character. This is written into the general
// data itself, so it outlasts the battle's own state.
void complete_status_glyphs() {
    for (const StatusGlyph& glyph : status_glyphs) {
        if (gen[glyph.character] < 1) gen[glyph.character] = glyph.usual_character;
    }
}

void load_battle_formation(Battle& battle, int number) {
    if (!is_record_number(number, Gen::LastFormation)) debug("battle: formation {} out of range", number);
    battle.formation = load_formation(number);
    battle.backdrop = battle.formation.backdrop;
    if (const std::optional<int> song = battle.formation.song()) play_song(*song);
}

// The heroes stand in a slanting row: slot 0 at (240, 82), slot 3 at (264, 142). The actor is
// replaced as a whole, so the sprite must be loaded after that, or its picture and size would be
// lost.
void place_hero(Battle& battle, int slot) {
    const PartySlot& hero = heroes[slot];
    battle.actors[slot] = {.name = hero.name, .visible = true, .home = {240 + 8 * slot, 82 + 20 * slot}};
    battle.actors[slot].go_home();
    load_actor_sprite(battle, slot, SpriteType::Hero, hero.stats.battle_picture, hero.stats.battle_palette,
                      fmt::format("Couldn't load hero sprite: {}#{}", sprite_lump_path(SpriteType::Hero),
                                  hero.stats.battle_picture));
}

void load_hero(Battle& battle, int slot) {
    PartySlot& hero = heroes[slot];
    // An empty party slot leaves its `present` flag unset, and the copy back relies on that flag.
    if (!hero.id) return;
    // These two are cleared in the party itself, not in the battle's copy.
    hero.learnmask = {};
    hero.stats.levels_gained = 0;

    FighterStats& stats = battle.fighters[slot].stats;
    stats.take(hero.stats.current, hero.stats.maximum);
    load_hero_elements(battle, slot);

    BattleHero& member = battle.party[slot];
    member.present = true;
    member.definition = load_hero_def(*hero.id);
    member.hero_menu = build_hero_actions(slot, member.definition);
    // A full bar is 88 wide, so 50 HP of 200 give 22. Taking at least 1 for the maximum avoids a
    // division by zero.
    member.hp_bar_width = round_int(starting_hp_bar / std::max(stats.maximum[Stat::Hp], 1) * stats.hp());

    place_hero(battle, slot);
    // Loading the sprite sets the pose to 0, so the poses for weak and dead heroes have to come
    // after it. Dead comes last and wins over weak.
    show_weakness(battle, slot);
    if (stats.hp() == 0) battle.actors[slot].pose = hero_pose::dead;
}

}  // namespace

void set_up_battle(Battle& battle, int formation) {
    clear_battle_state(battle.state);
    init_victory_state(battle.victory);
    clear_spoils(battle.spoils);
    battle.playback.stack_mark = word_stack_depth();
    battle.last_status_second = clock_seconds();
    for (Fighter& fighter : battle.fighters) rest_statuses(fighter);
    complete_status_glyphs();

    load_battle_formation(battle, formation);
    for (int slot : hero_slots) load_hero(battle, slot);
    for (int slot : enemy_slots)
        load_enemy_into_slot(battle, formation_entry_of(slot), EnemyArrival::AtStart);
    for (Fighter& fighter : battle.fighters) fighter.ready_meter = random_below(ready_meter_start_limit);

    // A hero may arrive with no HP. All the fighters are gone through before the end is checked,
    // so that the result doesn't depend on slot order.
    for (int slot : fighter_slots) start_dying(battle, slot);
    check_battle_end(battle);
}

void load_hero_elements(Battle& battle, int slot) {
    battle.fighters[slot].elements = hero_equip_elements(slot);
}

void copy_back_hp_mp(const Battle& battle) {
    for (int slot : hero_slots) {
        // The fighter of an absent hero was never filled from the party, so its numbers must not
        // be written there.
        if (!battle.party[slot].present) continue;
        for (Stat stat : {Stat::Hp, Stat::Mp}) {
            heroes[slot].stats.current[stat] = battle.fighters[slot].stats.current[stat];
        }
    }
}

}  // namespace mirabolt
