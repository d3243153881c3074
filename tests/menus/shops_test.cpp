// The shop front and its services: buying, hiring, selling and the inn.
#include <vector>

#include "engine/graphics/sprites.h"
#include "gamedata/widgets.h"
#include "menus/screens.h"
#include "menus/shop_texts.h"
#include "script/instances.h"
#include "support/shown_text.h"
#include "support/world_test.h"
#include "world/inventory.h"
#include "world/play_state.h"
#include "world/saved_games.h"
#include "world/tags.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

using enum gb::Service;

constexpr Key use = Key::Enter;
constexpr Key cancel = Key::Esc;

// Each test fills game.shops, calls begin_with, and then plays a visit with keys or questions an
// OpenShop directly. The gem and the key are added before a test body runs, so their numbers come
// before those of the test's own items.
class Shops : public WorldTest {
protected:
    // The money is set last, so that it replaces whatever the new game began with. One hero stands
    // in slot 0, which leaves three active slots free for hiring.
    void begin_with(int money) {
        begin();
        add_party_hero(0, 0);
        reload_party_walkabouts();
        gold = money;
    }

    // The lambda takes the shop number by value because the playthrough lives on after this
    // function has returned.
    static Playthrough visit(int shop = 0) {
        return Playthrough([shop] { shop_front_menu(shop); });
    }

    // Reads the counters kept for shop 0. A counter of -1 means unlimited; otherwise it is one
    // more than the stock, so 1 is sold out and 4 means three left.
    static std::vector<int> counters(int count) {
        std::vector<int> stored;
        for (int entry = 0; entry < count; ++entry) stored.push_back(shop_stock[0][entry].stored);
        return stored;
    }

    // Letters are 8 pixels wide, so half the text is 4 pixels a letter: "Sir K" centred on 240
    // starts at 220.
    static bool shows_centred(std::string_view text, int centre, int y, Ui colour = Ui::Text) {
        return shows(text, centre - 4 * size_of(text), y, colour);
    }

    const int gem = game.items.add({.name = "Gem", .value = 15, .have_tag = 20});
    const int key = game.items.add({.name = "Key"});
};

// Entries 1, 2 and 3 are not for sale here: one is out of stock, one waits for tag 5, and one is a
// hero, whom Buy does not list. That puts the key right below the gem. With Buy as the only
// service the visit starts on the buying screen, without a front.
TEST_F(Shops, BuyingTakesMoneyTradeInsAndStock) {
    game.shops[0] = {
        .services = {Buy},
        .wares = {{.item = gem, .price = 10},
                  {.item = 0, .stock = 0},
                  {.item = 0, .listed_if = 5},
                  {.hero = 0},
                  {.item = key, .price = 5, .stock = 1, .tag_when_bought = 6, .trade_ins = {{gem, 2}}},
                  {.item = 0, .price = 999, .stock = 3}}};
    begin_with(39);
    const int sprites = sprite_sets_in_use();

    Playthrough play = visit();
    // One gem takes the money from 39 to 29. The key is then refused, as it costs two gems besides
    // its 5 money, so its counter stays at 2.
    play.press({use, Key::Down, use});
    EXPECT_EQ(counters(6), (std::vector{-1, 1, -1, -1, 2, 4}));
    EXPECT_EQ((std::vector{gold, count_item(gem), count_item(key)}), (std::vector{29, 1, 0}));
    EXPECT_TRUE(tags[20]);

    // A second gem leaves 19. The key takes 5 of that and both gems, and with the last gem gone
    // tag 20 goes off again.
    play.press({Key::Up, use, Key::Down, use});
    EXPECT_EQ((std::vector{gold, count_item(gem), count_item(key)}), (std::vector{14, 0, 1}));
    EXPECT_TRUE(tags[6]);
    EXPECT_FALSE(tags[20]);

    // Sold out, so the cursor has gone up to the gems.
    play.press(use, 2);
    // One more gem brings 14 down to 4, and the next press is refused because 4 does not pay for
    // 10.
    EXPECT_EQ((std::vector{gold, count_item(gem)}), (std::vector{4, 1}));
    play.press(cancel);
    EXPECT_TRUE(play.finished());
    EXPECT_EQ(sprite_sets_in_use(), sprites);

    // Opening the shop anew reads the kept counters, so the key is still sold out after the visit
    // has ended.
    const OpenShop again(0, load_shop_def(0));
    EXPECT_TRUE(again.stock(4).sold_out());
}

// Slots 0 and 2 are taken, so the hired heroes land in 1 and 3. The first costs 10 and comes at
// the entry's level 8, the second costs 1 and comes at the knight's own level 3. The third press
// finds no free slot and costs nothing, which leaves 89.
TEST_F(Shops, HiringFillsTheActiveParty) {
    const int knight = game.heroes.add({.name = "Knight", .level = 3, .have_tag = 7});
    game.shops[0] = {
        .services = {Hire},
        .wares = {{.hero = knight, .price = 10, .stock = 1, .hero_level = 8}, {.hero = knight, .price = 1}}};
    begin_with(100);
    add_party_hero(0, 2);

    Playthrough play = visit();
    play.press(use, 3);
    EXPECT_EQ((std::vector{heroes[1].stats.level, heroes[3].stats.level, gold}), (std::vector{8, 3, 89}));
    EXPECT_EQ(count_party_heroes(), 4);
    EXPECT_TRUE(tags[7]);
    play.press(cancel);
    EXPECT_TRUE(party_walkabouts[3].set);
}

TEST_F(Shops, NothingOnOfferClosesAtOnce) {
    game.shops[0] = {.services = {Hire}, .wares = {{.item = gem}}};
    game.shops[1] = {};
    begin_with(0);
    // Shop 0 hires but lists only an item, shop 1 has no services, shop 2 was not set up and -1 is
    // no shop number. The calls run without a playthrough, so each must return without waiting for
    // a key.
    for (const int shop : {0, 1, 2, -1}) shop_front_menu(shop);
    EXPECT_EQ(backend.pages_shown, 0);
    EXPECT_EQ(temp_pages_in_use(), 0);
}

// A negative price pays the buyer. Two gems at -500 would lift the gold from 600 below the limit
// to 400 above it, so it must stop at most_gold.
TEST_F(Shops, OddShopsStayWithinBounds) {
    game.shops[100] = {
        .services = {Buy}, .wares = {{.item = gem, .price = -500, .stock = 2}}, .words = {{16, 999}}};
    // With the other entries out of stock, the second gem empties the shop and the screen closes
    // without a cancel key.
    for (int entry = 1; entry < shop_stuff_count; ++entry) game.shops[100].wares[entry].stock = 0;
    begin_with(most_gold - 600);
    for (int round = 1; round <= 2; ++round) {
        Playthrough play = visit(100);
        play.press(use, 2);
        EXPECT_TRUE(play.finished());
        // The second visit sells two more, so shop 100 starts with its full stock again, unlike
        // shop 0, whose counters are kept.
        EXPECT_EQ(count_item(gem), 2 * round);
    }
    EXPECT_EQ(gold, most_gold);
}

TEST_F(Shops, SellingPaysAndRestocks) {
    const int pelt = game.items.add({.name = "Pelt"});
    game.shops[0] = {.services = {Sell},
                     .wares = {{.item = key,
                                .stock = 0,
                                .tag_when_sold = 8,
                                .selling = gb::Selling::MakesUnlimited,
                                .sell_price = 100,
                                .given_when_sold = {gem, 3}},
                               {.item = pelt,
                                .stock = 0,
                                .bought_back_if = 8,
                                .selling = gb::Selling::AddsToStock,
                                .sell_price = 1}}};
    begin_with(0);
    for (const int item : {gem, key, pelt}) get_item(item);

    Playthrough play = visit();
    // The gem has no entry in the shop and brings half its value of 15, rounded down to 7. The
    // pelt is refused while tag 8 is off.
    play.press({use, use, Key::Left, use});
    EXPECT_EQ((std::vector{gold, count_item(gem), count_item(pelt)}), (std::vector{7, 0, 1}));

    // The key pays 100, gives three gems and sets tag 8. That tag lets the pelt go for 1, and 7 +
    // 100 + 1 makes 108.
    play.press({Key::Left, use, Key::Right, use});
    EXPECT_EQ((std::vector{gold, count_item(gem), count_item(key), count_item(pelt)}),
              (std::vector{108, 3, 0, 0}));
    // The sold key made its entry unlimited, hence -1. The pelt raised a stock of 0 to 1, which is
    // stored as 2.
    EXPECT_EQ(counters(2), (std::vector{-1, 2}));
    EXPECT_TRUE(tags[20]);

    // Only gems are left to sell. One would pay 7, but just 1 fits below the limit.
    gold = most_gold - 1;
    play.press({Key::Right, Key::Up, use});
    EXPECT_EQ(gold, most_gold);
}

// An entry overrides the half value an item brings by itself. Junk is listed without a sale price
// and so is worth nothing in spite of its value of 99. The hero entry has the same number as the
// bone, and its unmet tag 3 refuses the bone too.
TEST_F(Shops, TermsOfSale) {
    const int relic = game.items.add({.value = 99, .consumption = gb::Consumption::KeptForEver});
    const int junk = game.items.add({.value = 99});
    const int stone = game.items.add({.value = 99});
    const int bone = game.items.add({.value = 99});
    const int shell = game.items.add({.value = 99});
    game.shops[0] = {.wares = {{.item = junk},
                               {.item = stone, .selling = gb::Selling::Refused},
                               {.hero = bone, .bought_back_if = 3},
                               {.item = shell, .given_when_sold = {gem, 2}},
                               {.item = key, .sell_price = 4, .given_when_sold = {gem}}}};
    begin_with(0);
    const OpenShop shop(0, load_shop_def(0));
    const std::vector<std::pair<int, std::string>> cases{
        {gem, "Worth 7 Money"},           {relic, "CANNOT SELL"}, {junk, "Worth Nothing"},
        {stone, "CANNOT SELL"},           {bone, "CANNOT SELL"},  {shell, "Trade for 2 Gem"},
        {key, "Worth 4 Money and a Gem"},
    };
    for (const auto& [item, text] : cases) {
        EXPECT_EQ(sale_terms_text(shop.terms_for(item, loaditemdata(item))), text) << item;
    }
}

// An empty trade-in slot is skipped, and "a" stands before a single item only when something else
// precedes it. Descriptions may also break after a hyphen. The last word has 21 letters and no
// place to break, so 18 are kept and the rest is dropped.
TEST_F(Shops, PricesAndDescriptionsAreBrokenIntoLines) {
    begin();
    const std::vector<std::pair<TwoLines, TwoLines>> cases{
        {price_lines({}), {}},
        {price_lines({.trade_ins = {{{}, {key, 1}}}}), {"Trade for Key"}},
        {price_lines({.kind = StuffKind::Hero, .trade_ins = {{{gem, 2}}}}), {"Joins for 2 Gem"}},
        {price_lines({.price = 50, .trade_ins = {{{key, 1}, {gem, 3}}}}), {"50 Money and a Key and 3 Gem"}},
        {price_lines({.price = 50, .trade_ins = {{{key, 1}, {gem, 3}, {0, 1}}}}),
         {"50 Money and a Key and 3 Gem and a", "Sword"}},
        {description_lines("Seventeen letters"), {"Seventeen letters"}},
        {description_lines("Eighteen characters"), {"Eighteen", "characters"}},
        {description_lines("A sharp two-handed blade"), {"A sharp two-", "handed blade"}},
        {description_lines("Incomprehensibilities"), {"Incomprehensibilit"}},
    };
    for (const auto& [lines, expected] : cases)
        EXPECT_EQ(lines, expected) << lines.first << "|" << lines.second;
}

TEST_F(Shops, TheInnRestoresThoseWhoPay) {
    game.shops[0] = {.services = {Sell, Inn}, .inn_price = 30};
    begin_with(29);
    // A reference, so the later checks read the hero's present hit points and not a copy.
    int& hp = heroes[0].stats.current[Stat::Hp] = 1;

    Playthrough play = visit();
    // Down and use open the inn, and the second use is refused because 29 is less than 30. The
    // next keys leave through Cancel, come back in with enough money and leave with Esc, so
    // nothing has been paid yet.
    play.press({Key::Down, use, use});
    gold = 31;
    play.press({Key::Left, use, use, cancel});
    EXPECT_EQ((std::vector{gold, hp}), (std::vector{31, 1}));

    // Two arrows at once still move the cursor, to Cancel.
    play.press(use);
    play.press_with(Key::Up, Key::Down);
    play.press(use);
    EXPECT_EQ(gold, 31);

    const int palettes = backend.palettes_pushed;
    // Paying takes 30 of the 31 and heals the hero to 100. The night fades the palette out and
    // back, so no fade-in may be left pending.
    play.press({use, use});
    EXPECT_EQ((std::vector{gold, hp}), (std::vector{1, 100}));
    EXPECT_GT(backend.palettes_pushed, palettes);
    EXPECT_TRUE(screen_faded_in);
    EXPECT_EQ(fade_in_pending, 0);
    play.press({Key::Down, Key::Down, use});
    EXPECT_TRUE(play.finished());
}

TEST_F(Shops, AnInnClosesTheFrontWhenAloneOrScripted) {
    game.shops[0] = {.services = {Inn}};
    game.shops[1] = {.services = {Inn, Map}, .inn_script = game.add_script({})};
    begin_with(0);
    for (const int shop : {0, 1}) {
        fade_in_pending = 0;
        Playthrough play = visit(shop);
        // Shop 0 opens straight on the inn and needs one press; shop 1 shows a front first and
        // needs two. Only the inn without a script leaves a fade-in pending.
        play.press(use, 1 + shop);
        EXPECT_TRUE(play.finished());
        EXPECT_EQ(fade_in_pending, 1 - shop);
        EXPECT_EQ(any_script_running(), shop == 1);
    }
}

TEST_F(Shops, TheFrontOpensTheOtherScreens) {
    const int cap = game.items.add({.name = "Cap", .equip = gb::Equip::Slot2});
    game.shops[0] = {.services = {Equip, Save}};
    begin_with(0);
    // With no last slot known the save menu starts on Cancel, so one Down below reaches slot 0.
    last_save_slot.reset();
    get_item(cap);

    Playthrough play = visit();
    play.press({use, Key::Down, use, use, cancel});
    EXPECT_EQ(heroes[0].eqstuff[1], cap);
    play.press({Key::Down, use, Key::Down, use});
    EXPECT_TRUE(save_slot_used(0));
    play.press(cancel);
    EXPECT_TRUE(play.finished());
    EXPECT_EQ(temp_pages_in_use(), 0);
}

TEST_F(Shops, EachDealHasItsSound) {
    gb::General& general = game.general;
    // The sounds are numbered from 0 in the order of this list, and the expected file names below
    // rely on it.
    for (int* sound :
         {&general.accept_sound, &general.cancel_sound, &general.cursor_sound, &general.buy_sound,
          &general.cannot_buy_sound, &general.sell_sound, &general.cannot_sell_sound}) {
        *sound = game.sounds.add({});
    }
    game.shops[0] = {.services = {Buy, Sell}, .wares = {{.item = gem, .price = 1, .bought_back_if = 4}}};
    begin_with(1);

    Playthrough play = visit();
    play.press({use, use, use, cancel, Key::Down, use, use});
    set_tag(4, true);
    play.press({use, cancel, cancel});
    std::vector<std::string> expected;
    // The first 0 comes from the front opening; after that there is one sound a key. The single
    // coin buys one gem (3) but not a second (4). The sale is refused (6) until tag 4 is set, then
    // goes through (5).
    for (const int sound : {0, 0, 3, 4, 1, 2, 0, 6, 5, 1, 1})
        expected.push_back("sfx" + std::to_string(sound) + ".wav");
    EXPECT_EQ(backend.sounds, expected);
}

TEST_F(Shops, TheBuyingPanelDescribesTheEntry) {
    const int sword = game.items.add(
        {.name = "Sword", .description = "A sharp two-handed blade", .equip = gb::Equip::Weapon});
    const int knight = game.heroes.add({.name = "Knight", .level = 3});
    game.shops[0] = {
        .services = {Buy, Hire},
        .wares = {{.name = "Blade", .item = sword, .price = 50, .stock = 3, .trade_ins = {{gem, 1}}},
                  {.name = "Sir K", .hero = knight, .price = 10}}};
    begin_with(100);
    // The active party is full, which is what makes the hire panel say there is no room.
    for (const int slot : {1, 2, 3}) add_party_hero(0, slot);

    Playthrough play = visit();
    play.press(use);
    EXPECT_TRUE(shows_centred("Blade", 240, 30, Ui::Entry));
    EXPECT_TRUE(shows_centred("A sharp two-", 240, 40, Ui::Disabled));
    EXPECT_TRUE(shows_centred("handed blade", 240, 50, Ui::Disabled));
    EXPECT_TRUE(shows_centred("Equip: Weapon", 240, 60, Ui::Entry));
    // The space at the end counts when the text is centred: 11 letters start at 196, not at 200.
    EXPECT_TRUE(shows_centred("3 in stock ", 240, 70, Ui::Entry));
    EXPECT_TRUE(shows_centred("50 Money and a Gem", 160, 182));
    EXPECT_TRUE(shows_centred("100 Money", 240, 14));
    EXPECT_TRUE(shows("Blade", 10, 15, Ui::Entry) || shows("Blade", 10, 15, Ui::Disabled));

    play.press({cancel, Key::Down, use});
    EXPECT_TRUE(shows_centred("Sir K", 240, 30, Ui::Entry));
    EXPECT_TRUE(shows_centred("No Room in Party", 240, 40, Ui::Disabled));
    EXPECT_TRUE(shows_centred("109 HP", 240, 50, Ui::Entry));  // the knight's level 3
    EXPECT_TRUE(shows_centred("10 Money", 160, 182));
    play.press({cancel, cancel});
    EXPECT_TRUE(play.finished());
}

TEST_F(Shops, TheFrontTheSaleAndTheInnSayWhatTheyOffer) {
    game.shops[0] = {.name = "Ye Shop",
                     .services = {Hire, Sell, Inn},
                     .inn_price = 7,
                     .wares = {{.item = gem, .sell_price = 3, .given_when_sold = {key, 2}}}};
    begin_with(100);
    get_item(gem);

    Playthrough play = visit();
    EXPECT_TRUE(shows_centred("Ye Shop", 160, 85));
    // The front keeps its own order of services, not the order in which they were given, and adds
    // Exit at the end. Hire is listed although the shop has no hero.
    const std::vector<std::string> options{"Sell", "Hire", "Inn", "Exit"};
    for (int row = 0; row < size_of(options); ++row) {
        EXPECT_TRUE(shows_centred(options[row], 160, 109 + 10 * row, row == 0 ? Ui::Selected : Ui::Entry) ||
                    shows_centred(options[row], 160, 109 + 10 * row, Ui::SelectedBlink))
            << options[row];
    }

    play.press(use);
    EXPECT_TRUE(shows_centred("Worth 3 Money and 2 Key", 160, 175));
    // Nine letters of 8 pixels set against the right edge at 310 start at 238.
    EXPECT_TRUE(shows("100 Money", 310 - 8 * 9, 1, Ui::Money));

    play.press({cancel, Key::Down, Key::Down, use});
    EXPECT_TRUE(shows_centred("THE INN COSTS 7 Money", 160, 70));
    EXPECT_TRUE(shows_centred("You have 100 Money", 160, 80));
    const std::string& name = heroes[0].name;
    EXPECT_TRUE(shows(name, 128 - 8 * size_of(name), 5));
    EXPECT_TRUE(shows("100/100", 136, 5));
    play.press({cancel, cancel});
    EXPECT_TRUE(play.finished());
}

}  // namespace
}  // namespace mirabolt
