// Text boxes and what they set going.
#pragma once

#include <string>
#include <vector>

#include "gamebuilder/basics.h"

namespace gamebuilder {

// `.money = 100` always happens, `.money = {100, 7}` while tag 7 is on.
struct Effect {
    Effect() = default;
    Effect(int what, int when = always) : value(what), condition(when) {}

    int value = 0;
    int condition = 0;  // never
};

struct Choice {
    std::string text;
    int tag = 0;
};

enum class BoxBit { NoBox = 1, Opaque, RestoresMusic, PortraitBox };
enum class Portrait { None, Picture, HeroByRank, HeroBySlot };

struct TextBox {
    std::string text;  // up to eight lines of 38 characters, parted by "\n"
    std::vector<Choice> choices;

    // Of the effects within each of these groups a box can have only one.
    Effect instead_box, instead_script;
    Effect next_box, next_script;
    Effect shop, inn_price, restore_party;
    Effect give_item, take_item;

    // Those within each of these share one condition.
    Effect set_tag, set_second_tag;
    Effect add_hero, remove_hero, swap_in_hero, swap_out_hero, unlock_hero, lock_hero;

    Effect battle;
    Effect money;
    Effect door;
    Effect menu;

    Flags<BoxBit> bits;
    int position = 0;
    int shrink = -1;  // the height follows the text
    int text_colour = 0;
    int style = 0;
    int backdrop = none;
    int song = none;
    Portrait portrait_kind = Portrait::None;
    int portrait = 0;
    int portrait_palette = default_palette;
    Point portrait_offset;
    RawWords words;
};

Bytes encode(const TextBox& box);

}  // namespace gamebuilder
