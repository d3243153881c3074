// What closing a text box does to the game.
#pragma once

#include "gamedata/text_boxes.h"

namespace mirabolt {

// Performs the after-effects of the box that is showing, then shows the next box or closes this one.
void advance_text_box();

void textbox_hero_effects(const TextBox::Heroes& effects);

}  // namespace mirabolt
