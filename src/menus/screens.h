// The built-in screens. Each blocks until the player leaves it. A slot argument is a valid party slot; a
// screen about one hero does not open for an empty one.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/graphics/pages.h"
#include "gamedata/shops.h"

namespace mirabolt {

// The party and what it carries.

// Gives the text box of the item that was used, if that is what closed it.
std::optional<int> item_menu();
void spells_menu(int slot);
void status_screen(int slot);
void equip_menu(int slot);

// Order moves the active heroes only; Team brings in the reserve.
enum class TeamMenuMode { Order, Team };
void team_order_menu(TeamMenuMode mode);

// Gives an active slot that holds a hero; nothing when the player cancels, or there is none.
enum class LoneHero { TakeAtOnce, AskAnyway };
std::optional<int> pick_hero_menu(std::string_view caption, LoneHero lone_hero = LoneHero::TakeAtOnce);

void rename_hero_prompt(int slot);

// Shops. Any shop number is safe.

// The caller reloads the walkabouts afterwards.
void shop_front_menu(int shop);

enum class BuyMode { Buy, Hire };
void shop_buy_menu(int shop, BuyMode mode, const ShopDef& definition);
void shop_sell_menu(int shop, const ShopDef& definition);

// What the screen fades to while the party sleeps.
constexpr Rgb inn_night_colour{.blue = 80};

// True when the party paid; the night's rest is up to the caller. `backdrop` is the caller's `HeldPage`.
bool inn_screen(int price, Page backdrop);

// Saving and loading.

enum class SlotMenuMode { Save, Load, LoadAtStartUp };

struct SlotChoice {
    // With no slot: a cancelled save, or the New Game button, or nothing to load.
    std::optional<int> slot;
    // A load menu was cancelled, or left by its Exit button.
    bool exit = false;

    bool operator==(const SlotChoice&) const = default;
};

// Only chooses: it neither writes nor loads.
SlotChoice save_load_menu(SlotMenuMode mode);

// The slot menu, and then the save. Gives the slot only when the game is now saved in it.
std::optional<int> save_through_slot_menu();

// The rest.

// Of the current map, with the leader marked.
void minimap_screen();

// Sets `quit_flag`.
void quit_prompt();

void debug_array_editor(std::span<int> array, std::string_view label);

}  // namespace mirabolt
