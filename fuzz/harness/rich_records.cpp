/*
 * Builds the records of a game by turning each record's number into its fields, so that neighbours
 * differ in many of them at once. Its three public functions fill separate parts of the Game they
 * are given, and can run in any order. The records name one another by number, across those parts
 * too, so the references hold only once all three have run. Nothing is random.
 */
#include "harness/rich_records.h"

namespace mirabolt::fuzz::rich {
namespace {

using namespace gamebuilder;

// The n-th of an enum's values up to `last`, going round.
template <class Enum>
Enum nth(int n, Enum last) {
    // Needs an enum that counts up from 0 without gaps, and n of 0 or more. If the last value is
    // 2, n = 5 gives 5 % 3 = 2.
    return static_cast<Enum>(n % (static_cast<int>(last) + 1));
}

// Takes 1 to 25. Chains are one link long: where n % 4 is 1, (n + 7) % 26 gives 8, 12, 16, 20, 24,
// 2 and 6, none of which chains on. Other divisors or another count could close a ring.
Attack attack(int n) {
    Attack attack{.name = "Attack",
                  .description = "It hurts",
                  .picture = n % 2,
                  .frames = nth(n, FrameSequence::Random),
                  .target_class = n % 2 == 0 ? TargetClass::Foe : nth(n / 2, TargetClass::Curers),
                  .target_setting = nth(n, TargetSetting::First),
                  .damage = nth(n, DamageMath::OfCurrent),
                  .aim = nth(n, AimMath::MagicPercent),
                  .base_stat = nth(n, BaseStat::TargetCureTaken),
                  .mp_cost = n % 3,
                  .hp_cost = n % 2,
                  .money_cost = n % 4,
                  .chain = n % 4 == 1 ? (n + 7) % attacks : none,
                  .attacker_motion = nth(n, AttackerMotion::Teleport),
                  .motion = nth(n, AttackMotion::Unseen),
                  .delay = n % 5 == 4 ? 3 : 0,
                  .strikes = n % 7 == 6 ? 2 : 1,
                  .target_stat = n < 10 ? Stat::Hp : nth(n, Stat::Mute),
                  .preference = nth(n, Preference::StrongestInPercent),
                  .bits = {nth(n, AttackBit::Steals), AttackBit::UsableOutsideBattle},
                  .more_bits = {nth(n, MoreAttackBit::NoFlinch)},
                  .caption = n % 3 == 0 ? "Take that" : "",
                  .tag_effects = {{.tag = 4, .on = nth(n, TagEvent::Kill)}},
                  .sound = n % 3 - 1};
    // Adds to the bits above, one further on for every two attacks: NoExtraHits itself for attack
    // 1, the twelfth after it for 25. So it relies on the enum's order.
    attack.bits.set(static_cast<AttackBit>(static_cast<int>(AttackBit::NoExtraHits) + n / 2));
    // Attacks 1, 4, 7 and so on to 25 give 1, 4, 7, 2, 5, 0, 3, 6, 1, so all eight elements turn
    // up.
    if (n % 3 == 1) attack.elements = {n % 8};
    if (n % 8 == 7) attack.item_costs = {{.item = 6}};
    return attack;
}

Hero hero(int n) {
    Hero hero{.battle_picture = n % 2, .portrait = n % 2 - 1, .level = 3 * n, .weapon = n == 0 ? 0 : 9 + n};
    hero.at_level_0.speed = hero.at_level_99.speed = 200;
    hero.elements = {.weak_to = {1}, .strong_against = {4}, .absorbs = {7}};
    hero.bits = {n == heroes - 1 ? HeroBit::NamedOnJoining : HeroBit::Renamable};
    hero.have_tag = hero.alive_tag = hero.leader_tag = hero.active_tag = 10 + n;
    for (int list = 0; list < 3; ++list) {
        hero.spell_lists[list] = {.name = "Arts", .type = nth(list, SpellListType::Random)};
        for (int spell = 0; spell < 6; ++spell) {
            // A hero's three lists hold 18 attacks in a row, going round after 25: the last of
            // hero 5 is (35 + 12 + 5) % 26 = 0. The sixth level runs from -1 to 6.
            hero.spell_lists[list].spells.push_back(
                {.attack = (7 * n + 6 * list + spell) % attacks, .level = spell == 5 ? n + list - 1 : 0});
        }
    }
    return hero;
}

// Four to wear, five to use, and the rest weapons.
Item item(int n) {
    Item item{
        .name = "Item", .description = "Useful", .value = 10 * n, .have_tag = 20 + n, .equipped_tag = 40};
    if (n <= 4) {
        item.equip = nth(n + 1, Equip::Slot5);
        item.bonuses = {.hp = 5, .attack = -1, .focus = 20};
        item.elements.strong_against = {n};
    } else if (n <= 9) {
        item.battle_attack = item.field_attack = 2 * n - 7;
        item.consumption = nth(n, Consumption::KeptForEver);
    } else {
        item.equip = Equip::Weapon;
        // Items 10 to 15 get attacks 2 to 12. Heroes 1 to 5 carry items 10 to 14, so weapons must
        // start at 10.
        item.weapon_attack = 2 * (n - 9);
    }
    // These two lines replace the whole record, so items 8 and 9 lose the value, the tags and the
    // attacks set above.
    if (n == 8) item = {.name = "Scroll", .teaches = 5, .consumption = Consumption::UsedUp};
    if (n == 9) item = {.name = "Letter", .text_box = 1};
    return item;
}

// Enemy n has attacks 3n to 3n + 2, so the eight share out 0 to 23, and 24 and 25 are left for the
// other two lists. No remainder keeps these in range if the counts change.
Enemy enemy(int n) {
    Enemy enemy{.picture = n % 2,
                .size = nth(n, EnemySize::Large),
                .stats = {.hp = 1 + n * n, .mp = 5, .attack = 20 * n, .accuracy = 90, .speed = 40 * n},
                .gold = 9,
                .experience = 500,
                .drop = {n, 80},
                .rare_drop = {9, 50},
                .steal = {n, 90},
                .dissolve = nth(n, Dissolve::Sink),
                .elements = {.weak_to = {1}, .absorbs = {2}, .enemy_types = {n}},
                .attacks = {3 * n, 3 * n + 1, 3 * n + 2},
                .desperate_attacks = {25},
                .alone_attacks = {24}};
    enemy.bits.set(static_cast<EnemyBit>(static_cast<int>(EnemyBit::HarmedByCures) + (n + 1) % 10));
    // Enemies 0 and 1, named as spawns here, are given no spawns of their own, so one spawning
    // does not lead to another.
    if (n == 3) enemy.spawn_on_death = enemy.spawn_on_plain_death = 0;
    if (n == 5) enemy.spawn_when_alone = enemy.spawn_on_plain_hit = enemy.spawn_on_element[1] = 1;
    return enemy;
}

// Wares are the same in each shop; only the services differ. Tag 5 also matters to menu 1, where
// Talk toggles it and Main is enabled by it.
Shop shop(Flags<Service> services) {
    Shop shop{.name = "Shop", .services = services, .inn_price = 10, .inn_script = event_script};
    for (int n = 0; n < 6; ++n) {
        shop.wares.add({.name = "Ware",
                        .item = 2 * n,
                        .hero = n < 4 ? none : n,
                        .price = 9 * n,
                        .stock = n % 3 - 1,
                        .tag_when_bought = 5,
                        .trade_ins = {{.item = n % 2 == 0 ? none : 6}},
                        .selling = nth(n, Selling::Refused),
                        .given_when_sold = {.item = n - 1}});
    }
    return shop;
}

// A box's number is its place in the list, so inserting one shifts the rest. Boxes 1 to 6 lead on
// to the event script; 7 to 9 to menu 1, whose Talk names box 1; 10 to 12 follow a battle; 13 and
// 14 go back to 1. Box 6 takes the item that box 2 gives.
void add_text_boxes(Game& game) {
    game.text_boxes = {
        {},
        {.text = "Hello ${H0} ${P1} ${C0} ${V1} ${S0}", .choices = {{"Yes", 2}, {"No", 3}}, .next_box = 2},
        {.text = "Gifts", .instead_box = {3, 3}, .next_box = 3, .give_item = 2, .set_tag = 3, .money = -50},
        {.text = "Join me", .next_box = 4, .add_hero = heroes - 1, .swap_out_hero = 1, .lock_hero = 0},
        {.text = "Wares", .next_box = 5, .shop = 0, .backdrop = 1, .song = 1},
        {.text = "A bed", .next_box = 6, .inn_price = 5, .portrait_kind = Portrait::HeroByRank},
        {.text = "Rest", .next_script = event_script, .restore_party = 1, .take_item = 2},
        {.text = "Leave", .next_box = 8, .remove_hero = 2, .swap_in_hero = 4, .unlock_hero = 0},
        {.text = "Away",
         .next_box = 9,
         .door = 0,
         .bits = {BoxBit::PortraitBox},
         .portrait_kind = Portrait::Picture},
        {.text = "Choose", .menu = 1, .bits = {BoxBit::NoBox}, .portrait_kind = Portrait::HeroBySlot},
        {.text = "Fight", .next_box = 11, .battle = 0, .bits = {BoxBit::RestoresMusic}, .song = 0},
        {.text = "1\n2\n3\n4\n5\n6\n7\n8", .next_box = 12, .bits = {BoxBit::Opaque}, .position = 9},
        {.text = "Never seen", .instead_script = event_script},
        {.text = "Sell", .next_box = 14, .shop = 2},
        {.text = "Again", .next_box = 1},
    };
}

Map map(int n) {
    Map map{.name = "Field",
            .tileset = n % 2,
            .song = n - 1,
            .name_ticks = 9,
            .edge = nth(n, Edge::EdgeTile),
            .autorun_script = event_script,
            .after_battle_script = event_script,
            .each_step_script = n == 1 ? event_script : 0,
            .harm = 9,
            .harm_flash_colour = 4,
            .npcs_over_heroes = n == 1,
            .npc_memory = nth(n + 1, MapMemory::Reload),
            .tile_memory = nth(n + 1, MapMemory::Reload),
            .draws_layer_1 = n == 1,
            .draws_layer_2 = n == 2};
    map.layers[0].fill(2, 2, 2, 2, animated_tile(0));
    map.layers[1].fill(6, 6, 2, 2, animated_tile(1, 3));
    map.walls.fill(3, 3, 2, 1, wall::harm | wall::overhead);
    map.walls.fill(6, 3, 2, 3, wall::vehicle_a | wall::up);
    map.foes.fill(0, 0, 12, 12, n == 2 ? foes_of_set(0) : 0);
    for (int npc = 0; npc < 12; ++npc) {
        // Four to a row, two tiles apart: NPC 6 goes to 3 + 2 * 2 = 7 and 2 + 1 * 2 = 4. The first
        // three name the vehicles that add_maps lists.
        map.add_npc(3 + npc % 4 * 2, 2 + npc / 4 * 2,
                    {.picture = npc % 2,
                     .movement = npc < vehicles ? Movement::Still : nth(npc, Movement::WalkInPlace),
                     .text_box = npc % 3 == 0 ? npc : 0,
                     .turning = nth(npc, Turning::Never),
                     .gives_item = npc == 4 ? 3 : none,
                     .pushing = nth(npc, Pushing::Left),
                     .activation = nth(npc / 2, Activation::StepOn),
                     .appears_if = npc == 5 ? -3 : 0,
                     .one_time_use = npc == 4 ? 1 : 0,
                     .script = npc % 4 == 3 ? event_script : 0,
                     .vehicle = npc < vehicles ? npc : none});
    }
    return map;
}

}  // namespace

void add_fighters(Game& game) {
    // Number 0 of the attacks and items stays as the builder made it, though enemy 0 and some
    // spells do name attack 0.
    for (int n = 1; n < attacks; ++n) game.attacks[n] = attack(n);
    for (int n = 0; n < heroes; ++n) game.heroes[n] = hero(n);
    for (int n = 1; n < items; ++n) game.items[n] = item(n);
    for (int n = 0; n < enemies; ++n) game.enemies[n] = enemy(n);
    // Number 3 has enemy 5 by itself, to suit its spawn_when_alone, and number 4 brings all eight
    // enemies together.
    game.formations = {
        {.enemies = {{0}}, .song = 0},
        {.enemies = {{1}, {2, 20, 30}}, .extra_backdrop_frames = 1, .backdrop_ticks = 3},
        {.enemies = {{3}, {4, 20, 30}}},
        {.enemies = {{5}}, .song = 1},
        {.enemies = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}}},
    };
    game.formation_sets[0] = {.step = 50, .formations = {0, 1, 2}};
}

void add_shops_boxes_and_menus(Game& game) {
    using enum Service;
    game.shops = {shop({Buy, Sell, Hire, Inn, Equip, Save, Service::Map, Team}), shop({Buy}), shop({Sell})};
    add_text_boxes(game);

    Menu& menu = game.menus[1];
    menu = {.max_rows = 5, .bits = {MenuBit::AllowsGameplay, MenuBit::AdvancesTextBox, MenuBit::Translucent}};
    menu.items = {
        {.caption = "Talk", .action = MenuAction::TextBox, .target = 1, .toggle_tag = 5},
        {.caption = "Main", .action = MenuAction::Menu, .enabled_if = 5, .hidden_if_disabled = true},
        {.caption = "${V1}", .action = MenuAction::Script, .target = event_script, .closes_menu = true},
    };
    // Includes the last screen, and must follow the assignment above, which would replace these
    // items.
    for (int n = 0; n <= static_cast<int>(Screen::Save); ++n)
        menu.items.push_back(screen_item(nth(n, Screen::Save)));
}

void add_maps(Game& game) {
    using enum VehicleBit;
    game.vehicles = {
        {.bits = {UsesDoors, ShowsLeader}, .riding_tag = 6, .mount_script = event_script},
        {.speed = 10,
         .bits = {IgnoresWalls, LeavesAhead},
         .foes = no_battles,
         .dismount_box = 2,
         .elevation = 9},
        {.bits = {ShowsParty, LandsAhead},
         .foes = 1,
         .use_button = event_script,
         .menu_button = button::dismount,
         .passes_through = PassTest::A,
         .lands_on = PassTest::NotA},
    };
    for (int n = 0; n < 3; ++n) game.maps[n] = map(n);
    // No end of a door is on an NPC's tile: map() gives those an odd first number and an even
    // second one.
    game.add_door({0, 5, 7}, {1, 5, 5});
    game.add_door({1, 4, 5}, {0, 5, 5});
    game.add_door({1, 6, 5}, {2, 1, 1});
    game.add_door({2, 0, 0}, {0, 0, 0});
}

}  // namespace mirabolt::fuzz::rich
