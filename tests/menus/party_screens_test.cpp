// The item, equipment and spells screens, and the attacks that they use.
#include <vector>

#include "engine/graphics/ui_colors.h"
#include "gamedata/global_texts.h"
#include "menus/equip_rules.h"
#include "menus/item_rules.h"
#include "menus/menu_attacks.h"
#include "menus/screen_parts.h"
#include "menus/screens.h"
#include "menus/spell_rules.h"
#include "support/play_test.h"
#include "support/shown_text.h"
#include "support/world_test.h"
#include "world/inventory.h"
#include "world/spell_lists.h"
#include "world/tags.h"
#include "world/walkabouts.h"

namespace mirabolt {
namespace {

using enum gb::AttackBit;

constexpr Key use = Key::Enter;
constexpr Key cancel = Key::Esc;

// Takes a party slot, not a hero's number. It returns a reference, so tests can both set and read
// the stat.
int& hp(int slot) {
    return heroes[slot].stats.current[Stat::Hp];
}

int& mp(int slot) {
    return heroes[slot].stats.current[Stat::Mp];
}

// -1 for an empty slot.
std::vector<int> first_items(int count) {
    std::vector<int> items;
    for (int slot = 0; slot < count; ++slot)
        items.push_back(inventory[slot].used ? inventory[slot].item : -1);
    return items;
}

// Heroes have 100 HP, 20 MP, and 10 each of attack and magic.
class PartyScreens : public WorldTest {
protected:
    // Puts hero 0 into each slot given, so the party members start alike and tests tell them apart
    // by slot. Items and attacks are added to the game before this call.
    void begin_with(std::initializer_list<int> slots) {
        begin();
        for (const int slot : slots) add_party_hero(0, slot);
        reload_party_walkabouts();
    }

    // Gives back 30 HP.
    static gb::Attack cure() {
        // The base of 100 is cut by 70 percent to 30. Ignoring defence and variation makes the
        // result exact, so tests can predict HP to the point.
        return {.name = "Cure",
                .target_class = gb::TargetClass::Ally,
                .damage = gb::DamageMath::IgnoresDefence,
                .base_stat = gb::BaseStat::Hundred,
                .mp_cost = 8,
                .extra_percent = -70,
                .bits = {Cures, NoVariation, UsableOutsideBattle}};
    }

    // Returns the item's number. The attack is added to the game along with it and is reached
    // through the item.
    int add_consumable(const gb::Attack& attack) {
        return game.items.add({.name = "Potion",
                               .field_attack = game.attacks.add(attack),
                               .consumption = gb::Consumption::UsedUp});
    }
};

TEST_F(PartyScreens, DamageOutsideBattle) {
    using Math = gb::DamageMath;
    using Base = gb::BaseStat;
    // One attack and the value that it must leave in one of the target's stats. In the plain first
    // row the damage is attack 30 less half of defence 10, which is 25, and 50 - 25 = 25. Naming
    // Will as the defence takes off half of 4 instead, so 28 is lost and 22 stays.
    struct Case {
        const char* what;
        gb::Attack attack;
        int expected;  // of the target's stat
        Stat stat = Stat::Hp;
        // The divisor is one more than this. With 3, a damage of 30 becomes 30 / 4 = 7.5, which
        // rounds to 8 and leaves 42 of 50 HP.
        int spread = 0;
    };
    // The source has attack 30, defence 10, magic 15, will 4 and 60 of 100 HP; the target has 50 of 80 HP.
    std::vector<Case> cases{
        {"the source's own defence counts", {}, 25},
        {"weak", {.damage = Math::Weak}, 27},
        {"strong, in single precision", {.damage = Math::Strong, .base_stat = Base::Magic}, 41},
        {"a named defence", {.defence_stat = gb::Stat::Will}, 22},
        {"will defends magic", {.extra_percent = -75, .target_stat = gb::Stat::Magic}, 3, Stat::Magic},
        {"lost HP", {.damage = Math::IgnoresDefence, .base_stat = Base::LostHp}, 10},
        {"a battle's base stat", {.base_stat = Base::DamageDealt}, 49},
        {"a battle's defence", {.defence_stat = gb::Stat::Stun}, 20},
        {"zero allowed", {.extra_percent = -100, .bits = {AllowsZero}}, 50},
        {"never below 0", {.base_stat = Base::Hundred}, 0},
        {"divided by spread + 1", {.damage = Math::IgnoresDefence, .bits = {Divided}}, 42, Stat::Hp, 3},
        {"a cure stops at the maximum", {.base_stat = Base::Hundred, .bits = {Cures}}, 80},
        {"unless it may pass it", {.base_stat = Base::Hundred, .bits = {Cures, MayExceedMaximum}}, 145},
        {"reset first", {.bits = {ResetsStatFirst}}, 55},
        {"MP instead", {.damage = Math::Weak, .base_stat = Base::Magic, .bits = {HitsMp}}, 9, Stat::Mp},
        {"set to half the maximum", {.damage = Math::OfMaximum, .extra_percent = -50}, 40},
        {"set to a fifth more", {.damage = Math::OfCurrent, .extra_percent = 20}, 60},
        {"a quarter of the maximum",
         {.damage = Math::OfMaximum, .extra_percent = -75, .more_bits = {gb::MoreAttackBit::PercentIsAmount}},
         30},
    };
    for (Case& row : cases) {
        // Variation would make the damage differ from run to run, so it is switched off for the
        // whole table.
        row.attack.bits.set(NoVariation);
        // The attacks go in by table order, and the loop below counts up from 1 to match them. The
        // two loops must keep the same order.
        game.attacks.add(row.attack);
    }
    begin_with({0, 1});
    StatBlock& source = heroes[0].stats.current;
    source[Stat::Attack] = 30;
    source[Stat::Defence] = 10;
    source[Stat::Magic] = 15;
    source[Stat::Will] = 4;
    hp(0) = 60;
    heroes[0].stats.maximum[Stat::Magic] = 15;
    heroes[1].stats.maximum[Stat::Hp] = 80;
    // Set apart from the maximum of 80, so that a row which resets the stat first shows it: 80 -
    // 25 = 55, not 25.
    hp(1) = 50;

    const HeroStats before = heroes[1].stats;
    int attack = 0;
    for (const Case& row : cases) {
        // Each row starts from the same target, so its expected value does not depend on the rows
        // before it.
        heroes[1].stats = before;
        menu_attack_effect(0, 1, load_attack_data(++attack), row.spread);
        EXPECT_EQ(heroes[1].stats.current[row.stat], row.expected) << row.what;
        // Holds even for the cure that takes HP to 145, past the maximum of 80.
        EXPECT_EQ(heroes[1].stats.maximum, before.maximum) << row.what;
    }
}

TEST_F(PartyScreens, ItemsUseThePartysMeanAndStatusesChangeNothing) {
    const int boost = game.attacks.add({.damage = gb::DamageMath::IgnoresDefence,
                                        .target_stat = gb::Stat::Speed,
                                        .bits = {Cures, NoVariation, MayExceedMaximum}});
    const int poison = game.attacks.add({.target_stat = gb::Stat::Poison, .bits = {ResetsStatFirst}});
    begin_with({0, 2, 7});
    // An item has no user, so its strength is the mean over the active party: (10 + 15) / 2 =
    // 12.5, cut to 12. The 999 in slot 7 would swamp that if the reserve counted.
    heroes[2].stats.current[Stat::Attack] = 15;
    heroes[7].stats.current[Stat::Attack] = 999;

    MenuAim aim{.target = 2};
    EXPECT_TRUE(use_attack_in_menu(boost, aim, std::nullopt));
    // For a stat like speed, MayExceedMaximum raises the maximum too, unlike the HP in the table
    // above.
    EXPECT_EQ(heroes[2].stats.maximum[Stat::Speed], 20 + 12);

    const auto before = heroes;
    use_attack_in_menu(poison, aim, 0);
    // Compares the complete heroes, so an effect on some other stat would be noticed as well.
    EXPECT_TRUE(heroes == before);

    // A slot without an id is empty. That leaves just the reserve hero, with nobody active to take
    // a mean from, and the boost falls to the least amount, 1.
    heroes[0].id = heroes[2].id = std::nullopt;
    aim = {.target = 7};
    EXPECT_TRUE(use_attack_in_menu(boost, aim, std::nullopt));
    EXPECT_EQ(heroes[7].stats.current[Stat::Speed], 20 + 1);
    // Slot 7 can be aimed at directly, but afterwards no active hero is left to aim at and the
    // target is cleared.
    EXPECT_EQ(aim.target, std::nullopt);
}

TEST_F(PartyScreens, ValidTargets) {
    const int any = game.attacks.add({.target_class = gb::TargetClass::AllyEvenDead});
    const int dead = game.attacks.add({.target_class = gb::TargetClass::DeadAlly});
    begin_with({0, 1, 3});
    hp(1) = 0;
    // Attack 0 takes living allies, so slot 1 with 0 HP drops out of the three.
    EXPECT_EQ(count_menu_targets(0), 2);
    EXPECT_EQ(count_menu_targets(any), 3);
    EXPECT_EQ(count_menu_targets(dead), 1);
    // An attack that does not exist has no targets, rather than being an error.
    EXPECT_EQ(count_menu_targets(dead + 1), 0);
    EXPECT_FALSE(menu_target_valid(41, any));
    // Going up from slot 0 passes the fallen hero in slot 1 and the empty slot 2. With no attack
    // given, the living count as valid.
    EXPECT_EQ(next_menu_target(1, 0, std::nullopt), 3);
    // Going down from slot 0 wraps to the last valid slot, 3.
    EXPECT_EQ(next_menu_target(-1, 0, any), 3);
    // When the start is the one valid target, the search comes back to it.
    EXPECT_EQ(next_menu_target(-1, 1, dead), 1);
}

TEST_F(PartyScreens, PotionsAreAimedAndUsedUp) {
    const int potion = add_consumable(cure());
    begin_with({0, 1, 3});
    hp(0) = hp(3) = 10;
    hp(1) = 0;
    get_item(potion, 2);

    Playthrough play([] { item_menu(); });
    // Down goes from the top row to the first item, one use picks it up and the next opens the
    // target panel. Down there skips the fallen hero in slot 1, so slot 3 gets 10 + 30 = 40.
    play.press({Key::Down, use, use, Key::Down, use});
    EXPECT_EQ((std::vector{hp(0), hp(1), hp(3)}), (std::vector{10, 0, 40}));
    // Left has nothing to switch, as this attack takes a single target. The second potion goes to
    // slot 3 again: 40 + 30 = 70.
    play.press({Key::Left, use});
    EXPECT_EQ((std::vector{hp(0), hp(3), count_item(potion)}), (std::vector{10, 70, 0}));

    // The panel went with the last one.
    play.press(cancel);
    EXPECT_TRUE(play.finished());
}

TEST_F(PartyScreens, AnItemSpreadsAndNeedsATarget) {
    gb::Attack attack = cure();
    attack.target_setting = gb::TargetSetting::OneOrAll;
    attack.bits.set(Divided);
    const int mist = add_consumable(attack);
    const int feather = add_consumable({.target_class = gb::TargetClass::DeadAlly});
    begin_with({0, 1});
    hp(0) = hp(1) = 10;
    get_item(mist);
    get_item(feather);

    Playthrough play([] { item_menu(); });
    // Right in the panel spreads the attack over both heroes. The 30 is divided by the number of
    // targets plus one, so each gains 10.
    play.press({Key::Down, use, use, Key::Right, use});
    EXPECT_EQ((std::vector{hp(0), hp(1)}), (std::vector{20, 20}));
    // The mist's slot is empty now and Right reaches the feather. Nobody has fallen, so no panel
    // opens, one cancel is enough to leave and the feather is kept.
    play.press({Key::Right, use, use, cancel});
    EXPECT_TRUE(play.finished());
    EXPECT_EQ(count_item(feather), 1);
}

TEST_F(PartyScreens, AScrollIsSpentOnlyWhenItTeaches) {
    const int spell = game.attacks.add(cure());
    const int scroll =
        game.items.add({.name = "Scroll", .teaches = spell, .consumption = gb::Consumption::UsedUp});
    // The same spell is listed twice: once learnt at level 5 and once without a level. Teaching
    // fills the one without a level, index 1, and leaves the other for the level.
    game.heroes[0].spell_lists[1] = {.name = "White", .spells = {{spell, 5}, {spell, gb::none}}};
    begin_with({2});
    get_item(scroll, 3);

    Playthrough play([] { item_menu(); });
    play.press({Key::Down, use, use, use});
    EXPECT_EQ(heroes[2].spell[1][0], std::nullopt);
    EXPECT_EQ(heroes[2].spell[1][1], spell);
    // Closes the message about the new spell, so that the next use reaches the panel again.
    play.press(Key::Space);
    play.wait(3);
    play.press(use);
    // Of three scrolls one is gone. The second try taught nothing, as the spell was already known,
    // so it cost nothing.
    EXPECT_EQ(count_item(scroll), 2);

    // With nobody alive there is no panel to close.
    hp(2) = 0;
    play.press({cancel, use, use, cancel});
    EXPECT_TRUE(play.finished());

    // Passing the level fills the entry for level 5, which teaching by the scroll left empty.
    EXPECT_TRUE(trylearn(2, spell, 5));
    EXPECT_FALSE(trylearn(0, spell));
    EXPECT_TRUE(logged("trylearn fail on empty party slot 0"));
}

TEST_F(PartyScreens, AnItemEndsTheScreenWithItsTextBox) {
    const int letter = game.items.add({.text_box = 7, .consumption = gb::Consumption::UsedUp});
    begin_with({0});
    get_item(letter, 2);
    // Declared before the playthrough, because its function writes here by reference and so the
    // variable has to outlive it.
    std::optional<int> box;
    Playthrough play([&] { box = item_menu(); });
    play.press({Key::Down, use, use});
    EXPECT_TRUE(play.finished());
    EXPECT_EQ(box, 7);
    // The item is used up even though the box is shown later by the caller, who gets its number as
    // the result.
    EXPECT_EQ(count_item(letter), 1);
    // Leaving from the middle of the screen must still give back the pages it borrowed.
    EXPECT_EQ(temp_pages_in_use(), 0);
}

TEST_F(PartyScreens, SwappingDiscardingAndSorting) {
    const int junk = game.items.add({.name = "Junk"});
    const int relic = game.items.add({.name = "Relic", .consumption = gb::Consumption::KeptForEver});
    const int potion = add_consumable(cure());
    begin_with({0});
    for (const int item : {junk, relic, 0, potion}) get_item(item, 5);

    Playthrough play([] { item_menu(); });
    // Rows hold three slots. Junk is picked up in slot 0, Down leads to 3 and Left wraps within
    // that row to 5, where it is put down.
    play.press({Key::Down, use, Key::Down, Key::Left, use});
    EXPECT_EQ(first_items(6), (std::vector{-1, relic, 0, potion, -1, junk}));

    // Up from slot 5 is slot 2, holding item 0. Up again from the third column lands on the trash,
    // and use throws the whole stack away.
    play.press({Key::Up, use, Key::Up, use});
    EXPECT_EQ(count_item(0), 0);
    // The relic in slot 1 is carried to the trash, which refuses it because it is kept for ever.
    // Cancel then puts it down, so the screen stays open.
    play.press({Key::Down, Key::Left, use, Key::Up, Key::Right, use, cancel});
    EXPECT_EQ(count_item(relic), 5);

    // Left from the trash is the sort entry. Usable things come first, then the relic, then the
    // junk, and the gaps close.
    play.press({Key::Left, use});
    EXPECT_EQ(first_items(4), (std::vector{potion, relic, junk, -1}));
    EXPECT_FALSE(autosort_inventory({}));
    play.press({Key::Left, use});
    EXPECT_TRUE(play.finished());
}

TEST_F(PartyScreens, PagingStaysWithinTheInventory) {
    // Slots run from 0 to 88. The last row is therefore not full: 88 is its second and last slot.
    game.general.inventory_size = 89;
    begin_with({0});
    get_item(0);

    Playthrough play([] { item_menu(); });
    // PageUp from the top row goes to slot 0. A page is 21 rows of three, so after Right the item
    // travels from 1 to 1 + 63 = 64.
    play.press({Key::PageUp, use, Key::Right, Key::PageDown, use});
    EXPECT_TRUE(inventory[64].used);
    // A further 63 would be 127, past the end. The cursor stops in the same column of the last
    // row, at 88, and Down does not leave it.
    play.press({use, Key::PageDown, Key::Down, use});
    EXPECT_TRUE(inventory[88].used);
    // Two pages up go to 25 and then to the top row in the same column, slot 1.
    play.press({use, Key::PageUp, Key::PageUp, use});
    EXPECT_TRUE(inventory[1].used);
}

TEST_F(PartyScreens, EquippingAndRemoving) {
    const int axe = game.items.add({.name = "Axe", .equip = gb::Equip::Weapon, .bonuses = {.attack = 7}});
    // Hero 1 alone may wear this, so it must not be offered although it fits the slot.
    const int crown = game.items.add({.name = "Crown", .equip = gb::Equip::Slot2, .only_for = {1}});
    const int cap = game.items.add(
        {.name = "Cap", .equip = gb::Equip::Slot2, .bonuses = {.defense = 3}, .equipped_tag = 9});
    begin_with({0, 2});
    for (const int item : {crown, axe, cap}) get_item(item);
    // A copy of the whole slot, taken before anything is worn, to show at the end that removal
    // restores every value.
    const PartySlot before = heroes[2];

    Playthrough play([] { equip_menu(0); });
    // Right switches to the hero in slot 2. Had the crown been offered, it would come before the
    // cap and the second choice would pick it.
    play.press({Key::Right, use, use, Key::Down, use, use});
    EXPECT_EQ(heroes[2].eqstuff[0], axe);
    EXPECT_EQ(heroes[2].eqstuff[1], cap);
    EXPECT_EQ(heroes[2].stats.current[Stat::Attack], before.stats.current[Stat::Attack] + 7);
    EXPECT_EQ(first_items(3), (std::vector{crown, -1, -1}));
    EXPECT_TRUE(tags[9]);
    // Asks what taking the cap off would change, without doing it: its bonus of 3 is lost.
    EXPECT_EQ(equipment_changes(heroes[2], 1, std::nullopt, {})[Stat::Defence], -3);

    // The only choice left takes it off; a slot with nothing to offer does not open.
    play.press({use, use, Key::Down, use, Key::Up});
    EXPECT_EQ(heroes[2].eqstuff[1], std::nullopt);
    EXPECT_FALSE(tags[9]);

    // Puts the cap on again, then goes up from the second row past the first, wrapping over the
    // exit to the remove entry, which strips all the equipment at once.
    play.press({use, use, Key::Up, Key::Up, Key::Up, use});
    EXPECT_TRUE(heroes[2] == before);
    EXPECT_EQ((std::vector{count_item(axe), count_item(cap), count_item(0)}), (std::vector{1, 1, 0}));
    play.press({Key::Down, use});
    EXPECT_TRUE(play.finished());
}

// The cursor blinks, so either of its colours will do.
bool shows_cursor_plain(std::string_view text, int x, int y, Ui background) {
    // The second blink background is the one that follows the given colour in Ui, so this depends
    // on the order of that enumeration. Text and background have to change together; a mix of the
    // two pairs does not pass.
    const Ui blinked = static_cast<Ui>(to_int(background) + 1);
    return shows_plain(text, x, y, ui_colors[Ui::Selected], ui_colors[background]) ||
           shows_plain(text, x, y, ui_colors[Ui::SelectedBlink], ui_colors[blinked]);
}

int colour(Ui ui) {
    return ui_colors[ui];
}

TEST_F(PartyScreens, TheEquipScreenShowsSlotsChoicesAndChanges) {
    const int axe = game.items.add({.name = "Axe", .equip = gb::Equip::Weapon, .bonuses = {.attack = 7}});
    begin_with({0});
    get_item(axe);
    const std::string attack = global_text(texts::stat_names[to_int(Stat::Attack)]);
    // The leading space keeps the number from matching the tail of a longer one. With attack at 10
    // the text is " 17".
    const std::string attack_value = " " + std::to_string(heroes[0].stats.maximum[Stat::Attack] + 7);
    // Reads the default weapon's name from the game, because that is what the slot shows while
    // nothing else is worn. It may be empty, which the check further down allows for.
    const std::string fists = loaditemdata(*heroes[0].stats.default_weapon).name;

    Playthrough play([] { equip_menu(0); });
    EXPECT_TRUE(shows(attack, 20, 62, Ui::Entry));
    EXPECT_TRUE(shows_cursor_plain(padded_to(fists, 8), 204, 45, Ui::Highlight));
    EXPECT_TRUE(shows_plain("        ", 204, 54, colour(Ui::Entry), colour(Ui::FirstBoxColour)));
    EXPECT_TRUE(shows_plain("-REMOVE-", 204, 90, colour(Ui::Entry), colour(Ui::Highlight)));
    EXPECT_TRUE(shows_plain("-EXIT-  ", 204, 99, colour(Ui::Entry), colour(Ui::Highlight)));
    EXPECT_TRUE(shows("Weapon", 236 - 24, 17));

    play.press(use);
    // The axe is under the cursor but not yet worn, so the screen shows what it would change.
    EXPECT_TRUE(shows(attack + "+7", 20, 62, Ui::Entry));
    // The value is right-aligned to end at x 148: three characters of 8 pixels start at 148 - 24 =
    // 124.
    const int value_x = 148 - 8 * size_of(attack_value);
    EXPECT_TRUE(shows(attack_value, value_x, 62, Ui::Selected) ||
                shows(attack_value, value_x, 62, Ui::SelectedBlink));
    EXPECT_TRUE(shows_cursor_plain(inventory[0].caption, 192, 28, Ui::HighlightBlink));
    EXPECT_TRUE(shows_plain(padded_to(fists.empty() ? "Nothing" : fists, 11), 192, 36, colour(Ui::Entry), 0));
    // The first cancel closes the list of choices and the second leaves the screen.
    play.press({cancel, cancel});
    EXPECT_TRUE(play.finished());
}

TEST_F(PartyScreens, TheItemScreenColoursEachKindOfEntry) {
    const int relic =
        game.items.add({.name = "Relic", .description = "Old", .consumption = gb::Consumption::KeptForEver});
    const int potion = add_consumable(cure());
    const int rock = game.items.add({.name = "Rock", .description = "Grey"});
    begin_with({0});
    for (const int item : {relic, potion, rock}) get_item(item);

    Playthrough play([] { item_menu(); });
    EXPECT_TRUE(shows_plain("DONE       ", 20, 12, colour(Ui::Text), colour(Ui::HighlightBlink)));
    EXPECT_TRUE(shows_plain("AUTOSORT   ", 116, 12, colour(Ui::Entry), 0));
    EXPECT_TRUE(shows_plain("TRASH      ", 212, 12, colour(Ui::Entry), 0));
    // Three kinds in one row: the relic cannot be thrown away, the potion can be used, and the
    // rock can do neither more nor less than be carried or dropped. Each has its own colour while
    // the cursor is elsewhere.
    EXPECT_TRUE(shows_plain(inventory[0].caption, 20, 20, colour(Ui::SelectedDisabled), 0));
    EXPECT_TRUE(shows_plain(inventory[1].caption, 116, 20, colour(Ui::Entry), 0));
    EXPECT_TRUE(shows_plain(inventory[2].caption, 212, 20, colour(Ui::Disabled), 0));

    play.press(Key::Down);
    EXPECT_TRUE(shows_plain(inventory[0].caption, 20, 20, colour(Ui::Money), colour(Ui::HighlightBlink)));
    // The description is centred on x 160, so it starts half its width to the left: 12 pixels for
    // three characters and 16 for four.
    EXPECT_TRUE(shows("Old", 160 - 12, 187));
    play.press({Key::Right, Key::Right});
    EXPECT_TRUE(shows_plain(inventory[2].caption, 212, 20, colour(Ui::Entry), colour(Ui::HighlightBlink)));
    EXPECT_TRUE(shows("Grey", 160 - 16, 187));

    // Picked up, and about to be thrown away.
    play.press({use, Key::Up});
    EXPECT_TRUE(shows_plain(inventory[2].caption, 212, 20, colour(Ui::Entry), colour(Ui::Highlight)) ||
                shows_plain(inventory[2].caption, 212, 20, colour(Ui::Entry), colour(Ui::HighlightBlink)));
    const std::string discard = "Discard " + inventory[2].caption;
    EXPECT_TRUE(shows(discard, 160 - 4 * size_of(discard), 187));
    // The first cancel puts the rock down again and the second leaves.
    play.press({cancel, cancel});
    EXPECT_TRUE(play.finished());
}

TEST_F(PartyScreens, CastingSpendsMpUntilItRunsOut) {
    const int spell = game.attacks.add(cure());
    // The list has a gap in its second place, so the cure sits in the third column of the first
    // row.
    game.heroes[0].spell_lists[0] = {.name = "White", .spells = {{0}, {}, {spell}}};
    begin_with({0, 1});
    hp(0) = 1;
    // Focus takes a quarter off the cost of 8, which leaves 6 MP.
    heroes[1].stats.current[Stat::Focus] = 25;
    EXPECT_EQ(spell_cost_text(1, spell_cost(1, SpellListType::CostsMp, 2, load_attack_data(spell))),
              "6 MP 20/20");

    // The first spell is for battles only.
    Playthrough play([] { spells_menu(0); });
    // Right switches to the hero in slot 1. Use does nothing on the first spell, then Left wraps
    // to the cure and use opens its targets. Up aims at slot 0, and no MP has been spent so far.
    play.press({Key::Right, use, use, use, Key::Left, use, Key::Up});
    EXPECT_EQ(mp(1), 20);
    // Three of the four casts go through: 1 + 3 * 30 = 91 HP, and 20 - 3 * 6 = 2 MP is too little
    // for a fourth. The caster pays, so slot 0 keeps its 20.
    play.press(use, 4);
    EXPECT_EQ((std::vector{hp(0), mp(0), mp(1)}), (std::vector{91, 20, 2}));

    play.press({Key::Up, use, Key::Down, use});
    EXPECT_TRUE(play.finished());
}

TEST_F(PartyScreens, TheSpellCursorIsSeenOnlyOnASpell) {
    game.heroes[0].spell_lists[0] = {.name = "White", .spells = {{game.attacks.add(cure())}}};
    begin_with({0});

    Playthrough play([] { spells_menu(0); });
    play.press(use);
    // This pixel lies in the background of the first spell's entry, clear of its text.
    EXPECT_EQ(shown_pixel(12, 90), ui_colors[Ui::Highlight]);
    play.press(Key::Right);
    EXPECT_NE(shown_pixel(12, 90), ui_colors[Ui::Highlight]);
    // The cursor has moved to the second column, where there is no spell, so neither place is
    // highlighted.
    EXPECT_NE(shown_pixel(116, 90), ui_colors[Ui::Highlight]);
    play.press({cancel, cancel});
    EXPECT_TRUE(play.finished());
}

TEST_F(PartyScreens, LevelMpIsSpentEvenWithNobodyToAimAt) {
    gb::Attack attack = cure();
    attack.target_class = gb::TargetClass::DeadAlly;
    const int revive = game.attacks.add(attack);
    attack.target_class = gb::TargetClass::Self;
    attack.target_setting = gb::TargetSetting::All;
    const int rest = game.attacks.add(attack);
    game.heroes[0].bits.set(gb::HeroBit::HidesEmptySpellLists);
    // Spells in a level list take three places per level. The healing spell is in place 0 and so
    // costs level 1, and the reviving one is in place 3 and costs level 2.
    game.heroes[0].spell_lists = {{
        {.name = "Empty"},
        {.name = "Dice", .type = gb::SpellListType::Random, .spells = {{rest}}},
        {.name = "Prayer", .type = gb::SpellListType::LevelMp, .spells = {{rest}, {}, {}, {revive}}},
    }};
    begin_with({0, 1});
    heroes[1].lmp = {1, 2};
    hp(0) = hp(1) = 10;
    // Levels count from 0 in the code but from 1 on the screen.
    EXPECT_EQ(spell_cost_text(1, {.level = 1}), "Level 2:  2");

    Playthrough play([] { spells_menu(1); });
    play.press({use, use, Key::Up, use, use, Key::Down, use, use});
    // The caster alone is healed, from 10 to 40, and ordinary MP stays at 20 although the attack
    // has a cost of 8.
    EXPECT_EQ((std::vector{hp(0), hp(1), mp(1)}), (std::vector{10, 40, 20}));
    // One was spent at each level: the second went on a revival with nobody fallen to receive it.
    EXPECT_EQ((std::vector{heroes[1].lmp[0], heroes[1].lmp[1]}), (std::vector{0, 1}));
}

TEST_F(PartyScreens, EmptySlotsOpenNothingAndAReserveHeroStays) {
    begin_with({9});
    spells_menu(0);
    equip_menu(0);
    // Both screens return before showing a single frame when the slot is empty.
    EXPECT_EQ(backend.frames, 0);

    Playthrough play([] {
        spells_menu(9);
        equip_menu(9);
    });
    // Left and Right have no other hero to switch to, so each screen stays on slot 9 until cancel
    // closes it.
    play.press({Key::Left, cancel, Key::Right, cancel});
    EXPECT_TRUE(play.finished());
}

}  // namespace
}  // namespace mirabolt
