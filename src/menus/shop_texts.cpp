/*
 * Puts prices, trade-ins and sale terms into words and breaks long texts in two. Purchases and
 * sales both build their lists through with_items, with different opening words. ShopNotice is
 * separate: show starts a countdown, tick runs it down, and draw prints while it lasts.
 */
#include "menus/shop_texts.h"

#include <utility>

#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "menus/screen_parts.h"

namespace mirabolt {
namespace {

constexpr std::size_t price_line_length = 38;
constexpr std::size_t shortest_broken_price_line = 19;
constexpr std::size_t description_line_length = 18;
constexpr int notice_frames = 10;

// "50 Money and a Key and 3 Gem", or "Trade for Key" when the text starts out empty.
std::string with_items(std::string text, const std::vector<ItemCount>& list, const GlobalText& opening) {
    // The opening is used when nothing precedes the first item, so a price of 0 leads to it. Later
    // items are joined with one of the two "and" texts, and a count of 1 is left out.
    for (const ItemCount& items : list) {
        const bool single = items.count == 1;
        text += text.empty() ? global_text(opening)
                             : " " + global_text(single ? texts::and_a : texts::and_several);
        if (!single) text += " " + std::to_string(items.count);
        text += " " + item_name(*items.item);
    }
    return text;
}

}  // namespace

TwoLines price_lines(const ShopStuff& stuff) {
    const std::string text =
        with_items(stuff.price > 0 ? money_text(stuff.price) : "", get_trade_ins(stuff),
                   stuff.kind == StuffKind::Hero ? texts::joins_for : texts::buy_trade_for);
    if (text.size() <= price_line_length) return {text};

    // Looks for the last blank at index 37 or before. One at 19 or later is dropped and the line
    // ends there; otherwise the first line takes 18 characters and the one at index 18 is lost.
    std::size_t blank = text.rfind(' ', price_line_length - 1);
    if (blank == std::string::npos || blank < shortest_broken_price_line) {
        blank = shortest_broken_price_line - 1;  // in mid-word, at the cost of a letter
    }
    return {text.substr(0, blank), text.substr(blank + 1)};
}

TwoLines description_lines(std::string_view description) {
    TwoLines lines{std::string(description)};
    if (description.size() < description_line_length) return lines;

    // The separator stays on the first line unless it is a blank. "Restores health to one hero"
    // breaks at index 15 into "Restores health" and "to one hero". With no separator in reach, the
    // text is cut to 18 characters and the rest is dropped.
    const std::size_t gap = description.find_last_of(" -,.", description_line_length - 1);
    if (gap != std::string_view::npos && gap > 0) {
        lines = {std::string(description.substr(0, gap + 1)), std::string(description.substr(gap + 1))};
    }
    if (lines.first.ends_with(' ')) lines.first.pop_back();
    lines.first = lines.first.substr(0, description_line_length);
    return lines;
}

std::string sale_terms_text(const SaleTerms& terms) {
    if (!terms.accepted) return global_text(texts::cannot_sell);
    const std::string worth =
        terms.price > 0 ? global_text(texts::worth) + " " + money_text(terms.price) : "";
    const std::string text = with_items(worth, terms.items_in_return, texts::sell_trade_for);
    return text.empty() ? global_text(texts::worth_nothing) : text;
}

void ShopNotice::show(std::string text, Tone tone) {
    text_ = std::move(text);
    tone_ = tone;
    // As tick comes before the input, a notice shown by this frame's input is drawn for the full
    // 10 frames.
    frames_left_ = notice_frames;
}

void ShopNotice::tick() {
    if (frames_left_ > 0) --frames_left_;
}

void ShopNotice::draw() const {
    if (frames_left_ == 0) return;
    print_boxed(text_, 160, 178, {.style = tone_ == Tone::Done ? 4 : 3}, cursor_colour());
}

}  // namespace mirabolt
