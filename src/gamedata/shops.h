// Shops (".sho") and the items and heroes that they deal in (".stf").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/game_types.h"

namespace mirabolt {

constexpr int shop_record_size = 40;
constexpr int longest_shop_name = 15;
constexpr int shop_stuff_count = 50;

enum class ShopService { Buy = 0, Sell = 1, Hire = 2, Inn = 3, Equip = 4, Save = 5, Map = 6, Team = 7 };

struct ShopDef {
    std::string name;
    int stuff_count = 1;  // how many entries are in use: 0..50
    Flags<ShopService> services;
    int inn_price = 0;
    int inn_script = 0;  // 0 or less for none
};

// A shop that the lump lacks offers nothing.
ShopDef load_shop_def(int shop);

enum class StuffKind { Item = 0, Hero = 1 };

enum class SellType { Normal = 0, MakesStockUnlimited = 1, AddsToStock = 2, Refused = 3 };

struct ShopStuff {
    std::string name;
    StuffKind kind = StuffKind::Item;
    int id = 0;              // the item or hero
    int starting_stock = 0;  // negative for no limit
    TagCondition appear_condition = 0;
    TagCondition sell_condition = 0;
    TagChange tag_when_bought = 0;
    TagChange tag_when_sold = 0;
    int price = 0;
    std::array<ItemCount, 4> trade_ins;

    // Of a hero; negative for the level of its definition.
    int hire_level = 0;

    // Of an item, when the party sells one here.
    SellType sell_type = SellType::Normal;
    int sell_price = 0;
    ItemCount given_in_return;
};

using ShopStuffTable = std::array<ShopStuff, shop_stuff_count>;

// What the lump lacks reads as 0.
ShopStuffTable load_shop_stuff(int shop);

// Those of the four that name an item.
std::vector<ItemCount> get_trade_ins(const ShopStuff& stuff);

}  // namespace mirabolt
