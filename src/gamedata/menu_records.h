// The game's own menus and their items: "menus.bin" and "menuitem.bin".
#pragma once

#include <array>
#include <optional>
#include <string>

#include "gamedata/game_types.h"

namespace mirabolt {

class File;

constexpr int main_menu_record = 0;
constexpr int blank_menu_record = -1;
constexpr int menu_item_slot_count = 21;
constexpr int longest_menu_name = 20;
constexpr int longest_menu_caption = 38;

// The subtype is, in this order: `unselectable_caption` or not, a `SpecialScreen`, a menu, a text box
// and a script.
enum class MenuItemType { Caption = 0, SpecialScreen = 1, Menu = 2, TextBox = 3, Script = 4 };

constexpr int unselectable_caption = 1;

enum class SpecialScreen {
    Items = 0,
    Spells = 1,
    Status = 2,
    Equip = 3,
    Order = 4,
    Team = 5,
    TeamOrOrder = 6,
    MapIfAllowed = 7,
    SaveIfAllowed = 8,
    Load = 9,
    Quit = 10,
    Volume = 11,
    Map = 12,
    Save = 13,
};

// Scripts can put any int into the numbers of an item and of a menu.
struct MenuItemDefinition {
    int handle = 0;  // while its menu is open
    bool exists = false;
    bool disabled = false;
    std::optional<int> owner;  // the menu; a record without one is free
    std::string caption;       // empty for the one that suits its type
    int sort_order = 0;
    MenuItemType type = MenuItemType::Caption;
    int subtype = 0;
    std::array<TagCondition, 2> conditions{};
    TagChange set_tag = 0;
    int toggle_tag = 0;
    bool hide_if_disabled = false;
    bool close_when_selected = false;
    std::array<int, 3> extra{};  // for its script
    StoredBytes stored;

    bool is_hidden() const { return disabled && hide_if_disabled; }
    bool is_shown() const { return exists && !is_hidden(); }
    bool is_unselectable_caption() const {
        return type == MenuItemType::Caption && subtype == unselectable_caption;
    }
    bool opens(SpecialScreen screen) const {
        return type == MenuItemType::SpecialScreen && subtype == to_int(screen);
    }
};

using MenuItemSlots = std::array<MenuItemDefinition, menu_item_slot_count>;

// Start is left or top.
enum class MenuAlign { Start = -1, Centre = 0, End = 1 };

struct MenuRectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct MenuDefinition {
    int record = blank_menu_record;
    int handle = 0;  // while it is open
    std::string name;
    int box_style = 0;
    int text_colour = 0;  // 0 for the usual one
    int max_rows = 0;     // 0 for no limit
    bool edit_mode = false;
    MenuItemSlots items;  // the shown ones first

    bool translucent = false;
    bool no_scroll_bar = false;
    bool allows_gameplay = false;
    bool suspends_player = false;
    bool no_box = false;
    bool cannot_be_cancelled = false;
    bool ignores_input = false;
    bool prevents_main_menu = false;
    bool advances_text_box = false;  // when it closes

    MenuRectangle box;   // worked out by the layout
    PixelOffset offset;  // from the middle of the screen
    MenuAlign anchor_x = MenuAlign::Centre;
    MenuAlign anchor_y = MenuAlign::Centre;
    MenuAlign text_align = MenuAlign::Centre;
    int min_chars = 0;
    int max_chars = 0;  // 0 for no limit
    int border = 0;
    StoredBytes stored;
};

// Where the player is in an open menu, or in any other list.
struct MenuCursor {
    bool active = false;
    int cursor = 0;
    int top = 0;
    int first = 0;
    int last = 0;
    int page_size = 0;     // the rows shown, less one
    bool changed = false;  // the items did, so the cursor must be fitted again
    bool blink = false;
};

struct MenuFiles {
    std::string menus;
    std::string items;
};

MenuFiles menu_files();

// Clearing an item leaves its handle and its disabled flag.
void clear_menu_def(MenuDefinition& menu);
void clear_menu_items(MenuItemSlots& items);
void clear_menu_item(MenuItemDefinition& item);

// A number that names no menu gives a blank one.
MenuDefinition load_menu_def(int record, bool skip_items = false);
MenuItemSlots load_menu_items(int record);
std::string menu_name(int record);

// Each file is replaced all or nothing. Items that need new records raise `Gen::LastMenuItem`.
bool save_menu_def(const MenuDefinition& menu, int record);
bool save_menu_items(const MenuItemSlots& items, int record);

MenuItemDefinition read_menu_item_record(File& file, int record);
bool write_menu_item_record(File& file, const MenuItemDefinition& item, int record);

// Brings the shown items to the front, by their sort order.
void sort_menu_items(MenuItemSlots& items);

// Turns a blank menu into the main menu of games that have none.
void fill_default_menu(MenuDefinition& menu);

int menu_flags_to_bits(const MenuDefinition& menu);
void menu_bits_to_flags(MenuDefinition& menu, int bits);
int item_flags_to_bits(const MenuItemDefinition& item);
void item_bits_to_flags(MenuItemDefinition& item, int bits);

// The numbers as scripts address them. An offset that names none is logged, reads 0 and writes nothing.
int read_menu_int(const MenuDefinition& menu, int offset);
void write_menu_int(MenuDefinition& menu, int offset, int value);
int read_menu_item_int(const MenuItemDefinition& item, int offset);
void write_menu_item_int(MenuItemDefinition& item, int offset, int value);

}  // namespace mirabolt
