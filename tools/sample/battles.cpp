// The enemies and the company they keep. Two or three fights on the way make the party a match for the crab.

#include "sample/parts.h"

namespace sample {
namespace {

// These are the enemies' blows; the heroes' are set by the function of the same name in party.cpp.
// Each sits in its own unnamed namespace, so the names don't clash, and the two fill separate
// numbers of one table: 0 to 6 there, 7 to 11 here.
void add_attacks(Game& game) {
    Table<Attack>& attacks = game.attacks;
    attacks[attack::bump] = {
        .name = "Bump", .picture = effect::star, .aim = AimMath::Normal, .sound = sound::thud};
    attacks[attack::nip] = {.name = "Nip",
                            .picture = effect::star,
                            .aim = AimMath::Normal,
                            .attacker_motion = AttackerMotion::Dash,
                            .sound = sound::slash};
    // Spores are aimed at the poison stat and draw on magic, so the Puffcap's magic of 7 counts
    // here and its attack of 10 does not.
    attacks[attack::spores] = {
        .name = "Spores",
        .picture = effect::spores,
        .base_stat = BaseStat::Magic,
        .motion = AttackMotion::Thrown,
        .target_stat = Stat::Poison,
        .bits = {AttackBit::HidesNumber},
        .more_bits = {MoreAttackBit::FailsOnPoisoned},
        .caption = "The Puffcap sneezes.",
        .sound = sound::vanish,
    };
    attacks[attack::pinch] = {
        .name = "Pinch", .picture = effect::slash, .motion = AttackMotion::Thrown, .sound = sound::slash};
    attacks[attack::bubbles] = {
        .name = "Bubbles",
        .picture = effect::bubbles,
        .target_setting = TargetSetting::All,
        .base_stat = BaseStat::Magic,
        .motion = AttackMotion::Thrown,
        .caption = "His Majesty froths with rage!",
        .sound = sound::bubbles,
    };
}

void add_enemies(Game& game) {
    game.enemies[enemy::jelly] = {
        .name = "Jelly",
        .picture = small_monster::jelly,
        .stats = {.hp = 16, .attack = 7, .accuracy = 40, .defense = 2, .speed = 22},
        .gold = 5,
        .experience = 20,
        .drop = {item::kelp_tea, 15},
        .dissolve = Dissolve::Sink,
        .elements = {.weak_to = {element::storm}},
        .attacks = {attack::bump},
    };
    game.enemies[enemy::bat] = {
        .name = "Flitter",
        .picture = small_monster::bat,
        .stats = {.hp = 11, .attack = 6, .accuracy = 40, .speed = 30},
        .gold = 4,
        .experience = 18,
        .attacks = {attack::nip},
    };
    // Bump is listed twice so that it fills two of the three places and spores one. The weakness
    // to fire answers Wren's Flare.
    game.enemies[enemy::puffcap] = {
        .name = "Puffcap",
        .size = EnemySize::Medium,
        .stats = {.hp = 34, .attack = 10, .accuracy = 40, .defense = 4, .magic = 7, .speed = 24},
        .gold = 10,
        .experience = 36,
        .drop = {item::chowder, 50},
        .elements = {.weak_to = {element::fire}},
        .attacks = {attack::bump, attack::bump, attack::spores},
    };
    // Storm is the element of Odo's Spark, which makes hiring him worth the money. Magic of 12
    // feeds the bubbles, while attack of 16 is there for the pinch.
    game.enemies[enemy::crab] = {
        .name = "King Clatter",
        .size = EnemySize::Large,
        .stats = {.hp = 190, .attack = 16, .accuracy = 60, .defense = 6, .magic = 12, .will = 4, .speed = 32},
        .gold = 100,
        .experience = 160,
        .death_sound = sound::rumble,
        .elements = {.weak_to = {element::storm}},
        .bits = {EnemyBit::Boss, EnemyBit::BlocksRunning, EnemyBit::RunsOff},
        .attacks = {attack::pinch, attack::pinch, attack::bubbles},
    };
}

void add_formations(Game& game) {
    // Stores a formation and also enters its number in set 0, the set that maps.cpp spreads over
    // the cave floor. A second call with the same number would replace the formation but list it
    // twice in the set.
    const auto in_grotto = [&](int number, std::vector<FormationEntry> enemies) {
        game.formations[number] = {
            .enemies = std::move(enemies), .backdrop = backdrop::grotto, .song = song::battle};
        game.formation_sets[0].formations.push_back(number);
    };
    in_grotto(formation::jellies, {{enemy::jelly, 96, 92}, {enemy::jelly, 64, 122}});
    in_grotto(formation::bats, {{enemy::bat, 104, 88}, {enemy::bat, 58, 104}, {enemy::bat, 96, 128}});
    in_grotto(formation::puffcap, {{enemy::puffcap, 76, 92}});
    in_grotto(formation::medley, {{enemy::bat, 122, 84}, {enemy::puffcap, 48, 92}, {enemy::jelly, 108, 126}});
    game.formation_sets[0].step = 10;

    // Written out by hand and not through in_grotto, which keeps the crab out of set 0 and so out
    // of the chance fights on the cave floor.
    game.formations[formation::crab] = {
        .enemies = {{enemy::crab, 56, 72}}, .backdrop = backdrop::lair, .song = song::crab};
}

}  // namespace

// The three steps name each other's records by number and read none of them, so their order is
// free. Running this twice on one game would double the entries in formation set 0.
void add_battles(Game& game) {
    add_attacks(game);
    add_enemies(game);
    add_formations(game);
}

}  // namespace sample
