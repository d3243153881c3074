/*
 * Moves items between the inventory and a hero's equipment slots while adding and removing their
 * stat bonuses. Bonuses are written straight into the hero's stats, so each equip_item has to be
 * matched by an unequip_item before the slot is filled again. Taking off the weapon may put the
 * default one on in its place, which the functions that fill the slot themselves have to suppress.
 */
#include "world/equipment.h"

#include "gamedata/general.h"
#include "world/inventory.h"

namespace mirabolt {
namespace {

// A default weapon comes from nowhere and goes nowhere.
bool is_default_weapon(const PartySlot& hero, int item, int equipment_slot) {
    return equipment_slot == weapon_equipment_slot && item == hero.stats.default_weapon;
}

// HP and MP are not refilled; the other stats follow their maximum.
void change_maximum(HeroStats& stats, Stat stat, int change) {
    const int maximum = stats.maximum[stat] = saturating_add(stats.maximum[stat], change);
    // HP of 50 out of 50 with a bonus of 10 becomes 50 out of 60. When the maximum falls back to
    // 50, a current 55 is cut to 50.
    stats.current[stat] = is_hp_or_mp(stat) ? min_int(stats.current[stat], maximum) : maximum;
}

}  // namespace

void equip_item(int item, int slot, int equipment_slot) {
    PartySlot& hero = heroes[slot];
    const ItemDef definition = loaditemdata(item);
    for (Stat stat : all_stats) {
        change_maximum(hero.stats, stat, definition.bonuses[stat]);
        // Capping follows the whole bonus, and applies to the current value and the maximum
        // separately.
        hero.stats.current[stat] = capped_stat(stat, hero.stats.current[stat]);
        hero.stats.maximum[stat] = capped_stat(stat, hero.stats.maximum[stat]);
    }
    if (equipment_slot == weapon_equipment_slot) wield(hero, definition);
    hero.eqstuff[equipment_slot] = item;
    if (!is_default_weapon(hero, item, equipment_slot)) delete_item(item);
}

// The whole bonus goes, even where a cap kept the hero from getting all of it: games are balanced on that.
void unequip_item(int slot, int equipment_slot, AfterUnequip after) {
    PartySlot& hero = heroes[slot];
    const std::optional<int> item = hero.eqstuff[equipment_slot];
    if (!item) return;

    const ItemDef definition = loaditemdata(*item);
    // With a cap of 99, a stat of 95 given 10 stops at 99 and drops to 89 here.
    for (Stat stat : all_stats) change_maximum(hero.stats, stat, -definition.bonuses[stat]);
    if (!is_default_weapon(hero, *item, equipment_slot)) get_item(*item);
    hero.eqstuff[equipment_slot].reset();

    const std::optional<int> default_weapon = hero.stats.default_weapon;
    // Taking off the default weapon itself puts it straight back on. Otherwise the picture and
    // attack set by the last wield stay until another weapon is equipped.
    if (equipment_slot == weapon_equipment_slot && after == AfterUnequip::DefaultWeapon && default_weapon) {
        equip_item(*default_weapon, slot, equipment_slot);
    }
}

void change_equipment(int item, int slot, int equipment_slot) {
    // With the default weapon put on in between, equip_item would overwrite it in the slot and its
    // bonuses would stay in the stats for good.
    unequip_item(slot, equipment_slot, AfterUnequip::Nothing);
    equip_item(item, slot, equipment_slot);
}

void set_default_weapon(int slot, int item) {
    PartySlot& hero = heroes[slot];
    const std::optional<int> held = hero.eqstuff[weapon_equipment_slot];
    const bool keeps_held = held && held != hero.stats.default_weapon;
    // Must come before default_weapon changes, since the old value is what keeps the old default
    // out of the inventory. The new value is in turn set before equipping, so that the new default
    // is not taken from the inventory. A hero with an empty hand gets the new default too.
    unequip_item(slot, weapon_equipment_slot, AfterUnequip::Nothing);
    hero.stats.default_weapon = item;
    equip_item(keeps_held ? *held : item, slot, weapon_equipment_slot);
}

void wield(PartySlot& hero, const ItemDef& weapon) {
    hero.stats.weapon_picture = weapon.weapon_picture;
    hero.stats.weapon_palette = weapon.weapon_palette;
    // The first entry of the battle menu is given over to the weapon's attack; a weapon without
    // one gets attack 0.
    hero.bmenu[0] = {BattleMenuEntry::Kind::Attack, weapon.weapon_attack.value_or(0)};
}

ElementBits hero_equip_elements(int slot) {
    const PartySlot& hero = heroes[slot];
    ElementBits elements = ElementBits::from_words(hero.hbits[0], hero.hbits[1]);
    for (const std::optional<int>& item : hero.eqstuff) {
        // Bits are merged, so an element given by several items counts once.
        if (item) elements |= loaditemdata(*item).elements;
    }
    return elements;
}

}  // namespace mirabolt
