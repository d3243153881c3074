// The picture of a battle, onto the drawing page. Captions and HP bars move on as they are drawn.
#pragma once

#include <array>
#include <string_view>

#include "battle/battle_state.h"

namespace mirabolt {

// The character that marks a status in a hero's row: the game's, or the usual one if it names none.
struct StatusGlyph {
    Stat status;
    Gen character;
    int usual_character;
};

inline constexpr std::array<StatusGlyph, 3> status_glyphs{{
    {Stat::Poison, Gen::PoisonCharacter, 161},
    {Stat::Stun, Gen::StunCharacter, 159},
    {Stat::Mute, Gen::MuteCharacter, 163},
}};

// The actors from back to front, and the damage captions over them.
void draw_battle_sprites(Battle& battle);

// The heroes' status rows, the caption and the menus. Nothing once the battle is won.
void draw_battle_hud(Battle& battle);

// The open menus with their pointers; part of the above.
void draw_battle_menus(const Battle& battle);

// The refusal to run, and a script's timer.
void draw_battle_notices(Battle& battle);

// A row of inner state for each fighter.
void draw_battle_debug(const Battle& battle);

// Writes over the bottom line of both pages.
void debug_status_line(std::string_view text);

}  // namespace mirabolt
