// Choosing the targets of the attack that a hero has picked.
#pragma once

#include "battle/battle_state.h"

namespace mirabolt {

// One tick of it, from the moment that targeting is requested.
void battle_target_menu(Battle& battle, int hero);

// An attack that has no valid target is taken back.
void open_target_menu(Battle& battle, int hero, const AttackData& attack);

// Ends the hero's turn and closes the menu.
void confirm_targets(Battle& battle, int hero);

// Back to the actions, as if no attack had been picked. Nothing when none has.
void withdraw_choice(Battle& battle);

// For a fighter who has just died. The cursor moves on, and past the last slot the choice is withdrawn.
void remove_from_target_menu(Battle& battle, int slot);

enum class CursorAxis { Horizontal, Vertical };

// The valid targets that lie that way from the cursor. `direction` is -1 or 1.
FighterSet targets_in_direction(const Battle& battle, int direction, CursorAxis axis);

// To the nearest of those. Sideways past the last, an attack that can spread does.
void move_target_cursor(Battle& battle, int direction, CursorAxis axis);

}  // namespace mirabolt
