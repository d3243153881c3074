/*
 * Builds the usual main menu and encodes menus and their items. Items are not stored inside their
 * menu's record: they go into one lump shared by all menus, each naming its menu and its place
 * there.
 */
#include "gamebuilder/menu.h"

#include "gamebuilder/record.h"

namespace gamebuilder {
namespace {

Bytes encode_item(const MenuItem& item, int menu, int sort_order) {
    Record record(64);
    // One more than the menu's number, so that 0 marks a record belonging to no menu.
    record.word(0, menu + 1);
    record.packed_text(1, item.caption, 38);
    record.words(21, {sort_order, number(item.action), item.target});
    record.words(24, {item.enabled_if, item.and_if, item.set_tag, item.toggle_tag});
    // Bit 0 hides the item when disabled and bit 1 closes the menu; both together give 3.
    record.word(28, (item.hidden_if_disabled ? 1 : 0) | (item.closes_menu ? 2 : 0));
    record.words(29, {item.extras[0], item.extras[1], item.extras[2]});
    return record.finish(item.words);
}

}  // namespace

// Only the two screens that depend on permission vanish when disabled.
MenuItem screen_item(Screen screen) {
    return {.action = MenuAction::Screen,
            .target = number(screen),
            .hidden_if_disabled = screen == Screen::MapIfAllowed || screen == Screen::SaveIfAllowed};
}

Menu usual_main_menu() {
    using enum Screen;
    Menu menu{.bits = {MenuBit::Translucent}, .min_chars = 14};
    for (const Screen screen :
         {Items, Spells, Status, Equip, TeamOrOrder, MapIfAllowed, SaveIfAllowed, Quit, Volume}) {
        menu.items.push_back(screen_item(screen));
    }
    return menu;
}

Bytes encode(const Menu& menu) {
    Record record(48);
    record.packed_text(0, menu.name, 20);
    record.words(11, {menu.style, menu.text_colour, menu.max_rows});
    record.bits(14, menu.bits.mask());
    record.words(15, {menu.offset.x, menu.offset.y, number(menu.anchor_x), number(menu.anchor_y)});
    record.words(19, {number(menu.text_align), menu.min_chars, menu.max_chars, menu.border});
    return record.finish(menu.words);
}

Bytes encode_items(const Table<Menu>& menus) {
    Bytes bytes;
    for (int menu = 0; menu < menus.size(); ++menu) {
        // The order restarts at 0 for each menu, so two menus of two items give 0, 1, 0, 1.
        int sort_order = 0;
        for (const MenuItem& item : menus[menu].items) append(bytes, encode_item(item, menu, sort_order++));
    }
    // With no items the lump still gets one record, whose menu word shows that it is free.
    return bytes.empty() ? encode_item({}, none, 0) : bytes;
}

}  // namespace gamebuilder
