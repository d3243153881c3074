// The text box on the screen. A box is state, not a loop: showing fills the state, each frame drawn reveals
// a line, and the game loop's `advance_text_box` closes it.
#pragma once

#include <optional>

#include "engine/base/hook.h"
#include "engine/graphics/sprites.h"
#include "gamedata/text_boxes.h"

namespace mirabolt {

struct TextBoxState {
    std::optional<int> id;
    TextBox box;  // with its embed codes expanded
    bool showing = false;
    bool fully_shown = false;
    int choice_cursor = 0;
    std::optional<int> remembered_song;  // what was playing when a box started its own
    int revealed_lines = 0;              // the last line that is drawn

    std::optional<int> npc;                  // the instance being talked to, which stands still meanwhile
    std::optional<Direction> npc_direction;  // the way it faced before it turned to the hero
    Sprite portrait;
};

inline TextBoxState textbox_state;

// For the start of a game.
void reset_text_box();

// Opens one of the game's menus.
inline Hook<void(int menu)> open_menu_hook;

// Shows the box, or the one it names instead. False when a script was started instead. Any number is safe.
bool show_textbox(int number);

// Takes the box off the screen, without its after-effects.
void close_text_box();

// The picture shown in place of the map while a box is up.
void set_text_box_backdrop(std::optional<int> backdrop);

Sprite load_textbox_portrait(const TextBoxPortrait& portrait);

// Serves the up and down controls, once the box is fully shown.
void move_choice_cursor();

// Onto the drawing page. Also reveals one more line.
void draw_textbox();

}  // namespace mirabolt
