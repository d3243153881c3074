// The heroes, what they can do, what they can carry, and where they can buy it.

#include "sample/parts.h"

namespace sample {
namespace {

void add_heroes(Game& game) {
    // The battle picture is given by the hero's own number, as names.h has no separate list for
    // them, so those pictures must be numbered in the same order as the heroes.
    game.heroes[hero::wren] = {
        .name = "Wren",
        .battle_picture = hero::wren,
        .walkabout_picture = walkabout::wren,
        .portrait = portrait::wren,
        .level = 1,
        .weapon = item::wick_knife,
        .at_level_0 = {.hp = 46,
                       .mp = 8,
                       .attack = 10,
                       .accuracy = 80,
                       .defense = 4,
                       .dodge = 12,
                       .magic = 11,
                       .will = 4,
                       .speed = 42},
        .at_level_99 = {.hp = 1900,
                        .mp = 400,
                        .attack = 500,
                        .accuracy = 200,
                        .defense = 300,
                        .dodge = 99,
                        .magic = 400,
                        .will = 300,
                        .speed = 90},
        .spell_lists = {{{.name = "Lamplore", .spells = {{attack::flare, 0}, {attack::mend, 2}}}}},
        .hands = {raised_hand, striking_hand},
    };
    // Weaker in body than Wren but stronger in magic, 15 against 11 at the start, which both of
    // his spells draw on. Unlike her he carries a tag, has_odo, so that other parts of the game
    // can tell whether he is along.
    game.heroes[hero::odo] = {
        .name = "Odo",
        .battle_picture = hero::odo,
        .walkabout_picture = walkabout::odo,
        .portrait = portrait::odo,
        .level = 1,
        .weapon = item::staff,
        .at_level_0 = {.hp = 36,
                       .mp = 22,
                       .attack = 7,
                       .accuracy = 70,
                       .defense = 2,
                       .dodge = 8,
                       .magic = 15,
                       .will = 8,
                       .speed = 37},
        .at_level_99 = {.hp = 1400,
                        .mp = 900,
                        .attack = 300,
                        .accuracy = 200,
                        .defense = 250,
                        .dodge = 99,
                        .magic = 600,
                        .will = 500,
                        .speed = 80},
        .spell_lists = {{{.name = "Weather", .spells = {{attack::spark, 0}, {attack::mend, 0}}}}},
        .have_tag = tag::has_odo,
        .hands = {raised_hand, striking_hand},
    };
}

// Holds what the heroes' spells share; the caller sets targets, elements and the rest on the
// result. Picture, sound and cost are all plain ints, so the compiler won't notice two of them
// swapped.
Attack spell(const char* name, const char* description, int picture, int sound, int cost) {
    return {.name = name,
            .description = description,
            .picture = picture,
            .base_stat = BaseStat::Magic,
            .mp_cost = cost,
            .attacker_motion = AttackerMotion::Cast,
            .sound = sound};
}

// Gives back a set amount of a stat.
Attack remedy(const char* name, Stat stat, int amount) {
    // The base is a flat 100 and extra_percent is added to the usual hundred per cent, so an
    // amount of 40 becomes -60 and leaves 40. Ignoring defence and switching off variation keep
    // that figure exact, whoever uses the remedy and whoever receives it.
    return {.name = name,
            .picture = effect::sparkles,
            .target_class = TargetClass::AllyEvenDead,
            .damage = DamageMath::IgnoresDefence,
            .base_stat = BaseStat::Hundred,
            .extra_percent = amount - 100,
            .attacker_motion = AttackerMotion::CastInPlace,
            .target_stat = stat,
            .preference = Preference::WeakestInPercent,
            .bits = {AttackBit::Cures, AttackBit::NoVariation},
            .sound = sound::chime};
}

void add_attacks(Game& game) {
    Table<Attack>& attacks = game.attacks;
    attacks[attack::slash] = {.name = "Slash",
                              .picture = effect::slash,
                              .attacker_motion = AttackerMotion::Dash,
                              .sound = sound::slash};
    attacks[attack::bonk] = {.name = "Bonk",
                             .picture = effect::star,
                             .attacker_motion = AttackerMotion::Dash,
                             .sound = sound::thud};

    // One statement fills the table entry and binds a name to it, so the lines below change the
    // entry itself and not a copy. Each such reference is finished with before the next entry is
    // made, so nothing depends on the table keeping its records in place.
    Attack& flare = attacks[attack::flare] =
        spell("Flare", "A lamplighter's flame, for all foes", effect::flame, sound::fire, 4);
    flare.target_setting = TargetSetting::All;
    flare.motion = AttackMotion::Thrown;
    flare.elements = {element::fire};

    Attack& spark = attacks[attack::spark] =
        spell("Spark", "A very small thunderstorm", effect::bolt, sound::thunder, 3);
    // The element that both the Jelly and King Clatter are weak to.
    spark.elements = {element::storm};

    Attack& mend = attacks[attack::mend] =
        spell("Mend", "A warm breeze heals a friend", effect::sparkles, sound::chime, 3);
    // Turns an attacking spell into a healing one. It still grows with the caster's magic, here
    // with a hundred per cent on top, and passes over defence so that a sturdy friend isn't healed
    // less. Its target class is Ally where a remedy has AllyEvenDead, so raising the fallen is
    // left to the chowder.
    mend.target_class = TargetClass::Ally;
    mend.damage = DamageMath::IgnoresDefence;
    mend.extra_percent = 100;
    mend.preference = Preference::WeakestInPercent;
    mend.bits = {AttackBit::Cures};
    mend.more_bits = {MoreAttackBit::CuresPoison};

    // The descriptions in add_items promise these same amounts, 40 HP and 20 MP, so change them
    // together.
    attacks[attack::chowder] = remedy("Chowder", Stat::Hp, 40);
    attacks[attack::kelp_tea] = remedy("Kelp Tea", Stat::Mp, 20);
}

// Sets no value and no bonuses. The knife and the staff stay that way, and the cutlass is given
// both afterwards.
Item arm(const char* name, const char* description, int picture, int attack, int owner) {
    return {.name = name,
            .description = description,
            .weapon_attack = attack,
            .equip = Equip::Weapon,
            .weapon_picture = picture,
            .only_for = {owner},
            .handles = {striking_grip, raised_grip}};
}

// One attack serves both in battle and in the field, so the food does the same in either. The
// value is also what the stall charges.
Item food(const char* name, const char* description, int value, int attack) {
    return {.name = name,
            .description = description,
            .value = value,
            .battle_attack = attack,
            .field_attack = attack,
            .consumption = Consumption::UsedUp};
}

void add_items(Game& game) {
    Table<Item>& items = game.items;
    items[item::wick_knife] =
        arm("Knife", "Meant for trimming wicks", weapon::knife, attack::slash, hero::wren);
    items[item::staff] = arm("Staff", "Driftwood, with opinions", weapon::staff, attack::bonk, hero::odo);
    items[item::cutlass] =
        arm("Cutlass", "One careful owner. Might +6", weapon::cutlass, attack::slash, hero::wren);
    items[item::cutlass].value = 40;
    // The +6 is spelled out in the description as well, as are the bonuses of the oilskin and the
    // ring, and nothing ties text to number.
    items[item::cutlass].bonuses = {.attack = 6};
    items[item::oilskin] = {.name = "Oilskin",
                            .description = "Keeps off rain and claws. Guard +5",
                            .value = 24,
                            .equip = Equip::Slot2,
                            .bonuses = {.defense = 5}};
    items[item::moon_ring] = {.name = "Moonring",
                              .description = "Cool to the touch. Magic +5",
                              .value = 60,
                              .equip = Equip::Slot3,
                              .bonuses = {.magic = 5}};
    items[item::chowder] = food("Chowder", "Wakes the fallen, and heals 40 HP", 8, attack::chowder);
    items[item::kelp_tea] = food("Kelp Tea", "Tastes awful. Restores 20 MP", 10, attack::kelp_tea);
    // Given no value and never used up; holding it is what matters, by way of its tag.
    items[item::flame] = {.name = "Flame",
                          .description = "The light of Gullhaven, in a jar",
                          .consumption = Consumption::KeptForEver,
                          .have_tag = tag::has_flame};
}

// Copies names and values out of game.items when it runs, so later changes to an item don't reach
// the stall.
void add_shops(Game& game) {
    Shop& stall = game.shops[shop::stall] = {.name = "Pim's Stall",
                                             .services = {Service::Buy, Service::Sell, Service::Equip}};
    for (const int number : {item::cutlass, item::oilskin, item::chowder, item::kelp_tea}) {
        const Item& ware = game.items[number];
        // Goods sell back at half price in whole coins: the cutlass costs 40 and brings 20, the
        // kelp tea 10 and 5. An odd value would round down.
        stall.wares.add(
            {.name = ware.name, .item = number, .price = ware.value, .sell_price = ware.value / 2});
    }
    game.shops[shop::inn] = {
        .name = "The Dozy Gull", .services = {Service::Inn, Service::Save}, .inn_price = 5};
    // Odo is sold like any ware, for 15 and with a stock of one, so he can be hired only once.
    game.shops[shop::wizard] = {.name = "Odo",
                                .services = {Service::Hire},
                                .wares = {{.name = "Odo", .hero = hero::odo, .price = 15, .stock = 1}}};
}

}  // namespace

// The items must come before the shops, which read them; run the other way round, the stall would
// have wares without names or prices. The heroes and attacks are named by number alone and could
// go anywhere.
void add_party(Game& game) {
    add_heroes(game);
    add_attacks(game);
    add_items(game);
    add_shops(game);
}

}  // namespace sample
