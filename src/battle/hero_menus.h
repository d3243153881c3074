// Choosing a hero's attack: from the actions, a spell list or the items.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

HeroActions build_hero_actions(int slot, const HeroDef& definition);

void open_hero_menu(Battle& battle, int hero);

// Serves the controls for whichever menu is open.
void serve_hero_menu(Battle& battle);

void battle_action_menu(Battle& battle, int hero);
void battle_spell_menu(Battle& battle, int hero);
void battle_item_menu(Battle& battle, int hero);

// Closes the menu of a hero who cannot go on, taking back an attack that has no targets yet.
void abandon_hero_menu(Battle& battle);

void mark_usable_items(Battle& battle, int hero);

}  // namespace mirabolt
