/*
 * Lays out shops and wares as fixed-size records of 16-bit words: 42 words for a ware and 20 for a
 * shop. Fields are placed by word index, and the caller's raw words are applied last, over the
 * fields. A shop's wares are encoded apart from the shop itself.
 */
#include "gamebuilder/shop.h"

#include <algorithm>
#include <array>

#include "gamebuilder/record.h"

namespace gamebuilder {

Bytes encode(const Ware& ware) {
    Record record(84);
    const bool for_hire = ware.hero != none;
    record.wide_text(0, ware.name, 16);
    // Goods and heroes share words 18 and 26; word 17 tells which of the two they hold.
    record.words(17, {for_hire, for_hire ? ware.hero : ware.item, ware.stock});
    record.words(20, {ware.listed_if, ware.bought_back_if, ware.tag_when_bought, ware.tag_when_sold});
    record.word(24, ware.price);
    record.word(26, for_hire ? ware.hero_level : number(ware.selling));
    // Item 4, count 3 is stored as 5 and 2.
    record.words(27, {ware.sell_price, ware.given_when_sold.item + 1, ware.given_when_sold.count - 1});

    // The first pair is split over words 25 and 30, the others are adjacent. A fifth trade-in
    // throws in `at`.
    constexpr std::array item_words = {25, 31, 33, 35};
    constexpr std::array count_words = {30, 32, 34, 36};
    for (std::size_t i = 0; i < ware.trade_ins.size(); ++i) {
        record.word(item_words.at(i), ware.trade_ins[i].item + 1);
        record.word(count_words.at(i), ware.trade_ins[i].count - 1);
    }
    return record.finish(ware.words);
}

Bytes encode(const Shop& shop) {
    Record record(40);
    record.wide_text(0, shop.name, 15);
    record.word(16, std::max(shop.wares.last(), 0));
    record.bits(17, shop.services.mask());
    record.words(18, {shop.inn_price, shop.inn_script});
    return record.finish(shop.words);
}

Bytes encode_wares(const Shop& shop) {
    // Checked here because encode_all fills up to 50 but does not cut off.
    require_at_most(shop.wares.size(), 50, "wares");
    return encode_all(shop.wares, 50);
}

}  // namespace gamebuilder
