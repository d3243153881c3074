// Shops and their wares.
#pragma once

#include <string>
#include <vector>

#include "gamebuilder/basics.h"
#include "gamebuilder/fighters.h"

namespace gamebuilder {

// Describes shops and what they sell, as plain data for the encode functions to turn into records.
// A Shop holds its wares, but encoding it writes only the position of the last one, so
// encode_wares must be called as well to store them.
enum class Service { Buy, Sell, Hire, Inn, Equip, Save, Map, Team };
// Stored by position, so the order must stay.
enum class Selling { Normal, MakesUnlimited, AddsToStock, Refused };

constexpr int unlimited = -1;

struct Ware {
    std::string name;
    int item = 0;
    // Once this is set, `item` and `selling` are not written.
    int hero = none;  // to hire, in place of the item
    int price = 0;
    int stock = unlimited;
    int listed_if = 0;
    int bought_back_if = 0;
    int tag_when_bought = 0;
    int tag_when_sold = 0;
    // At most four fit the record; more make encode throw.
    std::vector<ItemCount> trade_ins;
    // Written only for a ware with a hero.
    int hero_level = none;  // the hero's own
    Selling selling = Selling::Normal;
    int sell_price = 0;
    ItemCount given_when_sold;
    RawWords words;
};

struct Shop {
    std::string name;
    Flags<Service> services;
    int inn_price = 0;
    int inn_script = 0;
    Table<Ware> wares;
    RawWords words;
};

Bytes encode(const Ware& ware);
Bytes encode(const Shop& shop);
Bytes encode_wares(const Shop& shop);

}  // namespace gamebuilder
