// What the built-in screens share: placing texts on the drawing page, and showing and choosing heroes.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/ui_colors.h"
#include "gamedata/widgets.h"
#include "world/party.h"

namespace mirabolt {

// Two characters of the game's font.
constexpr std::string_view pointer_glyph = "\x18";
constexpr std::string_view picker_pointer_glyph = "\x19";

// Blinks.
int cursor_colour();

inline int entry_colour(bool at_cursor) {
    return at_cursor ? cursor_colour() : ui_colors[Ui::Entry];
}

// In the outlined font.
void print_from(std::string_view text, int left, int y, int colour = ui_colors[Ui::Text]);
void print_centred(std::string_view text, int centre, int y, int colour = ui_colors[Ui::Text]);
void print_ending_at(std::string_view text, int right, int y, int colour = ui_colors[Ui::Text]);

// In the plain font. A background of 0 is transparent.
void print_plain(std::string_view text, int x, int y, int colour, int background = 0);

// One line in a `centerbox` that is `padding` wider than the text.
struct LabelBox {
    int style = 1;
    int padding = 8;
    int height = 14;
};
void print_boxed(std::string_view text, int centre_x, int centre_y, LabelBox box,
                 int colour = ui_colors[Ui::Text]);

// With blanks added up to that length. A longer text stays whole.
std::string padded_to(std::string text, int length);

// "50 Money"
std::string money_text(int amount);

// "12/40" for HP and MP, "12" for another of the twelve stats; never with a sign.
std::string stat_text(const PartySlot& hero, Stat stat);

// Left and right go round the active heroes from any party slot, with the cursor sound. True when either was
// pressed.
bool change_hero_by_keys(int& slot);

enum class HeroPose { Standing, Walking };

// The walkabout of an active slot, facing down. An empty slot draws nothing.
void draw_hero_walkabout(int slot, int x, int y, HeroPose pose = HeroPose::Standing);

}  // namespace mirabolt
