// How the shops put prices and goods into words, and the notice that follows a deal.
#pragma once

#include <string>
#include <string_view>

#include "menus/shop_rules.h"

namespace mirabolt {

// The second is empty when the first holds it all.
struct TwoLines {
    std::string first;
    std::string second;

    bool operator==(const TwoLines&) const = default;
};

// The money and the trade-ins; empty for what is free.
TwoLines price_lines(const ShopStuff& stuff);

// To fit the buying screen's panel.
TwoLines description_lines(std::string_view description);

std::string sale_terms_text(const SaleTerms& terms);

class ShopNotice {
public:
    enum class Tone { Done, Refused };

    void show(std::string text, Tone tone = Tone::Done);

    // Once a frame, before the input.
    void tick();
    void draw() const;

private:
    std::string text_;
    Tone tone_ = Tone::Done;
    int frames_left_ = 0;
};

}  // namespace mirabolt
