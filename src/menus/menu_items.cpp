#include "menus/menu_items.h"

#include <algorithm>

#include "engine/base/debug_log.h"
#include "engine/base/text.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "world/embed_codes.h"

namespace mirabolt {
namespace {

std::string screen_name(SpecialScreen screen) {
    switch (screen) {
    case SpecialScreen::Items: return global_text(texts::items);
    case SpecialScreen::Spells: return global_text(texts::spells);
    case SpecialScreen::Status: return global_text(texts::status);
    case SpecialScreen::Equip: return global_text(texts::equip);
    case SpecialScreen::Order: return global_text(texts::order);
    case SpecialScreen::Team: return global_text(texts::team);
    // The recursion ends after one step, because `team_or_order_screen` gives Team or Order, which
    // both have a case of their own.
    case SpecialScreen::TeamOrOrder: return screen_name(team_or_order_screen());
    case SpecialScreen::MapIfAllowed:
    case SpecialScreen::Map: return global_text(texts::map);
    case SpecialScreen::SaveIfAllowed:
    case SpecialScreen::Save: return global_text(texts::save);
    case SpecialScreen::Load: return "Load";
    case SpecialScreen::Quit: return global_text(texts::quit);
    case SpecialScreen::Volume: return global_text(texts::volume);
    }
    // Item subtypes are cast to this enumeration unchecked, so a number without a case can arrive
    // here.
    return {};
}

const char* editing_hint(SpecialScreen screen) {
    switch (screen) {
    case SpecialScreen::TeamOrOrder: return " [general bitset]";
    case SpecialScreen::MapIfAllowed:
    case SpecialScreen::SaveIfAllowed: return " [if allowed by map]";
    default: return "";
    }
}

std::string stand_in_caption(const MenuItemDefinition& item, bool edit_mode) {
    switch (item.type) {
    case MenuItemType::SpecialScreen:
        return special_screen_caption(static_cast<SpecialScreen>(item.subtype), edit_mode);
    case MenuItemType::Menu: return "Menu " + std::to_string(item.subtype);
    case MenuItemType::TextBox: return "Text Box " + std::to_string(item.subtype);
    case MenuItemType::Script: return script_display_name(item.subtype, TriggerKind::Script);
    default: return {};
    }
}

}  // namespace

std::string menu_item_caption(const MenuItemDefinition& item, const MenuDefinition& menu) {
    std::string caption = item.caption.empty() ? stand_in_caption(item, menu.edit_mode) : item.caption;
    if (menu.edit_mode && trim_blanks(caption).empty()) caption = "[BLANK]";
    // Expanded before the cut, so that `max_chars` limits the text on the screen and not the codes
    // in the record.
    caption = expand_embed_codes(caption, longest_script_caption);

    if (menu.max_chars <= 0 || size_of(caption) <= menu.max_chars) return caption;
    // A menu aligned to the end keeps the tail of the text, any other the head. With `max_chars`
    // 5, "Inventory" has 9 characters: first is 4 and gives "ntory", or 0 and gives "Inven".
    const int first = menu.text_align == MenuAlign::End ? size_of(caption) - menu.max_chars : 0;
    return caption.substr(first, menu.max_chars);
}

SpecialScreen team_or_order_screen() {
    return has_option(GameOption::TeamMenuInsteadOfOrder) ? SpecialScreen::Team : SpecialScreen::Order;
}

std::string special_screen_caption(SpecialScreen screen, bool edit_mode) {
    return screen_name(screen) + (edit_mode ? editing_hint(screen) : "");
}

int count_shown_menu_items(const MenuDefinition& menu) {
    const auto shown = std::ranges::count_if(menu.items, &MenuItemDefinition::is_shown);
    return static_cast<int>(shown) + (menu.edit_mode ? 1 : 0);
}

std::optional<int> first_free_menu_item(const MenuDefinition& menu) {
    for (int slot = 0; slot < menu_item_slot_count; ++slot) {
        // Goes by `exists`, because an item that is merely hidden still owns its slot.
        if (!menu.items[slot].exists) return slot;
    }
    return std::nullopt;
}

std::optional<int> append_menu_item(MenuDefinition& menu, std::string_view caption, MenuItemType type,
                                    int subtype) {
    const std::optional<int> slot = first_free_menu_item(menu);
    if (!slot) {
        debug("No room to append \"{}\" to menu {}", caption, menu.name);
        return std::nullopt;
    }
    MenuItemDefinition& item = menu.items[*slot];
    item.exists = true;
    item.caption = caption;
    item.type = type;
    item.subtype = subtype;
    return slot;
}

void init_menu_state(MenuCursor& state, const MenuDefinition& menu) {
    state.last = count_shown_menu_items(menu) - 1;
    // One less than the rows, since it is the distance from the top row to the bottom one. Ten
    // items in 4 rows give last 9 and page_size 3, so top can be 6 at most, which shows items 6 to
    // 9.
    state.page_size = (menu.max_rows > 0 ? menu.max_rows : menu_item_slot_count) - 1;
    state.cursor = clamp_int(state.cursor, 0, state.last);  // -1 when nothing is shown
    // When all items fit on one page the difference is negative, and the view must then stay at 0.
    state.top = clamp_int(state.top, 0, max_int(state.last - state.page_size, 0));
}

}  // namespace mirabolt
