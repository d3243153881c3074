/*
 * Loads a shop and its table of goods from two lumps. Each record layout is an overload of
 * `describe`, which `unpack_record` picks by the record type and runs against a loading
 * `RecordIo`. A shop's fifty goods lie in one record, which `load_shop_stuff` cuts into equal
 * slices.
 */
#include "gamedata/shops.h"

#include "gamedata/record_io.h"

namespace mirabolt {
namespace {

constexpr int longest_stuff_name = 16;
constexpr int shop_service_count = 8;

void describe(RecordIo& io, ShopDef& shop) {
    io.char_word_string(0, shop.name, longest_shop_name);
    // The word holds the index of the last entry, one less than the count: 49 loads as 50 entries
    // and -1 as none.
    int last_stuff = shop.stuff_count - 1;
    io.word(16, last_stuff, -1, shop_stuff_count - 1);
    shop.stuff_count = last_stuff + 1;
    io.bits(17, 0, shop_service_count, shop.services.bits);
    io.word(18, shop.inn_price);
    io.word(19, shop.inn_script);
}

// A stored item of 0 means none, and a stored count of 0 means one.
void describe(RecordIo& io, int item_word, int count_word, ItemCount& items) {
    io.plus_one(item_word, items.item);
    io.biased_word(count_word, items.count, -1);
}

void describe(RecordIo& io, ShopStuff& stuff) {
    io.char_word_string(0, stuff.name, longest_stuff_name);
    io.word(17, stuff.kind);
    io.word(18, stuff.id);
    io.word(19, stuff.starting_stock);
    io.word(20, stuff.appear_condition);
    io.word(21, stuff.sell_condition);
    io.word(22, stuff.tag_when_bought);
    io.word(23, stuff.tag_when_sold);
    io.word(24, stuff.price);
    // `kind` decides what word 26 means, so word 17 has to be loaded before this.
    if (stuff.kind == StuffKind::Hero) {
        io.word(26, stuff.hire_level);
    } else {
        io.word(26, stuff.sell_type);
    }
    io.word(27, stuff.sell_price);
    describe(io, 28, 29, stuff.given_in_return);
    describe(io, 25, 30, stuff.trade_ins[0]);
    describe(io, 31, 32, stuff.trade_ins[1]);
    describe(io, 33, 34, stuff.trade_ins[2]);
    describe(io, 35, 36, stuff.trade_ins[3]);
}

}  // namespace

ShopDef load_shop_def(int shop) {
    return unpack_record<ShopDef>(read_record(game_lump_path("sho"), shop, shop_record_size), describe);
}

ShopStuffTable load_shop_stuff(int shop) {
    const int entry_size = record_size(BinsizeId::ShopStuff);
    const Bytes record =
        read_record(sized_lump_path(BinsizeId::ShopStuff), shop, shop_stuff_count * entry_size);
    ShopStuffTable table;
    auto entry = record.begin();
    for (ShopStuff& stuff : table) {
        stuff = unpack_record<ShopStuff>(Bytes(entry, entry + entry_size), describe);
        entry += entry_size;
    }
    return table;
}

std::vector<ItemCount> get_trade_ins(const ShopStuff& stuff) {
    std::vector<ItemCount> trade_ins;
    for (const ItemCount& trade_in : stuff.trade_ins) {
        // Item number 0 is kept, as the test is for a value, not for a nonzero one.
        if (trade_in.item) trade_ins.push_back(trade_in);
    }
    return trade_ins;
}

}  // namespace mirabolt
