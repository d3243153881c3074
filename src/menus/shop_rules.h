// Trading with a shop: what it offers, what it pays, and what a purchase or a sale does.
#pragma once

#include <span>
#include <vector>

#include "gamedata/items.h"
#include "gamedata/shops.h"
#include "world/shop_stock.h"

namespace mirabolt {

// Gives the counters that are still unset the stock that their entries start with.
void init_shop_stock(ShopStock& stock, std::span<const ShopStuff> stuff);

bool party_has_room();

// Whether the party has the money and the trade-ins for it, and the room for a hero.
bool can_buy(const ShopStuff& stuff);

struct SaleTerms {
    bool accepted = true;
    int price = 0;
    std::vector<ItemCount> items_in_return;
};

// A shop's entries and their counters, for as long as a screen deals with it. Any shop number is safe.
class OpenShop {
public:
    OpenShop(int shop, const ShopDef& definition);
    OpenShop(const OpenShop&) = delete;
    OpenShop& operator=(const OpenShop&) = delete;

    const ShopStuff& stuff(int entry) const { return stuff_[entry]; }
    StockCounter stock(int entry) const { return stock_[entry]; }

    // The entries of that kind that are listed now, in order.
    std::vector<int> entries_on_offer(StuffKind kind) const;

    // `can_buy` has said yes. The caller reloads the walkabouts after a hero.
    void buy(int entry);

    SaleTerms terms_for(int item, const ItemDef& definition) const;

    // One item of a used inventory slot, on terms that were accepted.
    void sell(int slot, const SaleTerms& terms);

private:
    std::vector<ShopStuff> stuff_;
    ShopStock passing_stock_{};  // for a shop without lasting counters
    ShopStock& stock_;
};

}  // namespace mirabolt
