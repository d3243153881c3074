// The parts of the game, one to a file. Each fills in its own records and names the others' by names.h.
#pragma once

#include "gamebuilder/game.h"
#include "sample/names.h"

namespace sample {

using namespace gamebuilder;

void add_colours(Game& game);
void add_font(Game& game);
void add_walkabouts(Game& game);
void add_battle_heroes(Game& game);
void add_portraits(Game& game);
void add_monsters(Game& game);
void add_effects(Game& game);
void add_backdrops(Game& game);  // after the font, which letters them

void add_music(Game& game);
void add_sounds(Game& game);

void add_maps(Game& game);
void add_party(Game& game);
void add_battles(Game& game);
void add_story(Game& game);

}  // namespace sample
