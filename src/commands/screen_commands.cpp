// The commands that open a built-in screen, saving and loading among them. The script goes on, in the same
// step, when the player leaves the screen.

#include "commands/arguments.h"
#include "commands/families.h"
#include "gamedata/widgets.h"
#include "menus/screens.h"
#include "world/npcs.h"
#include "world/party.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/tags.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

// Buying and hiring set tags, which the map shows at once: a hired hero no longer stands about on it.
void use_shop(Call& call) {
    if (const auto shop = record_arg(call, 0, Gen::LastShop)) {
        shop_front_menu(*shop);
        refresh_hero_and_item_tags();
        update_npc_visibility();
        load_npc_sprites();
    }
}

void choose_save_slot(Call& call) {
    call.answer(
        to_plus_one(call.flag(0) ? save_through_slot_menu() : save_load_menu(SlotMenuMode::Save).slot));
}

void save_in_slot(Call& call) {
    if (const auto slot = save_slot_arg(call, 0)) store_saved_game(*slot);
}

void queue_load(Call& call, int slot) {
    pending_load_slot = slot;
    call.enter_wait_state();
}

void load_from_slot(Call& call) {
    const std::optional<int> slot = save_slot_arg(call, 0);
    if (slot && save_slot_used(*slot)) queue_load(call, *slot);
}

// Without its flag it only tells what the player chose.
void load_menu(Call& call) {
    const SlotChoice choice = save_load_menu(SlotMenuMode::Load);
    call.answer(choice.exit ? -1 : to_plus_one(choice.slot));
    if (!call.flag(0)) return;

    if (choice.exit) {
        quit_flag = QuitRequest::FromLoadMenu;
        fade_out_screen();
        call.enter_wait_state();
    } else if (choice.slot) {
        queue_load(call, *choice.slot);
    }
}

constexpr Command commands[] = {
    {37, "use shop", use_shop},
    {151, "show mini map", [](Call&) { minimap_screen(); }},
    {153, "items menu", [](Call&) { pending_textbox = item_menu(); }},

    {155, "save menu", [](Call& call) { call.answer(to_plus_one(save_through_slot_menu())); }},
    {170, "choose save slot", choose_save_slot},
    {166, "save in slot", save_in_slot},
    {167, "last save slot", [](Call& call) { call.answer(to_plus_one(last_save_slot)); }},
    {174, "load from slot", load_from_slot},
    {234, "load menu", load_menu},
};

template <void (*screen)(int slot)>
void show_for_active_hero(Call& call) {
    const std::optional<int> slot = call.arg_in(0, 0, last_active_slot);
    if (slot && heroes[*slot].occupied()) screen(*slot);
}

constexpr Command hero_screens[] = {
    {150, "show status screen", show_for_active_hero<status_screen>},
    {152, "show spells menu", show_for_active_hero<spells_menu>},
    {154, "show equip menu", show_for_active_hero<equip_menu>},
    {157, "show order menu", [](Call&) { team_order_menu(TeamMenuMode::Order); }},
    {158, "show team menu", [](Call&) { team_order_menu(TeamMenuMode::Team); }},
};

}  // namespace

const CommandTable screen_commands = commands;
const CommandTable hero_screen_commands = hero_screens;

}  // namespace mirabolt
