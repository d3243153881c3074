// What the shops have left. It lasts for the whole game and is saved with it.
#pragma once

#include <array>

#include "gamedata/shops.h"

namespace mirabolt {

// One counter of a shop. It stays unset until the shop is first entered.
struct StockCounter {
    static constexpr int unset = 0;
    static constexpr int unlimited = -1;

    int stored = unset;  // otherwise the number left + 1

    // From the stock that a shop starts with; negative is unlimited.
    static constexpr StockCounter starting_with(int stock) { return {stock < 0 ? stock : stock + 1}; }

    constexpr bool is_set() const { return stored != unset; }
    constexpr bool is_limited() const { return stored > 0; }
    constexpr bool sold_out() const { return stored == 1; }
    // Of a limited stock.
    constexpr int left() const { return stored - 1; }

    bool operator==(const StockCounter&) const = default;
};

constexpr int stocked_shop_count = 100;

using ShopStock = std::array<StockCounter, shop_stuff_count>;

// Shops from `stocked_shop_count` on have no lasting counters.
inline std::array<ShopStock, stocked_shop_count> shop_stock;

}  // namespace mirabolt
