/*
 * Carries out what a text box does when the player moves on from it. Its effects run in a fixed
 * order, and then the next box, a script or nothing follows. The chosen line, the remembered song
 * and the NPC's earlier direction are all read from `textbox_state`, so they must last until the
 * conversation ends.
 */
#include "gameloop/text_box_effects.h"

#include "gamedata/widgets.h"
#include "gameloop/map_battles.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "script/instances.h"
#include "world/current_map.h"
#include "world/inventory.h"
#include "world/map_entry.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/songs.h"
#include "world/tags.h"
#include "world/text_box.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

template <class Effect>
bool applies(const Effect& effect) {
    return check_tag_condition(effect.condition, false);
}

void accept_choice(const TextBox& box) {
    menu_sound(Gen::AcceptSound);
    apply_signed_tag(box.choices[textbox_state.choice_cursor].tag);
}

void restore_map_music() {
    // A map set to silence does have a say; only values below that bring back the remembered song.
    const bool map_has_no_say = gmap[Gmap::Music] < map_music_silence;
    play_or_stop_song(map_has_no_say ? textbox_state.remembered_song : gmap.song());
}

void fight(const TextBox::Battle& battle) {
    // Counts as a scripted battle, so finished timers are not rearmed as they are after a random
    // one.
    fight_on_map(battle.formation);
    fade_in_pending = 1;
}

void hand_over(const TextBox::Item& item) {
    if (item.give) get_item(*item.give);
    if (item.take) delete_item(*item.take);
}

void visit_inn(int price) {
    const HeldPage held;
    // When this gives false, there is neither a night's fade nor any healing.
    if (!inn_screen(price, held)) return;
    fade_out_screen(inn_night_colour);
    fade_in_pending = 1;
    restore_party_hp_mp();
}

// With neither a shop nor an inn, the party rests for nothing.
void visit(const TextBox::Shop& place) {
    if (place.shop) {
        shop_front_menu(*place.shop);
        load_npc_sprites();
    } else if (place.inn_price) {
        visit_inn(*place.inn_price);
    } else {
        restore_party_hp_mp();
    }
}

// Each condition is tested in its turn, so it sees the tags that the effects before it changed.
void perform_after_effects(const TextBox& box) {
    if (box.backdrop) set_text_box_backdrop(std::nullopt);
    // Comes before the first condition is tested, so the player's answer can decide the other
    // effects of the same box.
    if (box.has_choice) accept_choice(box);
    if (box.restores_music) restore_map_music();
    if (applies(box.money)) add_gold(box.money.amount);
    // The battle enters the map again, so the effects below act after that entry.
    if (applies(box.battle)) fight(box.battle);
    if (applies(box.item)) hand_over(box.item);
    if (applies(box.shop)) visit(box.shop);
    if (applies(box.heroes)) textbox_hero_effects(box.heroes);
    if (applies(box.door)) send_party_through_door(box.door.door);
}

// True when another box has taken this one's place.
bool go_on(BoxOrScript next) {
    const std::optional<int> script = next.script();
    if (!script) return show_textbox(next.text_box());
    start_event_script(*script, "textbox");
    // A script does not keep the box open: false lets the caller end the conversation. The same
    // happens when `show_textbox` gives false.
    return false;
}

void let_npc_turn_back() {
    if (!textbox_state.npc || !textbox_state.npc_direction) return;
    NPCInstance& npc = npcl[*textbox_state.npc];
    if (npc.is_visible() && definition_of(npc).facing == NpcFacing::TurnsToHeroAndBack) {
        npc.direction = *textbox_state.npc_direction;
    }
}

void end_conversation() {
    refresh_hero_and_item_tags();
    reload_party_walkabouts();
    update_npc_visibility();
    // Follows the visibility update, because an NPC that is now hidden is not turned, and precedes
    // the closing, because it reads `textbox_state`.
    let_npc_turn_back();
    close_text_box();

    // The press that closed the box does nothing else.
    swallow_input();
}

}  // namespace

void advance_text_box() {
    const TextBox box = textbox_state.box;  // a copy, since an effect may show another
    perform_after_effects(box);
    // In a chain of boxes, only the last one gets to `end_conversation`.
    if (applies(box.after) && go_on(box.after.target)) return;
    end_conversation();
}

void textbox_hero_effects(const TextBox::Heroes& effects) {
    if (effects.add) {
        // With no empty slot the hero is not added, even if the same effects remove another one
        // just below.
        if (const auto slot = find_empty_slot()) add_party_hero(*effects.add, *slot);
    }
    if (effects.remove) remove_party_hero(*effects.remove);
    reload_party_walkabouts();
    if (effects.swap_in) swap_in_hero(*effects.swap_in);
    if (effects.swap_out) swap_out_hero(*effects.swap_out);
    if (effects.unlock) set_hero_locked(*effects.unlock, false);
    if (effects.lock) set_hero_locked(*effects.lock, true);
}

}  // namespace mirabolt
