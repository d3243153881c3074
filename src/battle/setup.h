// Bringing the party and a formation into a battle, and the party out of it again.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

// Everything but the screen: the fighters, their sprites and meters, and the song. `battle` is a new one.
// It may be won or lost from the start.
void set_up_battle(Battle& battle, int formation);

void load_hero_elements(Battle& battle, int slot);

// Nothing else that a battle does to a hero's stats outlasts it.
void copy_back_hp_mp(const Battle& battle);

}  // namespace mirabolt
