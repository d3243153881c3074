// The typed records against the bytes that the game builder writes. Where a test saves a record, it first
// forgets the bytes it was loaded from, so that every field really has to be written.
#include "engine/base/records.h"

#include <functional>

#include "engine/base/file_system.h"
#include "engine/base/random.h"
#include "gamedata/attacks.h"
#include "gamedata/enemies.h"
#include "gamedata/formations.h"
#include "gamedata/general.h"
#include "gamedata/heroes.h"
#include "gamedata/items.h"
#include "gamedata/lumps.h"
#include "gamedata/maps.h"
#include "gamedata/menu_records.h"
#include "gamedata/npcs.h"
#include "gamedata/shops.h"
#include "gamedata/text_boxes.h"
#include "gamedata/vehicles.h"
#include "support/game_test.h"

namespace mirabolt {
namespace {

using Numbers = std::vector<int>;

// Numbers, enums and optional numbers as one list that a failure prints well; none is -1.
template <class... Values>
Numbers numbers(const Values&... values) {
    const auto number = [](const auto& value) {
        if constexpr (requires { value.has_value(); }) {
            return value ? static_cast<int>(*value) : -1;
        } else {
            return static_cast<int>(value);
        }
    };
    return {number(values)...};
}

Numbers set_indices(std::span<const bool> flags) {
    Numbers indices;
    for (int i = 0; i < size_of(flags); ++i) {
        if (flags[i]) indices.push_back(i);
    }
    return indices;
}

template <class Record>
Record without_stored_bytes(Record record) {
    record.stored.clear();
    return record;
}

Bytes noise(int size) {
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes) byte = random_below(256);
    return bytes;
}

class RecordsTest : public GameTest {
protected:
    // The file now holds what the builder wrote for the lump.
    void expect_as_built(const std::string& name) const {
        const std::string file = name.starts_with('.') ? game_lump_path(name.substr(1)) : lump_path(name);
        EXPECT_EQ(bytes_of(file), game.lump(name)) << name;
    }
};

TEST_F(RecordsTest, Heroes) {
    gb::Hero& built = game.heroes[1];
    built = {.name = "Ren\xE9",
             .battle_picture = 1,
             .battle_palette = 2,
             .walkabout_picture = 3,
             .walkabout_palette = 4,
             .portrait = 5,
             .portrait_palette = 6,
             .level = 7,
             .weapon = 8,
             .at_level_0 = {.hp = 30, .extra_hits = 1},
             .at_level_99 = {.hp = 900, .extra_hits = 4},
             .elements = {.weak_to = {1}, .absorbs = {7}},
             .bits = {gb::HeroBit::Renamable},
             .have_tag = 9,
             .alive_tag = 10,
             .leader_tag = 11,
             .active_tag = 12,
             .longest_name = 13,
             .hands = {{{14, 15}, {-16, 17}}}};
    built.spell_lists[3] = {"Black arts", gb::SpellListType::LevelMp, {{4, 0}, {0, gb::none}}};
    open();

    const HeroDef hero = load_hero_def(1);
    EXPECT_EQ(hero.name, "Ren\xE9");
    EXPECT_EQ(
        numbers(hero.battle_picture, hero.battle_palette, hero.walkabout_picture, hero.walkabout_palette,
                hero.portrait_picture, hero.portrait_palette, hero.joining_level, hero.default_weapon,
                hero.tags.have, hero.tags.alive, hero.tags.leader, hero.tags.active, hero.name_length_limit,
                hero.hand_points[0].x, hero.hand_points[0].y, hero.hand_points[1].x, hero.hand_points[1].y),
        (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -16, 17}));
    EXPECT_EQ(hero.stats_at_level_0.values, built.at_level_0.in_order());
    EXPECT_EQ(hero.stats_at_level_99.values, built.at_level_99.in_order());

    const SpellListDef& list = hero.spell_lists[3];
    EXPECT_EQ(list.name, "Black arts");
    EXPECT_EQ(list.type, SpellListType::CostsLevelMp);
    EXPECT_EQ(numbers(list.entries[0].attack, list.entries[0].learn_level, list.entries[1].attack,
                      list.entries[1].learn_level, list.entries[2].attack),
              (Numbers{4, 0, 0, -1, -1}));

    const ElementBits elements = ElementBits::from_words(hero.bit_words[0], hero.bit_words[1]);
    EXPECT_TRUE(elements.is_weak_to(1) && elements.absorbs(7) && !elements.is_strong_against(1));
    EXPECT_TRUE(hero.has(HeroBit::RenamableInStatusScreen) && !hero.has(HeroBit::NamedOnJoining));

    EXPECT_TRUE(save_hero_def(without_stored_bytes(hero), 1));
    EXPECT_FALSE(save_hero_def(hero, 2));
    expect_as_built(".dt0");
    EXPECT_FALSE(DeSerHeroDef(game_lump_path("dt0"), -1));
    EXPECT_TRUE(logged("DeSerHeroDef: fail on record:-1"));
}

TEST_F(RecordsTest, Items) {
    game.items[1] = {.name = "Long axe",
                     .description = "Heavy",
                     .value = 1,
                     .battle_attack = 2,
                     .weapon_attack = 3,
                     .equip = gb::Equip::Slot5,
                     .teaches = 5,
                     .field_attack = 6,
                     .weapon_picture = 7,
                     .weapon_palette = 8,
                     .bonuses = {.hp = -3, .extra_hits = 2},
                     .only_for = {0, 59},
                     .elements = {.strong_against = {2}, .enemy_types = {7}},
                     .consumption = gb::Consumption::KeptForEver,
                     .have_tag = 9,
                     .in_inventory_tag = 10,
                     .equipped_tag = 11,
                     .equipped_by_active_tag = 12,
                     .handles = {{{13, 14}, {15, 16}}}};
    game.items[2] = {.text_box = 7, .words = {{49, 6}}};
    open();

    const ItemDef item = loaditemdata(1);
    EXPECT_EQ(item.name + "/" + item.description, "Long axe/Heavy");
    EXPECT_EQ(
        numbers(item.value, item.battle_attack, item.weapon_attack, item.equipment_slot, item.taught_spell,
                item.menu_attack, item.weapon_picture, item.weapon_palette, item.tags.have,
                item.tags.in_inventory, item.tags.equipped, item.tags.equipped_by_active_hero,
                item.handle_points[0].x, item.handle_points[1].y, item.menu_text_box),
        (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, -1}));
    EXPECT_EQ(item.bonuses.values, game.items[1].bonuses.in_order());
    EXPECT_EQ(set_indices(item.equippable_by), (Numbers{0, 59}));
    EXPECT_TRUE(item.elements.is_strong_against(2) && item.elements.is_of_enemy_type(7));
    EXPECT_EQ(item.consumability, Consumability::CannotBeDiscarded);

    const ItemDef letter = loaditemdata(2);
    EXPECT_EQ(numbers(letter.menu_attack, letter.menu_text_box, letter.equipment_slot), (Numbers{-1, 7, -1}));

    save_item_def(without_stored_bytes(item), 1);
    expect_as_built(".itm");

    EXPECT_EQ(loaditemdata(3).name, "");
    EXPECT_TRUE(logged("loaditemdata:3 out of range"));
    gen[Gen::LastItem] = 9;
    EXPECT_EQ(loaditemdata(4).name, "");
    EXPECT_TRUE(logged("loaditemdata:4 loadrecord failed"));
}

TEST_F(RecordsTest, Attacks) {
    game.attacks[1] = {.name = "Ten letter",
                       .description = "Odd",
                       .picture = 11,
                       .palette = 12,
                       .frames = gb::FrameSequence::Random,
                       .target_class = gb::TargetClass::DeadAlly,
                       .target_setting = gb::TargetSetting::First,
                       .damage = gb::DamageMath::OfCurrent,
                       .aim = gb::AimMath::MagicPercent,
                       .base_stat = gb::BaseStat::CureTaken,
                       .mp_cost = 13,
                       .hp_cost = 14,
                       .money_cost = 15,
                       .extra_percent = 16,
                       .chain = 17,
                       .chain_chance = 18,
                       .attacker_motion = gb::AttackerMotion::Land,
                       .motion = gb::AttackMotion::Sweep,
                       .delay = 19,
                       .strikes = 20,
                       .target_stat = gb::Stat::Stun,
                       .preference = gb::Preference::WeakestInPercent,
                       .preference_stat = gb::Stat::Mp,
                       .defence_stat = gb::Stat::Mute,
                       .elements = {0, 7},
                       .strong_against_types = {1},
                       .fails_on_strong_against = {2},
                       .fails_on_types = {3},
                       .spared_enemy_slots = {7},
                       .spared_hero_slots = {0, 3},
                       .caption = "A caption that lies in both lumps",
                       .caption_ticks = 21,
                       .caption_delay = 22,
                       .tag_effects = {{}, {-23, gb::TagEvent::Kill, 24}},
                       .item_costs = {{}, {}, {25, -26}},
                       .sound = 27};
    game.attacks[2].words = {{18, 99}, {58, 17}, {100, -4}};
    open();

    const AttackData attack = load_attack_data(1);
    EXPECT_EQ(attack.name + "/" + attack.description, "Ten letter/Odd");
    EXPECT_EQ(attack.caption, game.attacks[1].caption);
    EXPECT_EQ(numbers(attack.picture, attack.palette, attack.mp_cost, attack.hp_cost, attack.money_cost,
                      attack.extra_damage_percent, attack.chained_attack, attack.chain_percent, attack.delay,
                      attack.strikes, attack.caption_ticks, attack.caption_delay, attack.tag_effects[1].tag,
                      attack.tag_effects[1].condition, attack.item_costs[2].item, attack.item_costs[2].count,
                      attack.sound),
              (Numbers{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, -23, 24, 25, -26, 27}));
    EXPECT_EQ(numbers(attack.frame_sequence, attack.target_class, attack.target_setting, attack.damage_math,
                      attack.aim_math, attack.base_stat, attack.attacker_animation, attack.animation,
                      attack.target_stat, attack.preference, attack.preference_stat, attack.defence_stat,
                      attack.tag_effects[1].event),
              numbers(FrameSequence::Random, TargetClass::DeadAlly, TargetSetting::First,
                      DamageMath::PercentOfCurrent, AimMath::MagicPercent, BaseStat::CureTaken,
                      AttackerAnimation::Land, AttackAnimation::Sweep, Stat::Stun,
                      TargetPreference::WeakestInPercent, Stat::Mp, Stat::Mute, AttackEvent::Kill));
    EXPECT_EQ((std::vector{
                  set_indices(attack.elements), set_indices(attack.strong_against_enemy_type),
                  set_indices(attack.fails_on_strong_against), set_indices(attack.fails_on_enemy_type),
                  set_indices(attack.cannot_target_enemy_slot), set_indices(attack.cannot_target_hero_slot)}),
              (std::vector<Numbers>{{0, 7}, {1}, {2}, {3}, {7}, {0, 3}}));

    const AttackData wild = load_attack_data(2);
    EXPECT_EQ(numbers(wild.target_stat, wild.defence_stat, wild.preference_stat), (Numbers{15, -1, -1}));

    save_attack_data(without_stored_bytes(attack), 1);
    expect_as_built(".dt6");
    expect_as_built("attack.bin");

    store_record_size(BinsizeId::AttackExtension, 0);
    const AttackData old = load_attack_data(1);
    EXPECT_EQ(numbers(old.strikes, old.caption_delay, old.sound), (Numbers{20, 0, -1}));
}

TEST_F(RecordsTest, EachBitOfAnAttackSetsItsOwnFlag) {
    using enum gb::AttackBit;
    using enum gb::MoreAttackBit;
    const auto flags_of = [](const AttackData& a) {
        return std::array{a.cures,
                          a.divides_damage,
                          a.drains,
                          a.never_mirrored,
                          a.steals,
                          a.no_extra_hits,
                          a.erases_rewards,
                          a.leaves_stat_unchanged,
                          a.remembers_target,
                          a.forgets_targets,
                          a.targets_automatically,
                          a.shows_name,
                          a.hides_damage,
                          a.resets_stat_first,
                          a.may_exceed_maximum,
                          a.usable_outside_battle,
                          a.hits_mp_instead_of_hp,
                          a.no_random_variation,
                          a.allows_zero_damage,
                          a.makes_party_run,
                          a.blocked_by_mute,
                          a.fails_on_status[Stat::Poison],
                          a.fails_on_status[Stat::Regen],
                          a.fails_on_status[Stat::Stun],
                          a.fails_on_status[Stat::Mute],
                          a.percent_is_amount,
                          a.disabled_in_action_menu_when_unusable,
                          a.chains_only_after_hit,
                          a.cures_status[Stat::Poison],
                          a.cures_status[Stat::Regen],
                          a.cures_status[Stat::Stun],
                          a.cures_status[Stat::Mute],
                          a.cancels_target_attack,
                          a.cannot_be_cancelled,
                          a.no_spawn_on_hit,
                          a.no_spawn_on_death,
                          a.checked_in_item_menu,
                          a.checked_again_at_start,
                          a.target_does_not_flinch};
    };

    std::vector<gb::Attack> attacks;
    const auto add_run = [&]<class Bit>(gb::Flags<Bit> gb::Attack::*set, Bit first, Bit last) {
        for (int bit = to_int(first); bit <= to_int(last); ++bit) {
            (attacks.emplace_back().*set).set(static_cast<Bit>(bit));
        }
    };
    add_run(&gb::Attack::bits, Cures, Steals);
    add_run(&gb::Attack::bits, NoExtraHits, PartyRunsAway);
    add_run(&gb::Attack::more_bits, NotWhileMuted, NoFlinch);

    ASSERT_EQ(attacks.size(), flags_of({}).size());
    for (int i = 0; i < size_of(attacks); ++i) {
        EXPECT_EQ(set_indices(flags_of(unpack_attack_data(gb::encode(attacks[i])))), Numbers{i});
    }
}

TEST_F(RecordsTest, Enemies) {
    game.enemies[1] = {.name = "Ogre",
                       .picture = 1,
                       .palette = 2,
                       .size = gb::EnemySize::Large,
                       .stats = {.hp = 500, .extra_hits = 2},
                       .gold = 3,
                       .experience = 4,
                       .drop = {5, 6},
                       .rare_drop = {7, 8},
                       .stealing = gb::Stealing::Never,
                       .steal = {9, 10},
                       .rare_steal = {11, 12},
                       .dissolve = gb::Dissolve::Sink,
                       .dissolve_ticks = 13,
                       .death_sound = 14,
                       .elements = {.absorbs = {0}},
                       .bits = {gb::EnemyBit::HarmedByCures, gb::EnemyBit::NoFlinch},
                       .spawn_on_death = 15,
                       .spawn_on_plain_death = 16,
                       .spawn_when_alone = 17,
                       .spawn_on_plain_hit = 18,
                       .spawn_on_element = {{7, 19}},
                       .spawn_count = 20,
                       .attacks = {21},
                       .desperate_attacks = {22},
                       .alone_attacks = {0, 0, 0, 0, 23}};
    game.enemies[2] = {.death_sound = gb::silence, .words = {{17, 50}}};
    open();

    const EnemyDef enemy = load_enemy_def(1, LumpCopy::Original);
    const EnemySpawns& spawns = enemy.spawns;
    EXPECT_EQ(enemy.name, "Ogre");
    EXPECT_EQ(
        numbers(enemy.picture, enemy.palette, enemy.gold, enemy.experience, enemy.dropped.item,
                enemy.dropped.item_percent, enemy.dropped.rare_item, enemy.dropped.rare_item_percent,
                enemy.stolen.item, enemy.stolen.item_percent, enemy.stolen.rare_item,
                enemy.stolen.rare_item_percent, enemy.dissolve_ticks, enemy.death_sound, spawns.on_death,
                spawns.on_death_without_element, spawns.when_alone, spawns.on_hit_without_element,
                spawns.on_hit_by_element[7], spawns.count, enemy.attacks[EnemyMood::Normal][0],
                enemy.attacks[EnemyMood::Desperate][0], enemy.attacks[EnemyMood::Alone][4]),
        (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(numbers(enemy.size, enemy.stealing, enemy.dissolve_style, enemy.dies_silently),
              numbers(EnemySize::Large, Stealing::Never, 3, false));
    EXPECT_EQ(enemy.stats.values, game.enemies[1].stats.in_order());
    EXPECT_TRUE(enemy.elements.absorbs(0));
    EXPECT_TRUE(enemy.flags.has(EnemyFlag::HarmedByCures) && enemy.flags.has(EnemyFlag::DoesNotFlinch));

    const EnemyDef quiet = load_enemy_def(2, LumpCopy::Original);
    EXPECT_EQ(numbers(quiet.dies_silently, quiet.death_sound, quiet.stealing),
              numbers(true, -1, Stealing::Unlimited));

    save_enemy_def(without_stored_bytes(enemy), 1, LumpCopy::Original);
    expect_as_built(".dt1");
}

TEST_F(RecordsTest, ScriptsChangeOnlyTheWorkingCopies) {
    game.enemies[1].gold = 40;
    game.formations[1] = {.enemies = {{}, {1, 20, 30}},
                          .backdrop = 4,
                          .song = 5,
                          .extra_backdrop_frames = 6,
                          .backdrop_ticks = 7};
    open();

    write_enemy_word(1, 56, 0x18000);
    write_enemy_word(int_max, int_max, 9);
    EXPECT_EQ(load_enemy_def(1, LumpCopy::Working).gold, -32768);
    EXPECT_EQ(read_enemy_word(1, 159), 9);
    EXPECT_EQ(file_length(enemy_lump_path(LumpCopy::Working)), 2 * 320);

    FormationRecord formation = load_formation(1);
    const FormationSlot& slot = formation.slots[1];
    EXPECT_EQ(numbers(formation.slots[0].enemy, slot.enemy, slot.x, slot.y, formation.backdrop,
                      formation.song(), formation.extra_backdrop_frames, formation.ticks_per_backdrop_frame),
              (Numbers{-1, 1, 20, 30, 4, 5, 6, 7}));
    formation.slots[7].enemy = 0;
    save_formation(formation, 1);
    EXPECT_EQ(load_formation(1).slots[7].enemy, 0);
    expect_as_built(".dt1");
    expect_as_built(".for");

    delete_if_exists(game_lump_path("for"));
    copy_battle_working_files();
    EXPECT_EQ(read_enemy_word(1, 56), 40);
    EXPECT_EQ(load_formation(1).slots[1].enemy, std::nullopt);
}

TEST_F(RecordsTest, FormationSets) {
    game.formation_sets[2] = {.step = 9, .formations = {0, gb::none, 4}, .words = {{20, 8}}};
    open();
    const FormationSet set = load_formation_set(2);
    EXPECT_EQ(
        numbers(set.step_value, set.formations[0], set.formations[1], set.formations[2], set.formations[19]),
        (Numbers{9, 0, -1, 4, 7}));
    const auto steps = load_formation_set_steps();
    EXPECT_EQ(numbers(steps[1], steps[2], steps[254]), (Numbers{0, 9, 0}));
}

TEST_F(RecordsTest, Shops) {
    gb::Shop& built = game.shops[1];
    built = {
        .name = "Inn", .services = {gb::Service::Inn, gb::Service::Team}, .inn_price = 30, .inn_script = 4};
    built.wares[0] = {.name = "Guard", .hero = 2, .hero_level = 12};
    built.wares[1] = {.name = "Rope",
                      .item = 1,
                      .price = 2,
                      .stock = 3,
                      .listed_if = 4,
                      .bought_back_if = 5,
                      .tag_when_bought = 6,
                      .tag_when_sold = 7,
                      .trade_ins = {{8, 9}, {}, {}, {10, 11}},
                      .selling = gb::Selling::AddsToStock,
                      .sell_price = 12,
                      .given_when_sold = {13, 14}};
    game.shops[2].words = {{16, 500}};
    open();

    const ShopDef shop = load_shop_def(1);
    EXPECT_EQ(shop.name, "Inn");
    EXPECT_EQ(numbers(shop.stuff_count, shop.inn_price, shop.inn_script), (Numbers{2, 30, 4}));
    EXPECT_TRUE(shop.services.has(ShopService::Inn) && shop.services.has(ShopService::Team));
    EXPECT_EQ(load_shop_def(2).stuff_count, 50);

    const ShopStuffTable table = load_shop_stuff(1);
    EXPECT_EQ(numbers(table[0].kind, table[0].id, table[0].hire_level), numbers(StuffKind::Hero, 2, 12));
    const ShopStuff& rope = table[1];
    EXPECT_EQ(rope.name, "Rope");
    EXPECT_EQ(numbers(rope.id, rope.price, rope.starting_stock, rope.appear_condition, rope.sell_condition,
                      rope.tag_when_bought, rope.tag_when_sold, rope.sell_price, rope.given_in_return.item,
                      rope.given_in_return.count, rope.sell_type),
              numbers(1, 2, 3, 4, 5, 6, 7, 12, 13, 14, SellType::AddsToStock));
    EXPECT_EQ(get_trade_ins(rope), (std::vector<ItemCount>{{8, 9}, {10, 11}}));

    // In an old game the fourth trade-in would lie in the next entry.
    Bytes old_lump = gb::encode(built.wares[1]);
    old_lump.resize(64);
    old_lump.resize(50 * 64, 1);
    write_file(game_lump_path("stf"), old_lump);
    store_record_size(BinsizeId::ShopStuff, 64);
    EXPECT_EQ(get_trade_ins(load_shop_stuff(0)[0]), (std::vector<ItemCount>{{8, 9}}));
    EXPECT_EQ(load_shop_stuff(0)[49].price, 0x0101);
}

TEST_F(RecordsTest, Vehicles) {
    game.vehicles[1] = {.speed = 10,
                        .bits = {gb::VehicleBit::UsesDoors, gb::VehicleBit::NoShadow},
                        .foes = gb::foes_of_set(2),
                        .use_button = 7,
                        .riding_tag = 8,
                        .mount_box = 9,
                        .dismount_script = 11,
                        .passes_through = gb::PassTest::A,
                        .blocked_by = gb::PassTest::NotB,
                        .mounts_from = gb::PassTest::Either,
                        .lands_on = gb::PassTest::Always,
                        .elevation = 12,
                        .words = {{8, 3}}};
    open();

    const VehicleDef vehicle = load_vehicle_def(1);
    EXPECT_EQ(numbers(vehicle.pixels_per_tick(), vehicle.formation_set(), vehicle.use_button.script(),
                      vehicle.riding_tag, vehicle.on_mount.text_box(), vehicle.on_mount.script(),
                      vehicle.on_dismount.script(), vehicle.elevation),
              (Numbers{10, 2, 7, 8, 9, -1, 11, 12}));
    EXPECT_EQ(numbers(vehicle.passes_through, vehicle.blocked_by, vehicle.mounts_from, vehicle.lands_on),
              numbers(VehiclePassMode::A, VehiclePassMode::NotB, VehiclePassMode::AOrB,
                      VehiclePassMode::Everywhere));
    EXPECT_TRUE(vehicle.flags.has(VehicleFlag::UsesDoors) && vehicle.flags.has(VehicleFlag::NoShadow));
    EXPECT_TRUE(vehicle.menu_button.opens_menu());

    VehicleState ride{vehicle, true, 299, {}, 4};
    ride.stages.set(RideStage::Rising);
    auto words = vehicle_state_words(ride);
    EXPECT_EQ(words, (std::array{-1, 0, 0, 0, 0, 299, 2, 4, 3, 264, 0, 3, 7, -1, 8, 9, -11, 1, 6, 4, 8, 12}));
    words[5] = 300;
    words[6] |= 0x40;
    EXPECT_EQ(vehicle_state_from_words(words), ride);
}

TEST_F(RecordsTest, WordsThatThePlayerDoesNotUnderstandSurviveASave) {
    struct Case {
        std::vector<std::pair<std::string, int>> lumps;  // with their record sizes
        std::function<bool()> copy_record;
    };
    const Case cases[] = {
        {{{"game.dt0", 636}}, [] { return save_hero_def(load_hero_def(0), 1); }},
        {{{"game.itm", 200}}, [] { return save_item_def(loaditemdata(0), 1); }},
        {{{"game.dt6", 80}, {"attack.bin", 130}}, [] { return save_attack_data(load_attack_data(0), 1); }},
        {{{"game.dt1", 320}},
         [] { return save_enemy_def(load_enemy_def(0, LumpCopy::Original), 1, LumpCopy::Original); }},
        {{{"game.for", 80}},
         [] { return save_formation(load_formation(0, LumpCopy::Original), 1, LumpCopy::Original); }},
        {{{"game.say", 410}}, [] { return SaveTextBox(LoadTextBox(0), 1); }},
        {{{"game.dox", 600}},
         [] { return save_doors(game_lump_path("dox"), load_doors(game_lump_path("dox"), 0).value(), 1); }},
        {{{"menus.bin", 48}}, [] { return save_menu_def(load_menu_def(0, true), 1); }},
    };
    open();
    gen[Gen::LastHero] = gen[Gen::LastTextBox] = 1;
    store_record_size(BinsizeId::AttackExtension, 130);  // as a newer editor would

    for (const Case& each : cases) {
        for (const auto& [name, size] : each.lumps) write_file(lump_path(name), noise(size));
        EXPECT_TRUE(each.copy_record());
        for (const auto& [name, size] : each.lumps) {
            EXPECT_EQ(read_file_range(lump_path(name), size, size), read_file_range(lump_path(name), 0, size))
                << name;
        }
    }

    // A menu's items are found by their owner, and saved in their order.
    Bytes item = noise(64);
    item[0] = 1;
    item[1] = item[42] = item[43] = 0;
    write_file(lump_path("menuitem.bin"), item);
    gen[Gen::LastMenuItem] = 0;
    EXPECT_TRUE(save_menu_def(load_menu_def(0), 0));
    EXPECT_EQ(bytes_of(lump_path("menuitem.bin")), item);
}

TEST_F(RecordsTest, NoStoredRecordSizeUpsetsALoader) {
    open();
    for (const int size : {0, 1, 3, 409, 65535}) {
        for (int id = 0; id < binsize_id_count; ++id) store_record_size(static_cast<BinsizeId>(id), size);
        for (const int number : {0, 1, -1, int_max, int_min}) {
            gen[Gen::LastMenu] = gen[Gen::LastTextBox] = gen[Gen::LastItem] = gen[Gen::LastShop] = number;
            load_attack_data(number);
            load_shop_stuff(number);
            load_map_general_record(number);
            load_menu_def(number);
            LoadTextBox(number);
        }
        EXPECT_EQ(load_attack_data(0).name, "Strike");
    }
}

using TextBoxRecordTest = RecordsTest;

TEST_F(TextBoxRecordTest, EveryFieldLoadsAndSaves) {
    const std::string full_line(38, 'x');
    game.text_boxes[1] = {.text = "One\n\n" + full_line + "\n\n\n\n\nEight",
                          .choices = {{"Fifteen letters", 2}, {"No", -3}},
                          .instead_script = {4, 5},
                          .next_box = {1, 6},
                          .inn_price = {7, 8},
                          .take_item = {0, 9},
                          .set_tag = {10, 11},
                          .set_second_tag = {-12, 11},
                          .add_hero = {13, 14},
                          .swap_out_hero = {15, 14},
                          .lock_hero = {16, 14},
                          .battle = {2, 17},
                          .money = {-18, 19},
                          .door = {20, 21},
                          .menu = {3, 22},
                          .bits = {gb::BoxBit::Opaque, gb::BoxBit::PortraitBox},
                          .position = 23,
                          .shrink = 24,
                          .text_colour = 25,
                          .style = 26,
                          .backdrop = 27,
                          .song = 28,
                          .portrait_kind = gb::Portrait::HeroBySlot,
                          .portrait = 29,
                          .portrait_palette = 30,
                          .portrait_offset = {31, 32}};
    game.formations[2] = {};
    game.menus[3] = {};
    open();

    const TextBox box = LoadTextBox(1);
    EXPECT_EQ(box.lines, (std::array<std::string, 8>{"One", "", full_line, "", "", "", "", "Eight"}));
    EXPECT_EQ(box.choices[0].text + "/" + box.choices[1].text, "Fifteen letters/No");
    EXPECT_EQ(numbers(box.instead.condition, box.after.condition, box.shop.condition, box.item.condition,
                      box.set_tags.condition, box.heroes.condition, box.battle.condition, box.money.condition,
                      box.door.condition, box.menu.condition),
              (Numbers{5, 6, 8, 9, 11, 14, 17, 19, 21, 22}));
    EXPECT_EQ(numbers(box.choices[0].tag, box.choices[1].tag, box.instead.target.script(),
                      box.after.target.text_box(), box.shop.inn_price, box.item.take, box.set_tags.tags[0],
                      box.set_tags.tags[1], box.heroes.add, box.heroes.swap_out, box.heroes.lock,
                      box.battle.formation, box.money.amount, box.door.door, box.menu.menu),
              (Numbers{2, -3, 4, 1, 7, 0, 10, -12, 13, 15, 16, 2, -18, 20, 3}));
    EXPECT_EQ(numbers(box.after.target.script(), box.shop.shop, box.item.give, box.heroes.remove,
                      box.heroes.swap_in, box.heroes.unlock),
              Numbers(6, -1));
    EXPECT_EQ(numbers(box.vertical_position, box.shrink, box.text_colour, box.box_style, box.backdrop,
                      box.song, box.portrait.number, box.portrait.palette, box.portrait.offset.x,
                      box.portrait.offset.y, box.portrait.type),
              numbers(23, 24, 25, 26, 27, 28, 29, 30, 31, 32, PortraitType::HeroByPartySlot));
    EXPECT_EQ(numbers(box.has_choice, box.no_box, box.opaque, box.restores_music, box.portrait.has_box),
              (Numbers{1, 0, 1, 0, 1}));

    SaveTextBox(without_stored_bytes(box), 1);
    expect_as_built(".say");
}

TEST_F(TextBoxRecordTest, EffectsAreClampedAndBadNumbersGiveBoxZero) {
    game.text_boxes[0] = {.text = "Zero",
                          .next_box = 7,
                          .shop = 5,
                          .give_item = 9,
                          .remove_hero = 500,
                          .battle = 6,
                          .money = {32767, -1000},
                          .door = 250,
                          .menu = -4};
    open();

    const TextBox box = LoadTextBox(1);
    EXPECT_EQ(debug_log_text(), "LoadTextBox: invalid record: 1\r\n");
    EXPECT_EQ(box.lines[0], "Zero");
    EXPECT_EQ(
        numbers(box.after.target.text_box(), box.shop.shop, box.item.give, box.heroes.remove,
                box.battle.formation, box.money.amount, box.money.condition, box.door.door, box.menu.menu),
        (Numbers{0, 0, 0, 98, 0, 32000, -999, 199, 0}));
    EXPECT_FALSE(SaveTextBox(box, 1));
    EXPECT_TRUE(logged("SaveTextBox: invalid record: 1"));
}

TEST_F(TextBoxRecordTest, OldRecordsDoNotSpillIntoTheirNeighbours) {
    game.text_boxes[1] = {};
    game.replace_lump(".say", Bytes(800, 'a'));
    open_as_it_is();
    store_record_size(BinsizeId::TextBoxes, 400);

    TextBox box = LoadTextBox(0);
    EXPECT_EQ(box.portrait.type, PortraitType::None);
    box.portrait.number = 5;
    box.box_style = 2;
    SaveTextBox(box, 0);
    SaveTextBox(LoadTextBox(1), 1);

    Bytes expected(800, 'a');
    put_word(expected, 2 * 196, 2);
    EXPECT_EQ(bytes_of(game_lump_path("say")), expected);
}

TEST_F(TextBoxRecordTest, AnAutomaticHeightFollowsTheLastLineWithText) {
    TextBox box;
    box.lines[7] = "  ";
    EXPECT_EQ(text_box_height(box), 88);
    for (const auto& [line, height] : {std::pair{0, 16}, {1, 32}, {2, 40}, {3, 50}, {7, 90}}) {
        box.lines[line] = "text";
        EXPECT_EQ(text_box_height(box), height);
    }
    box.shrink = 5;
    EXPECT_EQ(text_box_height(box), 68);
    ClearTextBox(box);
    EXPECT_EQ(text_box_height(box), 88);
}

using MapRecordTest = RecordsTest;

TEST_F(MapRecordTest, GeneralData) {
    game.maps[1] = {.tileset = 1,
                    .layer_tilesets = {gb::none, gb::none, 2},
                    .song = 3,
                    .saving_allowed = false,
                    .name_ticks = 4,
                    .edge = gb::Edge::EdgeTile,
                    .edge_tile = 5,
                    .autorun_script = 6,
                    .autorun_argument = 7,
                    .after_battle_script = 8,
                    .instead_of_battle_script = 9,
                    .each_step_script = 10,
                    .on_key_script = 11,
                    .harm = 12,
                    .harm_flash_colour = 13,
                    .foot_offset = -14,
                    .npcs_over_heroes = true,
                    .npc_memory = gb::MapMemory::Remember,
                    .tile_memory = gb::MapMemory::Reload,
                    .draws_layer_1 = false};
    open();

    MapGeneralData map = load_map_general_record(1);
    EXPECT_EQ(numbers(map.layer_tileset(0), map.layer_tileset(2), map.song(), map[Gmap::NameTicks],
                      map[Gmap::EdgeTile], map[Gmap::AutorunScript], map[Gmap::AutorunArgument],
                      map[Gmap::AfterBattleScript], map[Gmap::InsteadOfBattleScript],
                      map[Gmap::EachStepScript], map[Gmap::OnKeyScript], map[Gmap::HarmTileDamage],
                      map[Gmap::HarmFlashColour], map[Gmap::WalkaboutOffsetY]),
              (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -14}));
    EXPECT_EQ(
        numbers(map.allows_minimap(), map.allows_saving(), map.draws_npcs_over_heroes(), map.draws_layer(1),
                map.draws_layer(2), map.edge_mode(), map.npc_memory(), map.tile_memory()),
        numbers(true, false, true, false, true, EdgeMode::EdgeTile, MapMemory::Remember,
                MapMemory::AlwaysReload));
    EXPECT_EQ(map.find_script_word(19), &map[Gmap::LayerBits]);
    EXPECT_EQ(map.find_script_word(20), nullptr);
}

TEST_F(MapRecordTest, TileMapsLoadAllTheirLayersOrOnlyTheFirst) {
    gb::Map& built = game.maps[0];
    built.width = 17;
    built.height = 11;
    built.layers[0].at(16, 10) = 1;
    built.layers[1].at(0, 0) = 2;
    built.layers[2].at(16, 10) = 200;
    built.foes.at(3, 2) = gb::foes_of_set(4);
    open();

    const std::string file = map_lump_path(0, map_lump::tiles);
    TileMapArray map = load_tile_map(file, 3);
    ASSERT_EQ(numbers(map.width, map.height, map.tiles.size()), (Numbers{17, 11, 561}));
    EXPECT_EQ(numbers(map.tiles[186], map.tiles[187], map.tiles[560]), (Numbers{1, 2, 200}));
    save_tile_map(file, map, 3);
    expect_as_built(".t00");

    Bytes cut = bytes_of(file);
    cut.pop_back();
    write_file(file, cut);
    map = load_tile_map(file, 3);
    EXPECT_EQ(numbers(map.tiles.size(), map.tiles[186], map.tiles[187]), (Numbers{561, 1, 0}));

    const FoeMap foes = load_foe_map(0).value();
    EXPECT_EQ(numbers(read_map_byte(3, 2, 17, foes), read_map_byte(-1, 0, 17, foes),
                      read_map_byte(int_max, int_max, 17, foes)),
              (Numbers{5, 0, 0}));
    EXPECT_FALSE(load_foe_map(1));
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(MapRecordTest, ATileMapOfASenselessSizeBecomesABlankScreen) {
    for (const MapSize size : {MapSize{0, 5}, {5, -1}, {-5, -5}, {32767, 32767}, {30, 30}}) {
        Bytes lump(11 + 300, 7);
        put_word(lump, 7, size.width);
        put_word(lump, 9, size.height);
        write_file("map", lump);
        EXPECT_EQ(load_tile_map("map", 3), (TileMapArray{16, 10, Bytes(480)}));
        EXPECT_TRUE(logged(std::to_string(size.width) + "x" + std::to_string(size.height)));
    }
    EXPECT_EQ(load_tile_map("absent", 1), (TileMapArray{16, 10, Bytes(160)}));
}

TEST_F(MapRecordTest, Npcs) {
    gb::Map& built = game.maps[0];
    built.npcs[99] = {.picture = 1,
                      .palette = 2,
                      .movement = gb::Movement::Avoid,
                      .speed = 10,
                      .text_box = 3,
                      .turning = gb::Turning::Never,
                      .gives_item = 4,
                      .pushing = gb::Pushing::Vertical,
                      .activation = gb::Activation::Touch,
                      .appears_if = 5,
                      .and_if = -6,
                      .one_time_use = 7,
                      .script = 8,
                      .script_argument = 9,
                      .vehicle = 11,
                      .words = {{3, 3}}};
    built.places[299] = {.npc = 99, .x = 3, .y = 4, .facing = gb::Facing::Left, .frame = 1};
    open();

    const std::string definitions_file = map_lump_path(0, map_lump::npc_definitions);
    const NPCDefinitions definitions = load_npc_defs(definitions_file).value();
    const NPCDefinition& npc = definitions[99];
    EXPECT_EQ(
        numbers(npc.picture, npc.palette, npc.speed, npc.text_box, npc.item(), npc.appear_conditions[0],
                npc.appear_conditions[1], npc.one_time_tag(), npc.script, npc.script_argument, npc.vehicle()),
        (Numbers{1, 2, 10, 3, 4, 5, -6, 1007, 8, 9, 11}));
    EXPECT_EQ(numbers(npc.move_type, npc.facing, npc.activation),
              numbers(NpcMoveType::Avoid, NpcFacing::DoesNotTurn, NpcActivation::Touch));
    EXPECT_TRUE(npc.can_be_pushed(Direction::Down) && !npc.can_be_pushed(Direction::Left));
    save_npc_defs(definitions_file, definitions);
    expect_as_built(".n00");

    const std::string instances_file = map_lump_path(0, map_lump::npc_instances);
    NPCInstances instances = load_npc_instances(instances_file).value();
    EXPECT_EQ(instances[299],
              (NPCInstance{.x = 60, .y = 80, .id = 100, .direction = Direction::Left, .frame = 1}));
    instances[299].x = 51;  // both between tiles, and nearest to the stored one
    instances[299].y = 90;
    save_npc_instances(instances_file, instances);
    expect_as_built(".l00");

    write_file(instances_file, Bytes(3007, 0x7F));
    const NPCInstance wild = load_npc_instances(instances_file).value()[0];
    EXPECT_EQ(numbers(wild.id, wild.direction, wild.frame), (Numbers{0, 3, 3}));
    EXPECT_FALSE(load_npc_defs("absent"));
}

TEST_F(MapRecordTest, ScriptsReachNpcFieldsByNumber) {
    NPCDefinition npc;
    for (int field = 0; field < npc_field_count; ++field) set_npc_def_field(npc, field, -100000 - field);
    for (int field = 0; field < npc_field_count; ++field)
        EXPECT_EQ(read_npc_int(npc, field), -100000 - field);
    EXPECT_EQ(npc.script, -100012);
    EXPECT_EQ(debug_log_text(), "");

    const NPCDefinition before = npc;
    set_npc_def_field(npc, 15, 4);
    write_npc_int(npc, -1, 4);
    EXPECT_EQ(npc, before);
    EXPECT_EQ(read_npc_int(npc, 15), 0);
    EXPECT_EQ(get_npc_def_field(npc, -1), 0);
    EXPECT_EQ(debug_log_text(),
              "Attempt to write NPC data out-of-range. offset=15 value=4\r\n"
              "write_npc_int: -1 is an invalid integer offset\r\n"
              "read_npc_int: 15 is an invalid integer offset\r\n"
              "Attempt to read NPC data out-of-range. offset=-1\r\n");
}

TEST_F(MapRecordTest, DoorsAndLinks) {
    game.maps[1].doors[99] = {6, 0};
    game.maps[1].links[199] = {.door = 1, .to_door = 2, .to_map = 3, .only_if = 4, .and_if = -5};
    open();

    const Doors doors = load_doors(game_lump_path("dox"), 1).value();
    EXPECT_EQ(numbers(doors[99].exists(), doors[99].column, doors[99].row, doors[98].exists()),
              (Numbers{1, 6, 0, 0}));

    const std::string file = map_lump_path(1, map_lump::door_links);
    const DoorLinks links = load_door_links(file).value();
    EXPECT_EQ(links[199], (DoorLink{1, 2, 3, {4, -5}}));
    EXPECT_EQ(links[0].source_door, disabled_link);
    save_door_links(file, links);
    expect_as_built(".d01");
    save_door_links("bare", links, false);
    EXPECT_EQ(bytes_of("bare"), read_file_range(file, 7, 2000));

    EXPECT_FALSE(load_door_links("absent"));
    EXPECT_TRUE(logged("couldn't load absent"));
}

using MenuRecordTest = RecordsTest;

std::string captions_of(const MenuItemSlots& items) {
    std::string captions;
    for (const MenuItemDefinition& item : items) {
        if (item.exists) captions += item.caption;
    }
    return captions;
}

TEST_F(MenuRecordTest, EveryFieldLoadsAndSavesAndHasItsScriptOffset) {
    game.menus[1] = {.name = "Twenty letters, odd!",
                     .items = {{.caption = "Go",
                                .action = gb::MenuAction::Script,
                                .target = 5,
                                .enabled_if = 6,
                                .and_if = 7,
                                .set_tag = 8,
                                .toggle_tag = 9,
                                .closes_menu = true,
                                .extras = {10, 11, 12}}},
                     .style = 2,
                     .text_colour = 3,
                     .max_rows = 4,
                     .bits = {gb::MenuBit::AllowsGameplay, gb::MenuBit::AdvancesTextBox},
                     .offset = {5, 6},
                     .anchor_x = gb::Align::Start,
                     .text_align = gb::Align::End,
                     .min_chars = 7,
                     .max_chars = 8,
                     .border = 9};
    open();

    MenuDefinition menu = without_stored_bytes(load_menu_def(1));
    MenuItemDefinition& item = menu.items[0];
    EXPECT_EQ(menu.name + item.caption, "Twenty letters, odd!Go");
    EXPECT_EQ(
        numbers(menu.record, menu.box_style, menu.text_colour, menu.max_rows, menu.offset.x, menu.offset.y,
                menu.min_chars, menu.max_chars, menu.border, menu.anchor_x, menu.anchor_y, menu.text_align),
        numbers(1, 2, 3, 4, 5, 6, 7, 8, 9, MenuAlign::Start, MenuAlign::Centre, MenuAlign::End));
    EXPECT_EQ(numbers(item.type, item.subtype, item.conditions[0], item.conditions[1], item.set_tag,
                      item.toggle_tag, item.extra[2], item.hide_if_disabled, item.close_when_selected),
              numbers(MenuItemType::Script, 5, 6, 7, 8, 9, 12, false, true));

    Numbers menu_fields, item_fields;
    for (int offset = 11; offset <= 24; ++offset) menu_fields.push_back(read_menu_int(menu, offset));
    for (int offset = 21; offset <= 32; ++offset) item_fields.push_back(read_menu_item_int(item, offset));
    EXPECT_EQ(menu_fields, (Numbers{0, 2, 3, 4, 260, 5, 6, -1, 0, 1, 7, 8, 9, 0}));
    EXPECT_EQ(item_fields, (Numbers{0, 4, 5, 6, 7, 8, 9, 2, 10, 11, 12, 0}));
    EXPECT_TRUE(logged("read_menu_int: 11 is an invalid integer offset"));
    EXPECT_TRUE(logged("read_menu_item_int: 32 is an invalid integer offset"));

    item.stored.clear();
    save_menu_def(menu, 1);
    expect_as_built("menus.bin");
    expect_as_built("menuitem.bin");

    for (int bit = 0; bit < 9; ++bit) {
        write_menu_int(menu, 15, 1 << bit | 1 << 9);
        EXPECT_EQ(
            set_indices(std::array{menu.translucent, menu.no_scroll_bar, menu.allows_gameplay,
                                   menu.suspends_player, menu.no_box, menu.cannot_be_cancelled,
                                   menu.ignores_input, menu.prevents_main_menu, menu.advances_text_box}),
            Numbers{bit});
        EXPECT_EQ(menu_flags_to_bits(menu), 1 << bit);
    }
    EXPECT_EQ(load_menu_def(2).record, blank_menu_record);
}

TEST_F(MenuRecordTest, TheBoxStyleAnchorsAndAlignmentAreClampedWhereTheyAreRead) {
    constexpr std::array stored{-32768, -2, -1, 0, 1, 2, 14, 15, 20, 32767};
    for (int i = 0; i < size_of(stored); ++i) {
        const int value = stored[i];
        game.menus[i] = {.style = value, .words = {{17, value}, {18, value}, {19, value}}};
    }
    open();
    Numbers styles, alignments;
    for (int i = 0; i < size_of(stored); ++i) {
        MenuDefinition menu = load_menu_def(i, true);
        styles.push_back(menu.box_style);
        alignments.push_back(to_int(menu.anchor_x));
        EXPECT_EQ(numbers(menu.anchor_y, menu.text_align), numbers(menu.anchor_x, menu.anchor_x));
        save_menu_def(menu, i);
    }
    EXPECT_EQ(styles, (Numbers{0, 0, 0, 0, 1, 2, 14, 14, 14, 14}));
    EXPECT_EQ(alignments, (Numbers{-1, -1, -1, 0, 1, 1, 1, 1, 1, 1}));
    expect_as_built("menus.bin");

    MenuDefinition menu = load_menu_def(0, true);
    write_menu_int(menu, 12, 20);
    write_menu_int(menu, 18, 2);
    EXPECT_EQ(numbers(menu.box_style, menu.anchor_x), numbers(20, 2));
}

TEST_F(MenuRecordTest, ShownItemsComeFirstInTheirSortOrder) {
    game.menus[0].items.clear();
    for (const auto& [caption, order] : {std::pair{"a", 1}, {"d", 32767}, {"b", 5}, {"c", 5}}) {
        game.menus[0].items.push_back(
            {.caption = caption, .hidden_if_disabled = true, .words = {{21, order}}});
    }
    game.menus[1].items.assign(22, {.caption = "x"});
    open();

    MenuItemSlots items = load_menu_items(0);
    EXPECT_EQ(captions_of(items), "abcd");
    items[0].disabled = true;
    sort_menu_items(items);
    EXPECT_EQ(captions_of(items).substr(0, 2), "bc");
    EXPECT_EQ(captions_of(load_menu_items(1)), std::string(21, 'x'));
}

TEST_F(MenuRecordTest, TheLengthOfTheItemFileWinsOverTheCount) {
    open();
    gen[Gen::LastMenuItem] = 12;
    EXPECT_TRUE(load_menu_def(0).items[8].opens(SpecialScreen::Volume));
    EXPECT_TRUE(logged("menuitem.bin record count sanity check failed 12->8"));
    EXPECT_EQ(gen[Gen::LastMenuItem], 8);
}

TEST_F(MenuRecordTest, FreedItemRecordsAreUsedBeforeNewOnes) {
    game.menus = {{.items = {{"a"}, {"b"}, {"c"}}}, {.items = {{"x"}}}};
    open();

    MenuDefinition first = load_menu_def(0);
    clear_menu_item(first.items[1]);
    clear_menu_item(first.items[2]);
    save_menu_def(first, 0);

    MenuDefinition second = load_menu_def(1);
    for (int slot = 1; slot < 4; ++slot)
        second.items[slot] = {.exists = true, .caption = std::to_string(slot)};
    save_menu_def(second, 1);

    EXPECT_EQ(captions_of(load_menu_items(0)) + captions_of(load_menu_items(1)), "ax123");
    EXPECT_EQ(file_length(menu_files().items), 5 * 64);
    EXPECT_EQ(debug_log_text(), "");
}

TEST_F(MenuRecordTest, AGameWithoutMenusCanBeGivenTheDefaultOne) {
    game.remove_lump("menus.bin");
    game.remove_lump("menuitem.bin");
    game.general.words = {{81, 0}};
    open_as_it_is();

    MenuDefinition menu;
    fill_default_menu(menu);
    EXPECT_TRUE(save_menu_def(menu, main_menu_record));

    menu = load_menu_def(main_menu_record);
    Numbers screens, hidden;
    for (const MenuItemDefinition& item : menu.items) {
        if (item.type == MenuItemType::SpecialScreen) screens.push_back(item.subtype);
        if (item.hide_if_disabled) hidden.push_back(item.subtype);
    }
    EXPECT_EQ(screens, (Numbers{0, 1, 2, 3, 6, 7, 8, 10, 11}));
    EXPECT_EQ(hidden, (Numbers{7, 8}));
    EXPECT_EQ(numbers(menu.translucent, menu.min_chars), numbers(true, 14));
    EXPECT_EQ(debug_log_text(), "");
}

}  // namespace
}  // namespace mirabolt
