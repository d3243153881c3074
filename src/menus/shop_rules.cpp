/*
 * Applies the rules of a shop to the party's gold, items, heroes and tags. OpenShop keeps a copy
 * of the shop's entries and a reference to their counters, and one index serves both. A purchase
 * runs from entries_on_offer through can_buy to buy, a sale from terms_for to sell. Both deals
 * change the stock and the tags as well as what the party owns.
 */
#include "menus/shop_rules.h"

#include <algorithm>

#include "menus/item_rules.h"
#include "world/inventory.h"
#include "world/party.h"
#include "world/tags.h"

namespace mirabolt {
namespace {

// Copied out, because the table is gone when this returns. The count must not exceed the table's
// size.
std::vector<ShopStuff> stuff_in_use(int shop, const ShopDef& definition) {
    const ShopStuffTable table = load_shop_stuff(shop);
    return {table.begin(), table.begin() + definition.stuff_count};
}

// The kind matters because an item and a hero may share a number.
bool is_entry_for(const ShopStuff& stuff, int item) {
    return stuff.kind == StuffKind::Item && stuff.id == item;
}

void restock(StockCounter& counter, SellType type) {
    if (type == SellType::MakesStockUnlimited) counter.stored = StockCounter::unlimited;
    // An unlimited counter holds a marker in `stored`, which adding 1 would spoil.
    if (type == SellType::AddsToStock && counter.is_limited()) {
        counter.stored = saturating_add(counter.stored, 1);
    }
}

}  // namespace

void init_shop_stock(ShopStock& stock, std::span<const ShopStuff> stuff) {
    for (int entry = 0; entry < size_of(stuff); ++entry) {
        // Counters that are already set keep what earlier deals left in them.
        if (!stock[entry].is_set()) stock[entry] = StockCounter::starting_with(stuff[entry].starting_stock);
    }
}

bool party_has_room() {
    return find_empty_slot(active_slots).has_value();
}

bool can_buy(const ShopStuff& stuff) {
    const auto is_at_hand = [](const ItemCount& items) { return count_item(*items.item) >= items.count; };
    return gold >= stuff.price && std::ranges::all_of(get_trade_ins(stuff), is_at_hand) &&
           (stuff.kind != StuffKind::Hero || party_has_room());
}

// Binds stock_ to the shop's lasting counters, or to the object's own for a number outside
// shop_stock. In that second case a copy would refer to the first object's counters, hence the
// deleted copying.
OpenShop::OpenShop(int shop, const ShopDef& definition)
    : stuff_(stuff_in_use(shop, definition)),
      stock_(is_index_of(shop_stock, shop) ? shop_stock[shop] : passing_stock_) {
    init_shop_stock(stock_, stuff_);
}

std::vector<int> OpenShop::entries_on_offer(StuffKind kind) const {
    std::vector<int> entries;
    for (int entry = 0; entry < size_of(stuff_); ++entry) {
        const bool appears = check_tag_condition(stuff_[entry].appear_condition, true);
        if (appears && stuff_[entry].kind == kind && !stock_[entry].sold_out()) entries.push_back(entry);
    }
    return entries;
}

void OpenShop::buy(int entry) {
    const ShopStuff& stuff = stuff_[entry];
    if (stock_[entry].is_limited() && !stock_[entry].sold_out()) --stock_[entry].stored;
    apply_signed_tag(stuff.tag_when_bought);
    try_pay(stuff.price);
    // Taken before the goods are handed over, so that the room they leave can be used.
    for (const ItemCount& trade_in : get_trade_ins(stuff)) delete_item(*trade_in.item, trade_in.count);

    if (stuff.kind == StuffKind::Item) {
        get_item(stuff.id);
    } else if (const auto slot = find_empty_slot(active_slots)) {
        add_party_hero(stuff.id, *slot, stuff.hire_level);
    }
    // Comes last, when gold, items and party have reached their new state.
    refresh_hero_and_item_tags();
}

// An item without an entry sells for half its value, rounded down: 15 gives 7. Where several
// entries match, the last sets the price, one refusal is enough to refuse, and the items in return
// add up. A count in return below 1 is taken as 1.
SaleTerms OpenShop::terms_for(int item, const ItemDef& definition) const {
    SaleTerms terms{.accepted = may_be_discarded(definition), .price = floor_div(definition.value, 2)};
    for (const ShopStuff& stuff : stuff_) {
        // Even the entry of a hero who has the same number sets this condition; games rely on that.
        if (stuff.id == item && !check_tag_condition(stuff.sell_condition, true)) terms.accepted = false;
        if (!is_entry_for(stuff, item)) continue;

        terms.price = stuff.sell_price;
        if (stuff.sell_type == SellType::Refused) terms.accepted = false;
        const ItemCount& given = stuff.given_in_return;
        if (given.item) terms.items_in_return.push_back({given.item, max_int(given.count, 1)});
    }
    return terms;
}

void OpenShop::sell(int slot, const SaleTerms& terms) {
    add_gold(terms.price);
    for (int entry = 0; entry < size_of(stuff_); ++entry) {
        if (!is_entry_for(stuff_[entry], inventory[slot].item)) continue;
        apply_signed_tag(stuff_[entry].tag_when_sold);
        restock(stock_[entry], stuff_[entry].sell_type);
    }
    for (const ItemCount& given : terms.items_in_return) get_item(*given.item, given.count);
    // The slot is used up after the loop, which reads its item at every entry.
    use_inventory_slot(slot);
    refresh_item_tags();
}

}  // namespace mirabolt
