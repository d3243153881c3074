// Text boxes: the pages of dialogue in the ".say" lump, with their choices and after-effects.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "gamedata/game_types.h"

namespace mirabolt {

constexpr int text_box_line_count = 8;
constexpr int text_box_line_length = 38;
constexpr int automatic_shrink = -1;

enum class PortraitType { None = 0, Picture = 1, HeroByRank = 2, HeroByPartySlot = 3 };

struct TextBoxPortrait {
    PortraitType type = PortraitType::None;
    int number = 0;  // the picture, rank or party slot
    int palette = default_palette;
    PixelOffset offset;
    bool has_box = false;
};

struct TextBoxChoice {
    std::string text;
    TagChange tag = 0;
};

// Each effect happens only when its condition holds, and a condition of 0 never does. Where one word of
// the lump holds a pair of fields, at most one of the two is set.
struct TextBox {
    struct Jump {
        TagCondition condition = 0;
        BoxOrScript target;
    };
    struct SetTags {
        TagCondition condition = 0;
        std::array<TagChange, 2> tags{};
    };
    struct Battle {
        TagCondition condition = 0;
        int formation = 0;
    };
    // With neither a shop nor a price, the party rests for free.
    struct Shop {
        TagCondition condition = 0;
        std::optional<int> shop;
        std::optional<int> inn_price;
    };
    struct Heroes {
        TagCondition condition = 0;
        std::optional<int> add, remove;
        std::optional<int> swap_in, swap_out;
        std::optional<int> unlock, lock;
    };
    struct Money {
        TagCondition condition = 0;
        int amount = 0;
    };
    struct UseDoor {
        TagCondition condition = 0;
        int door = 0;  // 0..199, though a map has only 100
    };
    struct Item {
        TagCondition condition = 0;
        std::optional<int> give, take;
    };
    struct OpenMenu {
        TagCondition condition = 0;
        int menu = 0;
    };

    std::array<std::string, text_box_line_count> lines;

    Jump instead;
    SetTags set_tags;
    Battle battle;
    Shop shop;
    Heroes heroes;
    Jump after;
    Money money;
    UseDoor door;
    Item item;
    OpenMenu menu;

    bool has_choice = false;
    std::array<TextBoxChoice, 2> choices;

    bool no_box = false;
    bool opaque = false;
    int vertical_position = 0;      // in steps of 4 pixels
    int shrink = automatic_shrink;  // likewise
    int text_colour = 0;            // 0 for the usual one
    int box_style = 0;
    std::optional<int> backdrop;
    std::optional<int> song;
    bool restores_music = false;
    TextBoxPortrait portrait;

    StoredBytes stored;
};

// The effects are clamped to their ranges; the looks are not. A number that names no box is logged and
// gives box 0.
TextBox LoadTextBox(int number);
bool SaveTextBox(const TextBox& box, int number);
void ClearTextBox(TextBox& box);

// In pixels.
int text_box_height(const TextBox& box);

}  // namespace mirabolt
