// The game's own menus. Menu 0 is the main menu.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamebuilder/basics.h"

namespace gamebuilder {

// clang-format off
enum class MenuAction { Caption, Screen, Menu, TextBox, Script };
enum class Screen {
    Items, Spells, Status, Equip, Order, Team, TeamOrOrder, MapIfAllowed, SaveIfAllowed, Load, Quit, Volume,
    Map, Save,
};
enum class MenuBit {
    Translucent, NoScrollBar, AllowsGameplay, SuspendsPlayer, NoBox, CannotClose, NoControl, PreventsMainMenu,
    AdvancesTextBox,
};
enum class Align { Start = -1, Centre, End };
// clang-format on

struct MenuItem {
    std::string caption;
    MenuAction action = MenuAction::Caption;
    int target = 0;  // the screen, menu, text box or script; 1 makes a caption unselectable
    int enabled_if = 0;
    int and_if = 0;
    int set_tag = 0;
    int toggle_tag = 0;
    bool hidden_if_disabled = false;
    bool closes_menu = false;
    std::array<int, 3> extras{};
    RawWords words;
};

MenuItem screen_item(Screen screen);

struct Menu {
    std::string name;
    std::vector<MenuItem> items;
    int style = 0;
    int text_colour = 0;
    int max_rows = 0;
    Flags<MenuBit> bits;
    Point offset;
    Align anchor_x = Align::Centre;
    Align anchor_y = Align::Centre;
    Align text_align = Align::Centre;
    int min_chars = 0;
    int max_chars = 0;
    int border = 0;
    RawWords words;
};

// Items, Spells, Status, Equip, Order, Map, Save, Quit and Volume.
Menu usual_main_menu();

Bytes encode(const Menu& menu);

// The items of all the menus; a free record when there are none.
Bytes encode_items(const Table<Menu>& menus);

}  // namespace gamebuilder
