// Random keys through every menu and screen. The sanitizers watch on the way.
#include <random>

#include "engine/graphics/sprites.h"
#include "gamedata/boxes.h"
#include "gamedata/maps.h"
#include "menus/menu_input.h"
#include "menus/menu_stack.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "support/play_test.h"
#include "world/game_reset.h"
#include "world/inventory.h"
#include "world/map_entry.h"
#include "world/party.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

// The value of each kind plus one seeds the random keys, so reordering the kinds changes which
// keys they get.
enum class Party { Full, Lone, Fallen, Nobody };

// equip_party deals out kinds 0 to 4. Kind 5 is left for the shop's hire entry, which makes the
// naming prompt reachable from there.
constexpr int hero_kinds = 6;

// Sets up heroes, items, a shop and menus that lead to one another, then drives them with seeded
// random keys. A test calls equip_party, starts a playthrough, presses keys and drops the
// playthrough before it calls expect_all_returned, since a screen that is still open may hold
// pages and sprites.
class RandomKeysTest : public PlayTest, public testing::WithParamInterface<Party> {
protected:
    // The order matters: add_heroes hands out the spells_ gathered by the first call, add_shop
    // lists the items that exist by then, and add_menus needs the number in shop_.
    RandomKeysTest() {
        add_spells_and_items();
        add_heroes();
        add_shop();
        add_menus();
        game.general.money = 500;
        game.general.inventory_size = 71;
    }

    void equip_party() {
        clear_party();
        // Nobody fills no slot, Lone one, and the other kinds fourteen, so that the reserve has
        // heroes too. The modulo below repeats kinds 0 to 4: slot 13 gets kind 3.
        const int slots = GetParam() == Party::Nobody ? 0 : GetParam() == Party::Lone ? 1 : 14;
        for (int slot = 0; slot < slots; ++slot) add_party_hero(slot % (hero_kinds - 1), slot);
        // The lone hero stands in slot 2, with empty slots before him, so a screen that takes slot
        // 0 for granted is found out. The tests below pass slot 2 for this party.
        if (GetParam() == Party::Lone) swap_party_slots(0, 2);
        if (GetParam() == Party::Fallen) {
            // Only the active heroes fall; those in the reserve keep their hit points.
            for (PartySlot& hero : active_party()) hero.stats.current[Stat::Hp] = 0;
        }
        if (GetParam() != Party::Lone) {
            // Counts run 1, 2, 3 and round again, so single items and stacks both occur. The lone
            // hero is given nothing here.
            for (int item = 0; item < game.items.size(); ++item) get_item(item, 1 + item % 3);
        }
        reload_party_walkabouts();
    }

    // The menu key is rare, so that the keys reach deep into a screen.
    void press_random_keys(int count) {
        // Repeats are weights: of the 24 entries Enter has five, Down four and Esc two.
        static constexpr std::array keys{Key::Enter,  Key::Enter,    Key::Enter, Key::Enter,    Key::Enter,
                                         Key::Space,  Key::Up,       Key::Up,    Key::Down,     Key::Down,
                                         Key::Down,   Key::Down,     Key::Left,  Key::Left,     Key::Right,
                                         Key::Right,  Key::Esc,      Key::Esc,   Key::Home,     Key::End,
                                         Key::PageUp, Key::PageDown, Key::A,     Key::Backspace};
        const auto any_key = [&] { return keys[random_() % keys.size()]; };
        for (int i = 0; i < count && !play->finished(); ++i) {
            const Key key = any_key();
            // About one press in eight is two keys together. The first key is drawn in a statement
            // of its own, because two draws inside one argument list would have no fixed order.
            if (random_() % 8 == 0) {
                play->press_with(any_key(), key);
            } else {
                play->press(key);
            }
        }
    }

    // Only the use key leaves the naming prompt.
    void leave_screens(const std::function<bool()>& left) {
        // The presses with i = 7, 15, 23 and so on are Enter and the rest Esc, at most 100 in all.
        // The check before each press stops the loop as soon as the screen is gone.
        for (int i = 0; i < 100 && !left(); ++i) play->press(i % 8 == 7 ? Key::Enter : Key::Esc);
        ASSERT_TRUE(left());
    }

    // The walkabouts and box borders outlive a single screen, so they are released here first; a
    // sprite set still counted after that was kept by something else. Call it when no playthrough
    // is running.
    static void expect_all_returned() {
        EXPECT_EQ(temp_pages_in_use(), 0);
        release_walkabouts();
        free_box_borders();
        EXPECT_EQ(sprite_sets_in_use(), 0);
        EXPECT_FALSE(logged("invalid slot"));
        EXPECT_FALSE(logged("fatal error"));
    }

    int shop_ = 0;

private:
    void add_spells_and_items() {
        using gb::TargetClass;
        for (const TargetClass targets : {TargetClass::Ally, TargetClass::Self, TargetClass::DeadAlly}) {
            for (const auto setting :
                 {gb::TargetSetting::One, gb::TargetSetting::All, gb::TargetSetting::OneOrAll}) {
                gb::Attack attack{
                    .name = "Spell", .target_class = targets, .target_setting = setting, .mp_cost = 2};
                // The size is read before the attack is added, so the stat moves on by 3 with each
                // one: 3 for size 1, and 18 % 16 = 2 for size 6. Nine attacks in a row thus get
                // nine different stats.
                attack.target_stat = static_cast<gb::Stat>(game.attacks.size() * 3 % 16);
                attack.bits = {gb::AttackBit::Cures, gb::AttackBit::UsableOutsideBattle};
                const int number = game.attacks.add(attack);
                game.items.add({.name = "Tonic",
                                .value = 9,
                                .field_attack = number,
                                .consumption = gb::Consumption::UsedUp});
                spells_.push_back({.attack = number});
            }
        }
        spells_.push_back({.attack = 0, .level = gb::none});
        game.items.add({.name = "Scroll", .teaches = 0, .consumption = gb::Consumption::UsedUp});
        game.items.add({.name = "Letter", .text_box = game.text_boxes.add({.text = "Dear hero."})});
        for (const gb::Equip slot : {gb::Equip::Weapon, gb::Equip::Slot2, gb::Equip::Slot5}) {
            game.items.add({.name = "Gear", .value = 30, .equip = slot, .bonuses = {.hp = 5, .attack = -3}});
        }
    }

    void add_heroes() {
        for (int number = 0; number < hero_kinds; ++number) {
            gb::Hero& hero = game.heroes[number];
            hero.level = 3 * number;
            hero.battle_picture =
                game.sprites(gb::SpriteType::Hero).add({.frames = {gb::Grid::solid(number + 1)}});
            // Heroes 0, 2 and 4 get a portrait, a changeable name and spells; the odd ones go
            // without, so the screens meet both sorts. List 1 stays unset between lists 0 and 2,
            // as a gap to step over.
            if (number % 2 != 0) continue;
            hero.portrait = 0;
            hero.bits = {gb::HeroBit::Renamable};
            hero.spell_lists[0] = {.name = "Charms", .spells = spells_};
            hero.spell_lists[2] = {.name = "Runes", .type = gb::SpellListType::LevelMp, .spells = spells_};
        }
        game.heroes[hero_kinds - 1].bits = {gb::HeroBit::NamedOnJoining};
    }

    void add_shop() {
        gb::Shop shop{.name = "Bazaar", .inn_price = 10};
        for (int service = 0; service < 8; ++service) shop.services.set(static_cast<gb::Service>(service));
        for (int item = 0; item < game.items.size(); ++item) {
            // Stock runs through -1, 0 and 1: item 3 gets -1, item 4 gets 0 and item 5 gets 1.
            // Item 0 costs nothing.
            shop.wares.add({.name = "Ware", .item = item, .price = 7 * item, .stock = item % 3 - 1});
        }
        shop.wares.add({.name = "Guide", .hero = hero_kinds - 1, .price = 20, .stock = 2});
        shop_ = game.shops.add(shop);
    }

    // Menus 0 and 1 lead to each other, and text boxes lead back into menu 1, so random keys can
    // nest them deeply. The boxes are added first because the menu items store their numbers.
    void add_menus() {
        gb::Menu& main = game.menus[0];
        main = {.max_rows = 6};
        for (int screen = 0; screen <= static_cast<int>(gb::Screen::Save); ++screen) {
            main.items.push_back(
                {.action = gb::MenuAction::Screen, .target = screen, .closes_menu = screen % 3 == 0});
        }
        const int shop_box = game.text_boxes.add({.text = "Come in.", .shop = shop_, .menu = 1});
        const int inn_box = game.text_boxes.add({.text = "A bed?", .inn_price = 5, .menu = 1});
        main.items.push_back({.action = gb::MenuAction::Menu, .target = 1});
        main.items.push_back({.action = gb::MenuAction::TextBox, .target = shop_box, .closes_menu = true});
        // The first item toggles tag 5, on which the second depends; the way back to menu 0 is
        // hidden while that tag is off.
        game.menus[1] = {
            .items =
                {{.action = gb::MenuAction::TextBox, .target = inn_box, .toggle_tag = 5},
                 {.action = gb::MenuAction::Menu, .target = 0, .enabled_if = 5, .hidden_if_disabled = true},
                 {.action = gb::MenuAction::Screen, .target = 9, .closes_menu = true},
                 {.action = gb::MenuAction::TextBox, .target = shop_box, .closes_menu = true}},
            .bits = {gb::MenuBit::AllowsGameplay, gb::MenuBit::AdvancesTextBox}};
    }

    std::vector<gb::Spell> spells_;
    // A fixed seed makes a failing run repeatable, as long as the draws keep their number and
    // order.
    std::mt19937 random_{static_cast<unsigned>(GetParam()) + 1};
};

TEST_P(RandomKeysTest, EveryScreenGivesBackWhatItBorrowed) {
    begin();
    enter_map();
    const int slot = GetParam() == Party::Lone ? 2 : 0;
    const std::function<void()> screens[] = {
        item_menu,
        [&] { spells_menu(slot); },
        [&] { status_screen(slot); },
        [&] { equip_menu(slot); },
        [&] { rename_hero_prompt(slot); },
        [] { team_order_menu(TeamMenuMode::Order); },
        [] { team_order_menu(TeamMenuMode::Team); },
        [] { pick_hero_menu("Who?", LoneHero::AskAnyway); },
        [&] { shop_front_menu(shop_); },
        [&] { shop_buy_menu(shop_, BuyMode::Buy, load_shop_def(shop_)); },
        [&] { shop_buy_menu(shop_, BuyMode::Hire, load_shop_def(shop_)); },
        [&] { shop_sell_menu(shop_, load_shop_def(shop_)); },
        [] { inn_screen(10, HeldPage()); },
        save_through_slot_menu,
        [] { save_load_menu(SlotMenuMode::LoadAtStartUp); },
        minimap_screen,
        quit_prompt,
        [] { debug_array_editor(gmap.values, "gmap"); },
    };
    for (const auto& screen : screens) {
        // The pointer difference is the index of the screen, printed with any failure. It needs
        // the loop variable to be a reference into the array, not a copy.
        SCOPED_TRACE(&screen - screens);
        for (int visit = 0; visit < 5; ++visit) {
            // The keys of the last visit may have reordered, renamed or hired heroes, so the party
            // is built anew each time.
            equip_party();
            play.emplace(screen);
            press_random_keys(60);
            // An ASSERT inside leave_screens returns from that function only. This wrapper passes
            // the failure on and ends the test, instead of going on with a screen that is stuck.
            ASSERT_NO_FATAL_FAILURE(leave_screens([&] { return play->finished(); }));
            play.reset();
            expect_all_returned();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Parties, RandomKeysTest,
                         testing::Values(Party::Full, Party::Lone, Party::Fallen, Party::Nobody));

// The map cannot be drawn without a hero.
class RandomPlayTest : public RandomKeysTest {};

// Each run ends wherever the keys have led, as when the player closes the window.
TEST_P(RandomPlayTest, AGamePlayedThroughItsMenusGivesEverythingBack) {
    for (int run = 0; run < 4; ++run) {
        start();
        equip_party();
        open_main_menu();
        press_random_keys(300);
        backend.close_requested = true;
        ASSERT_TRUE(play->wait_until_finished(5));
        // Left set, the request would also close the next run.
        backend.close_requested = false;
        play.reset();
        clear_game_state();
        EXPECT_TRUE(open_menus.empty());
        expect_all_returned();
    }
}

INSTANTIATE_TEST_SUITE_P(Parties, RandomPlayTest, testing::Values(Party::Full, Party::Lone, Party::Fallen));

}  // namespace
}  // namespace mirabolt
