// Default palettes for a game that names none: a picture's is the one that the game's records use it in.

#include "engine/base/debug_log.h"
#include "engine/base/ending.h"
#include "gamedata/attacks.h"
#include "gamedata/enemies.h"
#include "gamedata/general.h"
#include "gamedata/heroes.h"
#include "gamedata/items.h"
#include "gamedata/lumps.h"
#include "gamedata/npcs.h"
#include "gamedata/sprite_palettes.h"

namespace mirabolt {
namespace {

// The first palette offered for a picture is the one it gets.
class PaletteGuesses {
public:
    // Pictures that are never offered a palette keep palette 0. With no pictures the guesses are
    // complete from the start.
    explicit PaletteGuesses(int pictures) : palettes_(pictures), guessed_(pictures), missing_(pictures) {}

    void offer(int picture, int palette) {
        // Records may hold any picture number, so one outside the list is passed over. Refusing a
        // second offer also keeps `missing_` an exact count of the pictures still open.
        if (!is_index_of(palettes_, picture) || guessed_[picture]) return;
        palettes_[picture] = palette;
        guessed_[picture] = true;
        --missing_;
    }

    bool complete() const { return missing_ == 0; }
    const std::vector<int>& palettes() const { return palettes_; }

private:
    std::vector<int> palettes_;
    std::vector<bool> guessed_;
    int missing_;
};

// Walking the records downwards turns "first offer wins" into "last record wins": if heroes 2 and
// 7 share a picture, it gets the palette of hero 7.
void guess_for_heroes(PaletteGuesses& guesses) {
    // Here alone the last record wins.
    for (int number = record_count(Gen::LastHero) - 1; number >= 0; --number) {
        const HeroDef hero = load_hero_def(number);
        guesses.offer(hero.battle_picture, hero.battle_palette);
    }
}

// Each enemy size is a sprite type with its own picture numbers, so picture 3 of a small enemy
// must not settle picture 3 of the large ones.
void guess_for_enemies(PaletteGuesses& guesses, EnemySize size) {
    for (int number = 0; number < record_count(Gen::LastEnemy); ++number) {
        const EnemyDef enemy = load_enemy_def(number, LumpCopy::Original);
        if (enemy.size == size) guesses.offer(enemy.picture, enemy.palette);
    }
}

// Heroes are offered first and so win over NPCs. Maps follow in order, and the search stops before
// the next map once every picture has a palette, which saves loading the rest.
void guess_for_walkabouts(PaletteGuesses& guesses) {
    for (int number = 0; number < record_count(Gen::LastHero); ++number) {
        const HeroDef hero = load_hero_def(number);
        guesses.offer(hero.walkabout_picture, hero.walkabout_palette);
    }
    for (int map = 0; map < record_count(Gen::LastMap) && !guesses.complete(); ++map) {
        if (const auto npcs = load_npc_defs(map_lump_path(map, map_lump::npc_definitions))) {
            // All definitions of the map are offered, whether or not an NPC standing there uses
            // them.
            for (const NPCDefinition& npc : *npcs) guesses.offer(npc.picture, npc.palette);
        } else {
            show_fatal_error(fmt::format("npcstat lump {} is missing", map));
        }
    }
}

void guess_for_weapons(PaletteGuesses& guesses) {
    for (int number = 0; number < record_count(Gen::LastItem); ++number) {
        const ItemDef item = loaditemdata(number);
        // The picture number of an item for another slot must not claim a weapon picture.
        if (item.equipment_slot == weapon_equipment_slot)
            guesses.offer(item.weapon_picture, item.weapon_palette);
    }
}

void guess_for_attacks(PaletteGuesses& guesses) {
    for (int number = 0; number < record_count(Gen::LastAttack); ++number) {
        const AttackData attack = load_attack_data(number);
        guesses.offer(attack.picture, attack.palette);
    }
}

}  // namespace

// The result has one entry for each picture from 0 to `last`: 5 gives six entries, and -1 or less
// gives an empty list. The upper bound keeps a bad `last` from asking for a huge list. An unknown
// type is logged and gets palette 0 throughout.
std::vector<int> guess_default_palettes(SpriteType type, int last) {
    PaletteGuesses guesses(clamp_int(last, -1, highest_picture_number) + 1);
    switch (type) {
    case SpriteType::Hero: guess_for_heroes(guesses); break;
    case SpriteType::SmallEnemy: guess_for_enemies(guesses, EnemySize::Small); break;
    case SpriteType::MediumEnemy: guess_for_enemies(guesses, EnemySize::Medium); break;
    case SpriteType::LargeEnemy: guess_for_enemies(guesses, EnemySize::Large); break;
    case SpriteType::Walkabout: guess_for_walkabouts(guesses); break;
    case SpriteType::Weapon: guess_for_weapons(guesses); break;
    case SpriteType::Attack: guess_for_attacks(guesses); break;
    default: debug("Unknown sprite type: {}", to_int(type));
    }
    return guesses.palettes();
}

}  // namespace mirabolt
