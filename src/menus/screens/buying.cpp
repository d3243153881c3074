// The buying screen, which also hires heroes: a list of what is on offer, and a panel about one entry.
#include <algorithm>

#include "engine/base/debug_log.h"
#include "gamedata/boxes.h"
#include "gamedata/global_texts.h"
#include "gamedata/sprite_types.h"
#include "gamedata/widgets.h"
#include "menus/screen_loop.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "menus/shop_texts.h"
#include "world/controls.h"
#include "world/inventory.h"
#include "world/levels.h"
#include "world/songs.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

// Lists what a shop has on offer and describes the row under the cursor, then buys an item or
// hires a hero when the player asks. Moving the cursor rebuilds the details, and a purchase
// rebuilds the list and through it the cursor and details, so drawing finds them ready. The screen
// runs only while something is on offer, which lets the code below index the offers with the
// current row. The party's walkabouts are reloaded on the way out.
constexpr int shown_rows = 15;

// A hero marches on the spot, then strikes.
int parade_frame() {
    // Each entry covers two screen frames, so the cycle takes 32. Screen frame 22 gives index 11
    // and picture 2, and frame 26 gives index 13 and picture 3.
    constexpr std::array frames{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 2, 3, 3, 0};
    return frames[screen_frame() / 2 % frames.size()];
}

// The last two arguments are for the log.
Sprite load_hero_sprite(int picture, int palette, std::string_view whose, int number) {
    Sprite sprite = load_sprite(SpriteType::Hero, picture, palette);
    // A failed load is only logged. The sprite is returned as it is, so a caller may get one
    // without a set or palette.
    if (!sprite.set) debug("Couldn't load hero sprite: {}#{}", sprite_lump_path(SpriteType::Hero), picture);
    if (!sprite.palette) debug("Failed to load palette for {} (#{})", whose, number);
    return sprite;
}

// What the screen says about the entry under the cursor.
struct Details {
    TwoLines price;
    TwoLines description;
    std::string summary;  // where it is worn, or the hero's HP
    std::optional<ItemDef> equipment;
    std::optional<Sprite> hero;
};

// Leaves the price blank, because it belongs to the shop's entry and not to the item; move_to
// fills it in.
Details item_details(int number) {
    const ItemDef item = loaditemdata(number);
    Details details{.description = description_lines(item.description)};
    // Something that cannot be worn keeps `equipment` empty, and that is also what keeps the party
    // from being drawn.
    if (item.equipment_slot) {
        details.summary = global_text(texts::equips_as) + " " +
                          global_text(texts::equipment_slot_names[*item.equipment_slot]);
        details.equipment = item;
    }
    return details;
}

Details hero_details(int number) {
    const HeroDef hero = load_hero_def(number);
    // The HP include what the default weapon adds: 40 at the joining level and a bonus of 5 show
    // as 45. The sum saturates instead of overflowing.
    const int hp = saturating_add(hero_stat_at_level(hero, Stat::Hp, joining_level(hero)),
                                  loaditemdata(hero.default_weapon).bonuses[Stat::Hp]);
    return {
        .description = {party_has_room() ? "" : global_text(texts::no_room_in_party)},
        .summary = std::to_string(hp) + " " + global_text(texts::hp),
        .hero =
            load_hero_sprite(hero.battle_picture, hero.battle_palette, "hireable hero", hero.battle_palette),
    };
}

class BuyScreen {
public:
    BuyScreen(int shop, BuyMode mode, const ShopDef& definition)
        : shop_(shop, definition), hiring_(mode == BuyMode::Hire) {
        for (int slot = 0; slot < active_slot_count; ++slot) {
            // An empty slot keeps a default sprite, which draw_wearers still passes on for
            // drawing.
            if (!heroes[slot].occupied()) continue;
            const HeroStats& stats = heroes[slot].stats;
            party_sprites_[slot] = load_hero_sprite(stats.battle_picture, stats.battle_palette, "hero", slot);
        }
        list_offers(0);
    }

    bool has_offers() const { return !offers_.empty(); }

    // The cursor moves before Use is looked at, so pressing both in one tick buys the entry just
    // reached. Menu comes before Use and wins over it.
    ScreenStep handle_input() {
        notice_.tick();
        if (const int step = step_up_or_down()) move_to(row_ + step);
        if (control_pressed(Control::Menu)) return ScreenStep::Leave;
        if (control_pressed(Control::Use)) buy(offers_[row_]);
        // A purchase can take away the last offer. Leaving at once keeps `offers_[row_]` from
        // being read on an empty list.
        return has_offers() ? ScreenStep::Stay : ScreenStep::Leave;
    }

    void draw() const {
        centerbox(80, 94, 150, 168, 1, drawing_page);
        centerbox(240, 94, 150, 168, 1, drawing_page);
        print_boxed(money_text(gold), 240, 19, {.style = 4});
        draw_details();
        if (details_.hero) {
            centerbox(240, 130, 36, 44, 4, drawing_page);
            draw_sprite(*details_.hero, parade_frame(), 224, 110, drawing_page);
        }
        if (details_.equipment) draw_wearers(*details_.equipment);
        draw_list();
        draw_price();
        // Drawn last, so that nothing else on this screen covers it.
        notice_.draw();
    }

private:
    // The cursor goes to that entry; if it is not listed, to the nearest one above, or else the first.
    void list_offers(int entry) {
        offers_ = shop_.entries_on_offer(hiring_ ? StuffKind::Hero : StuffKind::Item);
        // The search needs the offers in ascending order. With 2, 5, 9 listed, entry 5 gives
        // position 2 and so row 1; once 5 is gone from the list it gives position 1 and so row 0,
        // entry 2. An entry below the first gives -1, which move_to turns into 0.
        const auto next_offer = std::ranges::upper_bound(offers_, entry);
        if (has_offers()) move_to(static_cast<int>(next_offer - offers_.begin()) - 1);
    }

    // Needs at least one offer. The row stops at either end instead of wrapping.
    void move_to(int row) {
        row_ = clamp_int(row, 0, size_of(offers_) - 1);
        // Fifteen rows reach from `top_row_` to `top_row_` + 14, hence the one less.
        top_row_ = top_showing(row_, top_row_, shown_rows - 1);
        const ShopStuff& stuff = shop_.stuff(offers_[row_]);
        details_ = hiring_ ? hero_details(stuff.id) : item_details(stuff.id);
        // Has to follow the line above, which replaces the whole struct along with its price.
        details_.price = price_lines(stuff);
    }

    void buy(int entry) {
        // The name is still read through this reference after the purchase, so shop_.buy must
        // leave the shop's stuff where it is.
        const ShopStuff& stuff = shop_.stuff(entry);
        if (!can_buy(stuff)) {
            menu_sound(Gen::CannotBuySound);
            notice_.show(global_text(hiring_ ? texts::cannot_hire : texts::cannot_afford) + " " + stuff.name,
                         ShopNotice::Tone::Refused);
            return;
        }
        menu_sound(hiring_ ? Gen::HireSound : Gen::BuySound);
        shop_.buy(entry);
        notice_.show(hiring_ ? stuff.name + " " + global_text(texts::joined)
                             : global_text(texts::purchased) + " " + stuff.name);
        // Relisting also renews the details, so after a hire the line about room in the party is
        // worked out again.
        list_offers(entry);
    }

    void draw_details() const {
        const int entry = offers_[row_];
        print_centred(shop_.stuff(entry).name, 240, 30, ui_colors[Ui::Entry]);
        int y = 30;
        // Only a line with text moves `y` down, so no gaps appear: with a one-line description at
        // 40, the summary stands at 50 instead of 60.
        const auto add_line = [&](const std::string& text, Ui colour) {
            if (text.empty()) return;
            y += 10;
            print_centred(text, 240, y, ui_colors[colour]);
        };
        add_line(details_.description.first, Ui::Disabled);
        add_line(details_.description.second, Ui::Disabled);
        add_line(details_.summary, Ui::Entry);
        if (const StockCounter stock = shop_.stock(entry); stock.is_limited()) {
            add_line(std::to_string(stock.left()) + " " + global_text(texts::in_stock) + " ", Ui::Entry);
        }
    }

    void draw_wearers(const ItemDef& item) const {
        for (int slot = 0; slot < active_slot_count; ++slot) {
            const std::optional<int> hero = heroes[slot].id;
            // An empty slot has no id and so never suits. Those who can wear the item parade in a
            // lit box, and the others hold frame 0.
            const bool suits = hero && item.can_be_equipped_by(*hero);
            edgeboxstyle(169 + 36 * slot, 128, 34, 44, suits ? 3 : 0, drawing_page, BoxFill::Opaque,
                         BoxBorder::None);
            draw_sprite(party_sprites_[slot], suits ? parade_frame() : 0, 170 + 36 * slot, 130, drawing_page);
        }
    }

    void draw_list() const {
        // Stops at the end of the list or after fifteen rows: of 20 offers with `top_row_` 5, rows
        // 5 to 19 are drawn.
        for (int row = top_row_; row < min_int(top_row_ + shown_rows, size_of(offers_)); ++row) {
            const ShopStuff& stuff = shop_.stuff(offers_[row]);
            // An entry that cannot be bought looks disabled, and under the cursor it blinks so
            // that the row can still be found.
            const int out_of_reach =
                row == row_ ? blinking(Ui::Entry, screen_blink()) : ui_colors[Ui::Disabled];
            print_from(stuff.name, 10, 15 + 10 * (row - top_row_),
                       can_buy(stuff) ? entry_colour(row == row_) : out_of_reach);
        }
    }

    void draw_price() const {
        const TwoLines& price = details_.price;
        if (price.first.empty()) return;
        // A second line makes the box 24 high instead of 14 and lifts the first line from 182 to
        // 177, which keeps the pair centred. The width follows the first line alone.
        const int extra_lines = price.second.empty() ? 0 : 1;
        centerbox(160, 187, width_of(price.first) + 8, 14 + 10 * extra_lines, 1, drawing_page);
        print_centred(price.first, 160, 182 - 5 * extra_lines);
        print_centred(price.second, 160, 187);
    }

    OpenShop shop_;
    bool hiring_;
    std::vector<int> offers_;  // the shop's entry in each row
    int row_ = 0;
    int top_row_ = 0;
    // Describes the entry at `row_`. Both change only in move_to, which keeps them in step.
    Details details_;
    std::array<Sprite, active_slot_count> party_sprites_;
    ShopNotice notice_;
};

}  // namespace

void shop_buy_menu(int shop, BuyMode mode, const ShopDef& definition) {
    BuyScreen screen(shop, mode, definition);
    if (screen.has_offers()) {
        run_screen([&] { return screen.handle_input(); }, [&] { screen.draw(); });
    } else {
        menu_sound(Gen::CancelSound);
    }
    // Done even if there was nothing to offer and the screen never opened.
    reload_party_walkabouts();
}

}  // namespace mirabolt
