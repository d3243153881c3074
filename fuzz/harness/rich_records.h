// The records of the rich game. They run through the values of their fields, and make no sense as a game.
#pragma once

#include "gamebuilder/game.h"

namespace mirabolt::fuzz::rich {

constexpr int attacks = 26;
constexpr int heroes = 6;
constexpr int items = 16;
constexpr int enemies = 8;
constexpr int formations = 5;
constexpr int text_boxes = 15;
constexpr int vehicles = 3;  // the first NPCs of every map

// What maps, NPCs and menus run. It does next to nothing.
constexpr int event_script = 2;

void add_fighters(gamebuilder::Game& game);
void add_shops_boxes_and_menus(gamebuilder::Game& game);
void add_maps(gamebuilder::Game& game);

}  // namespace mirabolt::fuzz::rich
